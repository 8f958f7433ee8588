/*
 * Runs the main menu frame by frame and acts on what is pressed. update() sizes the menu, steps
 * it, has MatchList lay out the rows, and then advances the fades and places the floating items;
 * afterUpdate() handles the selected item. fadeOutTimer drives the change between a row and the
 * game screen: it rises when a match opens and falls after one is left. When it has risen to 1 the
 * menu destroys itself, so update() has to stop there.
 */
#include "screens/main_menu/main_menu.h"

#include <algorithm>

#include "board/game_store.h"
#include "board/screen/game_control.h"
#include "board/screen/match_flow.h"
#include "board/view/grid_control.h"
#include "foundation/account.h"
#include "foundation/display.h"
#include "foundation/frame_clock.h"
#include "foundation/localization.h"
#include "foundation/numbers.h"
#include "foundation/settings.h"
#include "foundation/sprites.h"
#include "online/connection.h"
#include "online/senders.h"
#include "screens/account/login_popup.h"
#include "screens/column.h"
#include "screens/new_game_screen.h"
#include "screens/side_navigation.h"
#include "ui/popup.h"

namespace kestrow {

namespace {

constexpr int acceptedMatchLimit = 50;
/// Seconds for which the server is given the benefit of the doubt after start.
constexpr double connectionGrace = 7;

// Also resets the title bar to opaque, so a caller that wants another alpha has to set it
// afterwards.
void showGameScreenPanel(oGameControl& screen, bool shown) {
    screen.drawBox = screen.titlebar->drawShadow = shown;
    screen.titlebar->alpha = 1;
}

}  // namespace

oMenuMain::oMenuMain(const Handle<oMenuControl>& above)
    : menu(scr_menu_create(0, 0, 1, 1, *this, above)), list(*menu) {
    // This object steps the menu in update() and draws it in drawMenu(), so the menu must not do
    // either by itself.
    menu->handlesStep = menu->handlesDraw = false;
    scr_scrollable_init(1);
    // Takes up the scroll position that the last main menu left; updateRows() stores it again.
    menuOffsetY = menuScrollOffsetY = menuMainHeight;
    createItems();
    if (!settings.showedLogin && !account.token) offerSignIn();
}

// A match can be removed beneath an open screen, which then has to stay in front.
oMenuMain::oMenuMain(ExitMode mode, const std::string& leftIdentifier)
    : oMenuMain(gameScreen().menu) {
    fadeInInit = false;
    // A match that is about to be removed gets its row now, so that the row is seen to go.
    sizeMenu();
    // Runs after sizeMenu(), because row heights are divided by the height of the menu. The top of
    // 0 is provisional, as the next update() lays the rows out again.
    list.scr_menu_main_update_buttons(0, false, "");
    if (mode == ExitMode::IntoRow) {
        // Just below 1, because advanceFades() takes 1 as a finished change, even in a frame in
        // which no time passes.
        fadeOutTimer = 0.9999;
        fadeOutButton = leftIdentifier;
        holdGameScreen();
    } else {
        fadeIn = false;
    }
}

void oMenuMain::offerSignIn() {
    if (menu->active && instance_find<oMenuLoginPopup>() == nullptr)
        instance_create<oMenuLoginPopup>();
}

void oMenuMain::createItems() {
    scr_menu_set_button_settings(*menu, HAlign::Centre, VAlign::Middle, fonts.title, 0.8, 0.2);
    nameLabel = scr_menu_create_label(*menu, 0.5, 0.2, "", "");
    nameLabel->setFixedText("Kestrow");

    newGameButton = scr_menu_create_button_circle(*menu, 0.8, 0.8, sIconPlus, "newGame");
    newGameButton->hasShadow = true;
    sidenavButton = createIconButton(*menu, sIconNavigation, "sidenav");
    sidenavButton->spriteColor = ColorSlot::Text;
    sidenavButton->spriteScale = 0.7;

    mascotNormalSprite =
        scr_menu_create_sprite(*menu, 0.45, 0.5, 0.4, 0.5, sMascot, ColorSlot::Text);
    mascotNormalSprite->angle = 5;
    mascotDeadSprite =
        scr_menu_create_sprite(*menu, 0.48, 0.55, 0.5, 0.5, sMascotOffline, ColorSlot::Text);
    for (const auto& mascot : {mascotNormalSprite, mascotDeadSprite}) {
        mascot->forceRect = true;
        mascot->alpha = 0.5;
        mascot->visible = false;
    }

    scr_menu_set_button_settings(*menu, HAlign::Centre, VAlign::Middle, fonts.accent, 0.65, 0.5);
    mascotDeadLabel = scr_menu_create_label(*menu, 0.5, 0.65, "menu_main", "failed_connection");
    mascotDeadLabel->alpha = 0.7;
    mascotDeadLabel->visible = false;
}

void oMenuMain::update() {
    sizeMenu();
    scr_menu_step(*menu);
    updateRows();
    showEmptyOrOffline();
    if (!advanceFades()) return;  // Turned into the match, and destroyed.
    if (menu->active && menu_check_back(*menu)) engine.end();
    placeItems();
    // Until here new rows appear at once; those that come in later frames fade in.
    firstFrame = false;
}

// The menu keeps its proportions, so on a narrow screen it is shorter than the screen.
void oMenuMain::sizeMenu() {
    menu->width = columnWidth();
    menu->height = std::min(1.0, display.guiRatio() / widestColumnRatio);
}

void oMenuMain::updateRows() {
    // The list starts lower when the offline mascot is above it. Its visibility is that of the
    // previous frame, since showEmptyOrOffline() runs after this.
    const double top = mascotDeadSprite->visible ? 0.7 : 0.35;
    const double listHeight =
        std::max(1.0, list.scr_menu_main_update_buttons(top, !firstFrame, fadeOutButton));
    // In a menu of full height the last two terms cancel out. With a height of 0.8 and a list of
    // 2, the result is 2 + 0.8 - 1.25 = 1.55.
    menuHeight = listHeight + menu->height - 1 / menu->height;
    scr_scrollable_update(*menu);
    menuMainHeight = menuScrollOffsetY;
}

void oMenuMain::showEmptyOrOffline() {
    const bool empty = list.rows().empty();
    const bool waitedLongEnough = frameClock.timeSinceBoot > connectionGrace;
    // A signed-out player who has rows is not told about a missing connection. One with an empty
    // list is, because the mascot then fills the space.
    const bool offline =
        connectionStatus.displayDisconnected && waitedLongEnough && (account.inAccount || empty);
    mascotDeadSprite->visible = mascotDeadLabel->visible = offline;

    // An empty list brings up the hint only after the grace period or once the connection is
    // confirmed.
    drawNewGameArrow = !offline && empty && (waitedLongEnough || isConfirmedConnected());
    drawSignInArrow = drawNewGameArrow && !account.inAccount;
    mascotNormalSprite->visible = drawNewGameArrow;

    // The title makes room for the sign-in hint.
    nameLabel->x = drawSignInArrow ? 0.43 : 0.5;
    nameLabel->height = drawSignInArrow ? 0.06 : 0.2;
    nameLabel->angle = drawSignInArrow ? 10 : 0;
}

// Returns false once the menu has been destroyed; the caller must not touch its members after
// that.
bool oMenuMain::advanceFades() {
    const double dt = frameClock.deltaTimeInMenuS;
    if (fadeIn && !fadeOut) {
        fadeInTimer += dt;
        if (fadeInTimer >= 1) {
            fadeIn = fadeInInit = false;
            boardView().enabled = false;
        }
    }
    // Zero or less means that no row is changing, which is why openMatch() starts at 0.001.
    if (fadeOutTimer <= 0) return true;

    // Opening takes about 0.5 of menu time, and the way back about 0.36.
    fadeOutTimer += fadeOut ? 2 * dt : -2.8 * dt;
    holdGameScreen();
    if (fadeOutTimer > 0 && fadeOutTimer < 1) return true;

    // The change has ended in one direction or the other, so the game screen gets its panel back
    // and the held row is let go.
    showGameScreenPanel(gameScreen(), true);
    fadeOutButton.clear();
    surf.free();
    if (fadeOut) destroy();
    return exists();
}

// While a row changes, it stands in for the players panel and the title bar.
void oMenuMain::holdGameScreen() const {
    oGameControl& screen = gameScreen();
    screen.startEntrance(Entrance::FromRow);
    showGameScreenPanel(screen, false);
    // Has to follow showGameScreenPanel(), which sets the alpha to 1. The title bar stays hidden
    // up to 0.6 and is opaque from 0.7; at 0.65 its alpha is 0.5.
    screen.titlebar->alpha = limit01(10 * fadeOutTimer - 6);
}

void oMenuMain::placeItems() const {
    menu->x = 0.5 - menu->width / 2;
    menu->y = -menuOffsetY;
    // Turns a width into the height that looks square. For a menu that fills a screen twice as
    // tall as it is wide this is 0.5, so a width of 0.2 gives a height of 0.1.
    const double squareness = menu->width / menu->height * display.guiRatio();

    // The new-game button floats over the list, and the title scrolls more slowly than it.
    newGameButton->width = 0.2;
    newGameButton->height = newGameButton->width * squareness;
    // (1 - y) / height is the bottom of the screen in menu heights. y is the button's centre, so
    // half a button's height stays free beneath it.
    newGameButton->y = (1 - menu->y) / menu->height - newGameButton->height;
    nameLabel->y = 0.2 - 0.35 * menu->y - (drawSignInArrow ? 0.02 : 0);

    sidenavButton->height = 0.1 / menu->height;
    sidenavButton->width = sidenavButton->height / squareness;
    // Measured from the right edge of the screen, not of the menu, which may be a narrower column.
    sidenavButton->x = (1 - menu->x) / menu->width - sidenavButton->width / 2;
    sidenavButton->y = sidenavButton->height / 2;
}

void oMenuMain::afterUpdate() {
    const oMenuObject* item = scr_menu_get_selected(*menu);
    if (fadeOut || item == nullptr) return;
    if (item->tag == "newGame") {
        instance_create<oMenuNewGame>();
    } else if (item->tag == "sidenav") {
        instance_create<oMenuSidenav>(true);
    } else if (MatchRow* row = list.rowOf(*item);
               row != nullptr && gameStore.find(row->game->identifier)) {
        // A row that is folding away still has its buttons, but its match has left the store, so
        // pressing it does nothing.
        pressRow(*row, item->tag);
    }
}

void oMenuMain::pressRow(MatchRow& row, const std::string& tag) {
    const bool answer = tag == "accept_game" || tag == "decline_game" || tag == "remove_game";
    if (tag == "game") {
        // An invitation can't be opened before it is accepted; pressing it folds its answer
        // buttons out or in.
        if (row.game->state == GameState::Invite) {
            row.expand = !row.expand;
        } else {
            openMatch(row);
        }
    } else if (!answer) {
        return;
    } else if (!canSendMatchChanges()) {
        // An answer that can't be sent would leave the server with another match than the one
        // shown.
        scr_menu_create_popup(localize("menu_main", "no_connection"), menu);
    } else if (tag == "accept_game") {
        acceptInvitation(row);
    } else {
        // The row still holds the match after the store has dropped it, so the identifier can be
        // read again for the server.
        scr_remove_game(row.game->identifier);
        scr_network_send_game_remove(row.game->identifier);
    }
}

void oMenuMain::acceptInvitation(MatchRow& row) {
    // A received invitation isn't part of the count. With 49 matches it can still be accepted, and
    // with 50 it can't.
    if (scr_get_accepted_game_count() >= acceptedMatchLimit) {
        scr_menu_create_popup(localize("menu_main", "too_many_games_smol"), menu);
        return;
    }
    Game& game = *row.game;
    game.state = GameState::Play;
    game.turnCount = 1;
    game.turn = Slot::Ring;  // The invited player begins.
    openMatch(row);
    scr_network_send_accept_game(game.identifier);
}

// Starts the change into the game screen. The grid is enabled first, and the menu is made inactive
// so that back can't end the program meanwhile. advanceFades() finishes the change and destroys
// the menu.
void oMenuMain::openMatch(const MatchRow& row) {
    enable_grid(row.game->identifier);
    fadeOut = true;
    fadeInInit = false;
    fadeOutTimer = 0.001;
    fadeOutButton = row.game->identifier;
    row.button->visible = false;
    menu->active = false;
    holdGameScreen();
}

}  // namespace kestrow
