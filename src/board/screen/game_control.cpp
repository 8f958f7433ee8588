/*
 * Runs the game screen around the board, frame by frame. An update eases the timers toward the
 * state of the open match, plays the computer's move if one is ready, and then works out the
 * layout from those timers, which the drawing reads later. A slice of the computer's search comes
 * last. Clicks are acted on after the update, by the tag of the selected menu item. Starting a new
 * online round first asks whether the server can be reached, and the board gets the same check for
 * its moves.
 */
#include "board/screen/game_control.h"

#include <stdexcept>
#include <utility>

#include "board/rules.h"
#include "board/screen/match_flow.h"
#include "emoji/emoji_text.h"
#include "foundation/display.h"
#include "foundation/frame_clock.h"
#include "foundation/localization.h"
#include "foundation/numbers.h"
#include "foundation/sprites.h"
#include "opponent/opponent.h"

namespace kestrow {
namespace {

/// Long enough for every eased value to arrive.
constexpr double snapSeconds = 9'999'999;
/// The winning line has the board to itself for this long.
constexpr double victorySeconds = 3;
/// The computer seems to think at least this long.
constexpr double shortestComputerTurn = 0.5;
/// The progress bar's opacity sinks below 0, so that it doesn't show for a quick move.
constexpr double lowestProgressAlpha = -0.8;
constexpr double chatDepthLead = 50;

oMenuObjectButton& createAgainButton(oMenuControl& menu) {
    // Made at 0, 0 because `layOut` gives it its box later in the same update.
    auto& button = scr_menu_create_button(menu, 0, 0, "menu_game", "play_again_ok", "again", true);
    button.textScale = 1.3;
    button.visible = false;  // Drawn with the continue bar.
    return button;
}

}  // namespace

oGameControl::oGameControl(oGridControl& boardView, std::unique_ptr<GameScreenLinks> screenLinks)
    : board(boardView), links(std::move(screenLinks)), menu(scr_menu_create(0, 0, 1, 1, *this)) {
    // `update` steps the menu itself, at a fixed place among its other steps, and `show` switches
    // its drawing on and off.
    menu->handlesStep = false;
    menu->handlesDraw = false;

    titlebar = scr_menu_create_titlebar(*menu, depth - 1);
    titlebar->enabled = false;
    titlebar->drawShadow = true;
    titlebar->leftButton = exitButton = createIconButton(*menu, sIconBack, "back");
    titlebar->rightButton = createIconButton(*menu, sIconNavigation, "nav");

    buttonChat = scr_menu_create_button(*menu, 0, 0, "", "", "chat");
    buttonChat->enabled = false;
    buttonChat->visible = false;

    buttonMore = createIconButton(*menu, sIconMore, "more");
    buttonMore->spriteScale = 1.5;
    buttonMore->spriteColor = ColorSlot::Text;

    board->screenMenu = menu;
    // This callback and the next capture the screen, so the board may call them only while the
    // screen lives.
    board->mayChangeOnline = [this] { return mayChangeOnline(); };
    board->sendMove = [this](const Game& game, Cell cell) { links->sendMove(game, cell); };
}

void oGameControl::open(const GamePtr& game) {
    closeDialogs();
    // Comes before the switch, so that a move meant for the match shown until now isn't played on
    // the new board.
    dropComputerMove();
    board->open(game);
    activeGame = game;
    // Otherwise the win counts and the turn bar would glide over from the values of the match
    // shown before.
    snapAnimations = true;
    // A main menu that was cut short in mid-transition leaves these hidden.
    drawBox = true;
    titlebar->alpha = 1;
    titlebar->drawShadow = true;
    // A match may have been left, or loaded, while it was the computer's turn.
    if (computerToMove(*game)) board->startComputerMove();
}

void oGameControl::startEntrance(Entrance entrance) {
    fadeIn = true;
    fadeInType = entrance;
    fadeTimer = 0;
}

void oGameControl::closeDialogs() {
    if (listMore) listMore->fadeOut = true;
    if (removeConfirmation_) removeConfirmation_->close();
}

void oGameControl::betweenFrames() {
    takeSolverAnswers();
}

void oGameControl::update() {
    // The flag holds for one update. Only the eased values get the long time; the entrance and the
    // computer's turn go on by the real frame time.
    const double seconds =
        std::exchange(snapAnimations, false) ? snapSeconds : frameClock.deltaTimeGameS;
    // `show` reads `activeGame` only when this is true, so it can be called without a match.
    const bool shown = board->enabled && activeGame;
    show(shown);
    if (!shown) return;

    advanceEntrance();
    scr_menu_step(*menu);
    // The back key selects the exit button, so `afterUpdate` handles it just like a click.
    if (menu_check_back(*menu)) menu->selected = exitButton;
    easeCounters(seconds);
    updateContinueBar(seconds);
    updateComputerTurn();
    resolveNames();
    layOut();
    // Asked again because `updateComputerTurn` may just have played the move, which ends the need
    // to search.
    if (computerToMove(*activeGame)) runSearchSlice();
}

void oGameControl::show(bool shown) {
    titlebar->enabled = shown;
    titlebar->depth = depth - 1;
    menu->handlesDraw = shown;
    if (!shown) menu->selected = {};

    buttonChat->enabled = shown && activeGame->type == GameType::Online;
    if (buttonChat->enabled) {
        links->enableChat(depth - chatDepthLead);
    } else {
        links->disableChat();
    }
}

void oGameControl::advanceEntrance() {
    if (!fadeIn) return;
    // From 0 to 1 takes a third of a second from a row, and a full second otherwise.
    fadeTimer += frameClock.deltaTimeGameS * (fadeInType == Entrance::FromRow ? 3 : 1);
    if (fadeTimer <= 1) return;
    fadeTimer = 1;
    fadeInType = Entrance::FromNewGame;
    fadeIn = false;
}

void oGameControl::easeCounters(double seconds) {
    const auto approach = [&](double& shown, int wins) {
        // The first part closes a wide gap fast but slows down near the target; the steady 2 per
        // second then makes the value arrive. The fractions on the way are what `drawWins`
        // animates.
        shown = value_shift(lerp_time(shown, wins, 0.8, seconds), wins, 2 * seconds);
    };
    approach(playerWinsTimer[0], activeGame->player1Wins);
    approach(playerWinsTimer[1], activeGame->player2Wins);
    barSide = value_shift(barSide, activeGame->turn == Slot::Ring ? 1 : 0, 2 * seconds);
}

void oGameControl::updateContinueBar(double seconds) {
    const bool ended = activeGame->state == GameState::End;
    // Held at 3 during play and counted down once the round has ended. The bar then needs half a
    // second to rise, so it is fully up after about 3.5 seconds. After a snap the delay is far
    // below 0 and the bar stands at once.
    victoryDelay = ended ? victoryDelay - seconds : victorySeconds;
    if (!ended || victoryDelay < 0) {
        continueBarTimer = value_shift(continueBarTimer, ended ? 1 : 0, 2 * seconds);
    }
    // Asked only while the round is over. During the next round the answer is false, and the
    // sinking bar would switch from the button to the waiting text.
    if (continueBarTimer > 0 && ended) continueBarMe = scr_grid_is_play_again_decider(*activeGame);

    const bool offered = continueBarTimer > 0 && continueBarMe;
    if (offered && !continueBarButton) continueBarButton = createAgainButton(*menu);
    if (!offered && continueBarButton) scr_menu_remove_item(*menu, continueBarButton);
}

void oGameControl::updateComputerTurn() {
    const double seconds = frameClock.deltaTimeGameS;
    const bool thinking = computerToMove(*activeGame);
    const double change = thinking ? 1 - opponent.aiProgress : -1;
    // With the progress still near 0 the opacity gains 2 per second, so it takes 0.4 seconds to
    // climb from -0.8 to 0 and become visible.
    aiProgressAlpha = limit(aiProgressAlpha + 2 * change * seconds, lowestProgressAlpha, 1);
    if (!thinking) return;
    opponent.aiTime += seconds;
    // The move also waits until the board has finished its reset.
    if (opponent.aiTime > shortestComputerTurn && !board->resetting) playComputerMove();
}

void oGameControl::playComputerMove() {
    // Taken out, so that one answer is played once. Without an answer yet, the next update tries
    // again.
    const std::optional<Cell> cell = std::exchange(opponent.aiChosenPosition, std::nullopt);
    if (!cell) return;
    if (activeGame->grid.contains(*cell) && activeGame->grid[*cell] == Slot::None) {
        board->scr_execute_place_player(*cell);
    } else {
        // The cell is off the grid or taken, so the answer doesn't fit this board and a new one is
        // asked for.
        board->startComputerMove();
    }
}

/// A name that a user chose is never looked up as a key.
void oGameControl::resolveNames() {
    const Game& game = *activeGame;
    // Against the computer only the second name is a key; in a local match both are, and online
    // neither is.
    const bool firstIsKey = game.screenshotGame || game.type == GameType::Local;
    const bool secondIsKey = game.screenshotGame || game.type != GameType::Online;
    player1Name = firstIsKey ? localize_inline(game.player1Name) : game.player1Name;
    player2Name = secondIsKey ? localize_inline(game.player2Name) : game.player2Name;
}

void oGameControl::layOut() {
    // From a row the panel is in place at once and only the turn bar grows; otherwise the panel
    // slides in and the turn bar has its full size.
    const bool fromRow = fadeInType == Entrance::FromRow;
    // Must be set before the names are measured below, and must be the font in which `drawNames`
    // draws them.
    canvas.setFont(fonts.fontLightBigInput);
    layout = layoutFor(display.guiWidth, display.guiHeight);
    geometry = arrange(
        layout, {.screenWidth = display.guiWidth,
                 .screenHeight = display.guiHeight,
                 .titleBarBottom = titlebar->y1,
                 .slideIn = fromRow ? 1 : fadeTimer,
                 .turnBarGrowth = fromRow ? fadeTimer : 1,
                 .continueBarTimer = continueBarTimer,
                 .continueBarMe = continueBarMe,
                 .barSide = barSide,
                 .wins = playerWinsTimer,
                 .nameWidths = {string_width_emoji(player1Name), string_width_emoji(player2Name)}});

    buttonMore->setPixelBox(geometry.moreButton);
    // Hidden while the main menu draws the players panel in place of this screen.
    buttonMore->alpha = drawBox ? 0.7 * fadeTimer : 0;
    if (continueBarButton) {
        continueBarButton->setPixelBox(geometry.againButton);
        continueBarButton->alpha = geometry.continueBarAlpha;
    }
    board->camera->setWindow(geometry.boardRectangle);
    board->camera->windowHeightMod = geometry.windowHeightMod;
}

void oGameControl::afterUpdate() {
    if (!board->enabled || !activeGame) return;
    const std::string tag = selectedTag(*menu);
    if (tag == "back") {
        scr_gamecontrol_exit(ExitMode::IntoRow);
    } else if (tag == "nav") {
        links->openSideNavigation();
    } else if (tag == "again") {
        playAgain();
    } else if (tag == "chat") {
        links->openChat();
    } else if (tag == "more") {
        toggleList();
    } else if (tag == "remove_game") {
        askToRemove();
    }
}

void oGameControl::playAgain() {
    Game& game = *activeGame;
    // The button stays while the bar sinks, when the next round is already running. A second click
    // then ends here.
    if (!scr_grid_is_play_again_decider(game)) return;
    if (game.type == GameType::Online && !mayChangeOnline()) return;
    // Called while the pieces of the old round are still on the grid, which `startNextRound`
    // empties.
    board->startReset();
    startNextRound(game);
    if (game.type == GameType::Online) links->sendRestart(game);
    if (computerToMove(game)) {
        // The first move on an empty board needs no search: it goes to the middle, 7, 7 on a 15 by
        // 15 grid. `updateComputerTurn` plays it once the reset is over.
        opponent.aiChosenPosition = Cell{game.grid.width() / 2, game.grid.height() / 2};
    }
}

bool oGameControl::mayChangeOnline() {
    if (links->canSendMatchChanges()) return true;
    // A change that the server never hears of would be undone by its next records of the match.
    // The popup takes the input until it is closed, so it is shown once however often the user
    // tries.
    scr_menu_create_popup(localize("menu_main", "no_connection"), menu);
    return false;
}

void oGameControl::toggleList() {
    // A second click on the button closes the list.
    if (listMore) {
        listMore->fadeOut = true;
        return;
    }
    listMore = scr_menu_create_list(*menu, buttonMore->x, buttonMore->y, menu->depth - 3,
                                    {{"menu_game", "remove", "remove_game"}});
}

void oGameControl::askToRemove() {
    // Closes the list that held the choice, and an earlier confirmation, so that two never stand
    // open together.
    closeDialogs();
    const bool online = activeGame->type == GameType::Online;
    removeConfirmation_ = scr_menu_create_confirm_popup(
        localize("menu_game", online ? "remove_confirm_online" : "remove_confirm_local"),
        "menu_game", "remove_confirm", "menu_game", "remove_cancel", scr_menu_confirm_delete_game,
        menu);
}

oGameControl& gameScreen() {
    auto* screen = instance_find<oGameControl>();
    if (screen == nullptr) throw std::logic_error("this scene has no game screen");
    return *screen;
}

}  // namespace kestrow
