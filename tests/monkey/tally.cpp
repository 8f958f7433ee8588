/*
 * Counts how often the program enters a named screen or a game state, and prints both tables. Each
 * look() gathers what holds now as a set of strings and counts those that the previous look
 * lacked. Names from the type table go to the screen counts and others to the events, where
 * count() adds as well. A state that begins and ends between two looks goes unseen.
 */
#include "monkey/tally.h"

#include <algorithm>
#include <array>
#include <iomanip>
#include <ostream>
#include <typeindex>

#include "board/screen/game_control.h"
#include "foundation/account.h"
#include "online/chat/panel.h"
#include "screens/account/account_screen.h"
#include "screens/account/change_password_screen.h"
#include "screens/account/delete_account_screen.h"
#include "screens/account/forgot_password_popup.h"
#include "screens/account/login_popup.h"
#include "screens/account/login_screen.h"
#include "screens/account/sign_up_screen.h"
#include "screens/developer/developer_options.h"
#include "screens/info/about_screen.h"
#include "screens/info/contact_screen.h"
#include "screens/info/licenses_screen.h"
#include "screens/info/thanks_screen.h"
#include "screens/main_menu/main_menu.h"
#include "screens/new_game_screen.h"
#include "screens/settings_screen.h"
#include "screens/side_navigation.h"

namespace kestrow::monkey {
namespace {

// Names must be distinct, since Tally keys its rows by name and two types with one name would
// share a row.
const std::map<std::type_index, std::string> screenNames{
    {typeid(oMenuMain), "main menu"},
    {typeid(oMenuNewGame), "new game"},
    {typeid(oGameControl), "game screen"},
    {typeid(oMenuChat), "chat"},
    {typeid(oMenuSidenav), "side navigation"},
    {typeid(oMenuSettings), "settings"},
    {typeid(oMenuLoginPopup), "sign-in offer"},
    {typeid(oMenuLogin), "sign-in"},
    {typeid(oMenuForgotPasswordPopup), "forgotten password"},
    {typeid(oMenuSignUp), "sign-up"},
    {typeid(oMenuAccount), "account"},
    {typeid(oMenuChangePassword), "change password"},
    {typeid(oMenuDeleteAccount), "delete account"},
    {typeid(oMenuAbout), "about"},
    {typeid(oMenuContact), "contact"},
    {typeid(oMenuLicenses), "licences"},
    {typeid(oMenuSpecialThanks), "thanks"},
    {typeid(oMenuDeveloperOptions), "developer options"},
    {typeid(oMenuPopup), "message"},
    {typeid(oMenuConfirmPopup), "confirmation"},
};

/// Each of these counts once for every time that it begins to hold.
std::set<std::string> whatHolds() {
    // Indexed by the number of the game's type, so the order must follow that enum; at() throws
    // past the end.
    constexpr std::array typeNames{"local", "computer", "online"};
    std::set<std::string> states{topScreen()};
    if (account.signedIn) states.insert("signed in");
    const oGameControl& screen = gameScreen();
    if (!screen.board->enabled) return states;

    const std::string type = typeNames.at(static_cast<std::size_t>(screen.activeGame->type));
    if (!screen.board->cells.victoryList.empty()) states.insert(type + " round won");
    if (screen.board->resetting) states.insert(type + " round begun anew");
    const Chat* chat = instance_find<oMenuChat>()->shownChat();
    // Only the last message is looked at, so a second one sent before the first is confirmed
    // prolongs the same state and adds no count.
    if (chat != nullptr && !chat->messages.empty() && !chat->messages.back()->confirmed) {
        states.insert("chat message sent");
    }
    return states;
}

void printCounts(std::ostream& out, const std::map<std::string, int>& counts) {
    for (const auto& [name, count] : counts) out << std::setw(9) << count << "  " << name << '\n';
}

}  // namespace

Tally::Tally() {
    // The zero rows let print() show unreached screens, and look() tell a screen from an event.
    for (const auto& [type, name] : screenNames) screens_[name] = 0;
}

void Tally::look() {
    std::set<std::string> now = whatHolds();
    for (const std::string& state : now) {
        // A state that holds in frames 1 to 3, lapses in 4 and is back in 5 counts twice.
        if (state.empty() || lasting_.contains(state)) continue;
        // A screen missing from the table arrives under its raw type name and counts as an event,
        // so screens_ keeps its size.
        ++(screens_.contains(state) ? screens_ : events_)[state];
    }
    lasting_ = std::move(now);
}

void Tally::print(std::ostream& out) const {
    out << "Reached " << std::ranges::count_if(screens_, [](auto& row) { return row.second > 0; })
        << " of " << screens_.size() << " screens:\n";
    printCounts(out, screens_);
    out << "Brought about:\n";
    printCounts(out, events_);
}

std::string screenOf(const oMenuControl& menu) {
    const Object& owner = *menu.parentController;
    // The match is on the exact type: a class derived from a listed one isn't found and falls back
    // to its own type name.
    const auto name = screenNames.find(typeid(owner));
    return name != screenNames.end() ? name->second : typeid(owner).name();
}

std::string topScreen() {
    const oMenuControl* menu = input_stack_top();
    return menu != nullptr ? screenOf(*menu) : "";
}

}  // namespace kestrow::monkey
