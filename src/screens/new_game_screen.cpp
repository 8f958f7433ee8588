/*
 * Runs the screen on which a new match is set up: it builds the controls, blends them with the
 * chosen mode, and starts or sends the match. The constructor turns off the menu's own step and
 * drawing, so update has to step the menu and drawPage has to draw it. Presses are read
 * afterwards, in afterUpdate, by the tag of the selected button. The screen ends through fadeOut,
 * which advanceFade counts down until the object destroys itself; fadeIn then tells the drawing
 * which way the page leaves.
 */
#include "screens/new_game_screen.h"

#include <cmath>

#include "board/game_store.h"
#include "board/screen/game_control.h"
#include "board/screen/match_flow.h"
#include "foundation/account.h"
#include "foundation/easing.h"
#include "foundation/frame_clock.h"
#include "foundation/numbers.h"
#include "foundation/sprites.h"
#include "online/ledger.h"
#include "online/senders.h"
#include "screens/column.h"
#include "screens/main_menu/main_menu.h"

namespace kestrow {

namespace {

const std::string section = "menu_new_game";

/// In the order of the size selector's entries.
constexpr std::array boardSizes{11, 15, unlimitedSize};

/// Shows a control and its label during the second half of their mode's timer, so that the two
/// controls which share a place never overlap.
void blendControl(double& timer, bool wanted, oMenuObject& control, oMenuObject& label) {
    timer = value_shift(timer, wanted ? 1 : 0, 3 * frameClock.deltaTimeInMenuS);
    // A timer of 0.5 still gives an alpha of 0, and 0.75 gives 0.5. When one timer falls as the
    // other rises, only one of the two controls is above a half.
    control.alpha = label.alpha = limit01(2 * timer - 1);
    // A control that can't be seen must not take input from the one that shares its place.
    control.enabled = control.alpha > 0.01;
}

}  // namespace

oMenuNewGame::oMenuNewGame() : menu(scr_menu_create(0, 0, 1, 1, *this)) {
    menu->handlesStep = menu->handlesDraw = false;
    menu->alpha = 0;
    scr_scrollable_init(1);
    titlebar = scr_menu_create_titlebar(*menu, depth - 2);
    titlebar->handlesDraw = false;
    titlebar->leftButton = exitButton = createIconButton(*menu, sIconBack, "back");
    createModeButtons();
    createControls();
}

void oMenuNewGame::createModeButtons() {
    constexpr double height = 0.085;
    scr_menu_set_button_settings(*menu, HAlign::Left, VAlign::Middle, fonts.medium, 1, height);
    // The marker bar starts at the first button, which belongs to the mode selected at the start.
    double y = selectionBarY = 0.18;
    const auto mode = [&](GameType type, const std::string& tag) {
        oMenuObjectButton& button =
            scr_menu_create_button(*menu, 0.5, y, section, tag + "_game", tag);
        button.textScale = 0.6;
        button.textOffsetX = 0.12;
        button.pressColor = ColorSlot::Secondary;
        // Each call moves the next button down, giving 0.18, 0.265 and 0.35. The braced list below
        // is evaluated from left to right, so its order is also the order on the screen.
        y += height;
        return Mode{type, button, type == selectedMode ? 1.0 : 0.0};
    };
    modes_ = {mode(GameType::Online, "online"), mode(GameType::Computer, "ai"),
              mode(GameType::Local, "local")};
}

void oMenuNewGame::createControls() {
    // These settings go to the controls created after them, so a control moved to another group
    // changes its font, width and height.
    scr_menu_set_button_settings(*menu, HAlign::Left, VAlign::Middle, fonts.medium, 0.7, 0.03);
    labelOpponentName = scr_menu_create_label(*menu, 0.2, 0.47, section, "opponent_name");
    labelSelection = scr_menu_create_label(*menu, 0.2, 0.63, section, "board_size");
    labelDifficulty = scr_menu_create_label(*menu, 0.2, 0.45, section, "ai_difficulty");
    labelOfflineWarning = scr_menu_create_label(*menu, 0.1, 0.8, section, "offline");
    labelOfflineWarning->width = 0.8;
    labelOfflineWarning->alpha = 0;

    scr_menu_set_button_settings(*menu, HAlign::Centre, VAlign::Middle, fonts.fontLightInput, 0.85,
                                 0.1);
    // play uses the selected entry as an index into boardSizes, so both lists must keep the same
    // order and length.
    const std::vector<std::string> sizes{"11x11", "15x15", "¤game_data;size_unlimited"};
    sizeSelection = scr_menu_create_selector(*menu, 0.5, 0.71, sizes, sizes.back(), "Unlimit");
    textBoxOpponentName = scr_menu_create_textbox(*menu, 0.5, 0.54, "");
    textBoxOpponentName->alwaysLabel = true;
    // play casts the selected number to Difficulty, so these entries must follow the order of that
    // enumeration.
    const std::vector<std::string> levels{"¤game_data;ai_easy", "¤game_data;ai_normal",
                                          "¤game_data;ai_hard"};
    difficultySelection =
        scr_menu_create_selector(*menu, 0.5, 0.52, levels, levels.front(), "Normal");
    difficultySelection->height = 0.08;

    scr_menu_set_button_settings(*menu, HAlign::Centre, VAlign::Middle, fonts.medium, 0.6, 0.08);
    playButton = scr_menu_create_button(*menu, 0.5, 0.87, section, "invite", "play", true);
    playButton->textScale = 0.9;
    playButton->startGreyed();
}

void oMenuNewGame::update() {
    placeMenu();
    blendModeControls();
    // A destroyed screen must not go on to scroll, step or read its menu.
    if (!advanceFade()) return;  // Faded out and destroyed.
    scr_scrollable_update(*menu);
    scr_menu_step(*menu);
    refreshPlayButton();
    markSelectedMode();
    // The back key counts as a press of the exit button, so afterUpdate handles both through the
    // "back" tag.
    if (menu->active && menu_check_back(*menu)) menu->selected = exitButton;
}

void oMenuNewGame::placeMenu() {
    menu->width = columnWidth();
    menu->x = 0.5 - menu->width / 2;
    // The menu moves against the scroll offset that scr_scrollable_update changes later in the
    // same update.
    menu->y = -menuOffsetY;
}

void oMenuNewGame::blendModeControls() {
    blendControl(onlineTimer, selectedMode == GameType::Online, *textBoxOpponentName,
                 *labelOpponentName);
    blendControl(aiTimer, selectedMode == GameType::Computer, *difficultySelection,
                 *labelDifficulty);

    // A local match has no control of its own, so the rest moves up.
    const double lowered = clamped_ease(ease_quadInOut, 0, 1, onlineTimer + aiTimer);
    // With lowered at 1 the three values are the places given at creation, 0.63, 0.71 and 0.87.
    // Between online and computer one timer rises as the other falls, so their sum holds and these
    // controls stay still.
    labelSelection->y = 0.51 + 0.12 * lowered;
    sizeSelection->y = 0.59 + 0.12 * lowered;
    playButton->y = 0.8 + 0.07 * lowered;
}

// Returns false once the screen has been destroyed. fadeOut is tested first, because fadeIn may be
// set along with it to choose the closing shape and must not raise the timer again.
bool oMenuNewGame::advanceFade() {
    const double dt = frameClock.deltaTimeInMenuS;
    if (fadeOut) {
        fadeTimer -= 3.5 * dt;
    } else if (fadeIn) {
        fadeTimer = value_shift(fadeTimer, 1, 3 * dt);
        fadeIn = fadeTimer < 1;
    }
    // Holds only at exactly 1, so the menu stops being fullscreen with the first step of the fade
    // out.
    menu->fullscreen = fadeTimer == 1;
    menu->alpha = limit01(4 * fadeTimer);
    if (fadeTimer < 0) destroy();
    return exists();
}

void oMenuNewGame::refreshPlayButton() {
    const bool online = selectedMode == GameType::Online;
    const bool named = !textBoxOpponentName->input().empty();
    playButton->key = online ? "invite" : "play";
    // An invitation that waits for its answer is not sent again.
    playButton->setAvailable(!online ||
                             (named && account.signedIn && !isWaiting(FormRequest::Invitation)));

    // The warning waits for a name, so it doesn't greet a signed-out user who has typed nothing.
    const bool warn = online && named && !account.signedIn;
    labelOfflineWarning->alpha =
        value_shift(labelOfflineWarning->alpha, warn ? 1 : 0, 3 * frameClock.deltaTimeInMenuS);
}

void oMenuNewGame::markSelectedMode() {
    const double dt = frameClock.deltaTimeInMenuS;
    for (Mode& mode : modes_) {
        const bool selected = mode.type == selectedMode;
        mode.colorStrength = value_shift(mode.colorStrength, selected ? 1 : 0, 3 * dt);
        if (!selected) continue;
        // Taken from the distance before this frame's move. At 0.085, one button away, the bar is
        // stretched to 1.425; from 0.1 on it is held at 1.5, and at rest it is 1.
        selectionBarSize = limit(5 * std::abs(selectionBarY - mode.button->y) + 1, 1, 1.5);
        selectionBarY = lerp_time(selectionBarY, mode.button->y, 0.9999, 1.2 * dt);
    }
}

void oMenuNewGame::afterUpdate() {
    const std::string tag = selectedTag(*menu);
    for (const Mode& mode : modes_) {
        if (tag == mode.button->tag) selectedMode = mode.type;
    }
    if (tag == "back") {
        menu->active = false;
        // With both set, the timer runs down while the page is still drawn inside the circle.
        fadeOut = fadeIn = true;
    }
    if (tag == "play") play();
}

// Leaves fadeIn alone, so a fully opened page goes away through a hole around the play button and
// not back into the round button.
void oMenuNewGame::closeForm() {
    menu->active = false;
    fadeOut = true;
    // The main menu takes the input at once, but this page stays in front while its hole opens.
    menu->isDepthSorted = false;
    input_stack_pushtoend(*menu);
}

void oMenuNewGame::play() {
    // at() throws if the selector ever has more entries than boardSizes.
    const int size = boardSizes.at(sizeSelection->selectedNum());
    if (selectedMode == GameType::Online) {
        // An online match only sends its invitation here: no game is stored and the screen stays
        // open.
        invite(size);
        return;
    }

    const GamePtr game = makeOfflineGame(
        selectedMode, size, static_cast<Difficulty>(difficultySelection->selectedNum()));
    // The game goes into the store before enable_grid, which is given nothing but its identifier.
    gameStore.add(game);
    menu->active = false;
    fadeOut = true;
    if (auto* mainMenu = instance_find<oMenuMain>()) mainMenu->destroy();
    enable_grid(game->identifier);
    gameScreen().startEntrance(Entrance::FromNewGame);
}

std::string oMenuNewGame::opponentName() const {
    return textBoxOpponentName->input();
}

void oMenuNewGame::invite(int size) {
    // An invitation is not queued: while the server can't hear of it, the press says so, and the
    // name stays for the next press.
    if (!canSendMatchChanges()) {
        showServerOutOfReach(this);
        return;
    }
    // The reply closes the screen.
    scr_network_send_game_create(opponentName(), size);
}

}  // namespace kestrow
