/*
 * Builds the account page and acts on its buttons. The constructor lays out the piece selector and
 * three actions, and each button's tag comes back through choose. Password change and account
 * deletion open screens of their own, and logging out also closes the side navigation. The
 * selector's position is the only record of a newly picked style until the back button stores it,
 * shows it and sends it.
 */
#include "screens/account/account_screen.h"

#include <array>

#include "board/game_store.h"
#include "board/view/grid_control.h"
#include "foundation/account.h"
#include "foundation/containers.h"
#include "foundation/sprites.h"
#include "online/senders.h"
#include "online/session.h"
#include "screens/account/change_password_screen.h"
#include "screens/account/delete_account_screen.h"
#include "screens/page_items.h"
#include "screens/side_navigation.h"

namespace kestrow {
namespace {

constexpr std::string_view section = "menu_account";

/// The styles of the selector's entries.
constexpr std::array selectorValues{PieceStyle::Default, PieceStyle::Cross, PieceStyle::Ring,
                                    PieceStyle::Cat};

SelectorEntry entryShowing(Sprite symbol) {
    // The symbol is captured by value, since the function outlives this call.
    return {"", [symbol](double x, double y, double scale, double selectedVal) {
                scr_selector_draw_piece(x, y, scale, selectedVal, symbol);
            }};
}

void addAction(oMenuControl& menu, double y, const char* key, const char* tag) {
    scr_menu_set_button_settings(menu, HAlign::Left, VAlign::Middle, fonts.light, 1, 0.1);
    oMenuObjectButton& button =
        scr_menu_create_button(menu, 0.5, y, std::string(section), key, tag);
    button.textOffsetX = pageMargin;
    button.textScale = 0.55;
}

}  // namespace

oMenuAccount::oMenuAccount() : FormView(briskExit) {
    createPieceChoice();
    // The first string picks the button's text and the second is the tag that choose compares, so
    // the two may differ, as for logging out.
    addAction(*menu, 0.47, "change_pass", "change_pass");
    addAction(*menu, 0.57, "log_out", "logout");
    addAction(*menu, 0.67, "delete_account", "delete_account");
    driveMenu();
}

void oMenuAccount::createPieceChoice() {
    addCentredLabel(*menu, 0.175, {section, "piece"});
    // A style is found by its position, so selectorValues and the entries below must keep the same
    // order: Ring is at index 2, as is sRing. A style not in the list selects the first entry.
    const int index = array_find_index(selectorValues, account.userPieceType).value_or(0);
    useSelectorSize(*menu);
    pieceSelector = scr_menu_create_selector(*menu, 0.5, 0.29,
                                             {{"", scr_selector_draw_piece_default},
                                              entryShowing(sCross),
                                              entryShowing(sRing),
                                              entryShowing(sCat)},
                                             index, "     ");
    pieceSelector->height = 0.15;
}

void oMenuAccount::choose(const std::string& tag) {
    if (tag == "back") applyPieceStyle();
    if (tag == "change_pass") instance_create<oMenuChangePassword>();
    if (tag == "delete_account") instance_create<oMenuDeleteAccount>();
    if (tag == "logout") {
        scr_logout();  // Also closes this screen.
        if (auto* sideNavigation = instance_find<oMenuSidenav>()) sideNavigation->close();
    }
}

void oMenuAccount::applyPieceStyle() const {
    const PieceStyle style = selectorValues.at(pieceSelector->selectedNum());
    // Leaving without a change saves and sends nothing.
    if (style == account.userPieceType) return;
    account.userPieceType = style;
    // The style is set under both the account's id and the local user's.
    scr_update_piecetype(account.userID, style);
    scr_update_piecetype(localUserID, style);
    // Also saves the account, with the style marked as not yet on the server.
    scr_network_send_update_piece_type(style);
    boardView().redrawFrames = 1;
}

}  // namespace kestrow
