/*
 * Opens every entry of one table of screens and puts each through the same two checks: that its
 * texts exist in all languages, and that Android's back key closes it or not. An entry knows how
 * to bring its screen into a state that shows its messages, and returns a handle by which the test
 * sees whether the screen still exists. A screen added to the table gets both checks.
 */
#include <gmock/gmock.h>

#include <functional>

#include "foundation/account.h"
#include "foundation/localization.h"
#include "foundation/settings.h"
#include "online/connection.h"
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
#include "screens/settings_screen.h"
#include "screens/side_navigation.h"
#include "support/screen_steps.h"

namespace kestrow::test {
namespace {

struct Case {
    const char* name;
    // Opens the screen on a started driver and returns a handle that turns empty when the screen
    // is destroyed.
    std::function<Handle<Object>(Driver&)> open;
    bool closesOnBackKey = true;
};

/// Opens a screen and types into its form what brings out its messages.
template <class Screen>
auto opening(std::vector<std::string> texts = {}) {
    // The texts are captured by value, because the function is kept in `cases` and runs long after
    // `opening` has returned.
    return [texts](Driver& driver) {
        const auto screen = openScreen<Screen>(driver);
        fillForm(driver, texts);
        return screen;
    };
}

Handle<Object> openPanel(Driver& driver, bool inAccount) {
    // Both globals are set before the panel opens, so it shows the signed-in or signed-out side
    // along with the notice of a lost connection.
    account.inAccount = inAccount;
    connectionStatus.displayDisconnected = true;
    return openScreen<oMenuSidenav>(driver, true);
}

Handle<Object> openUnfoldedOffer(Driver& driver) {
    const auto popup = openScreen<oMenuLoginPopup>(driver);
    choose(driver, "login");
    // The form's texts can only be checked once the unfolding is over.
    driver.wait(transitionSeconds);
    return popup;
}

// The names become parts of test names, so they must be unique and hold only letters, digits or
// underscores. The entries with `false` are popups, which the back key leaves open.
const Case cases[] = {
    {"PanelSignedOut", [](Driver& driver) { return openPanel(driver, false); }},
    {"PanelSignedIn", [](Driver& driver) { return openPanel(driver, true); }},
    {"Settings", opening<oMenuSettings>()},
    {"SignIn", opening<oMenuLogin>()},
    {"SignUp", opening<oMenuSignUp>({"M", "maya", "secret"})},
    {"Account", opening<oMenuAccount>()},
    {"ChangePassword", opening<oMenuChangePassword>({"old", "abcdefgh", "abcdefgh"})},
    {"DeleteAccount", opening<oMenuDeleteAccount>()},
    {"About", opening<oMenuAbout>()},
    {"Contact", opening<oMenuContact>()},
    {"Thanks", opening<oMenuSpecialThanks>()},
    {"Licenses", opening<oMenuLicenses>()},
    {"DeveloperOptions", opening<oMenuDeveloperOptions>()},
    {"Offer", opening<oMenuLoginPopup>(), false},
    {"UnfoldedOffer", openUnfoldedOffer, false},
    {"PasswordReset", opening<oMenuForgotPasswordPopup>(), false},
};

class EveryScreen : public testing::TestWithParam<Case> {};

TEST_P(EveryScreen, DrawsNoMissingKeyInAnyLanguage) {
    Driver driver;
    driver.startEmpty();
    for (const Language& language : languages) {
        useLanguage(language.code);
        // Opened anew for each language, after the switch, so that no text from the language
        // before lingers.
        const Handle<Object> screen = GetParam().open(driver);
        const std::vector<std::string> texts = Driver::drawnTexts();
        // `Each` also passes on an empty list, so a screen that drew nothing would slip through
        // without this check.
        EXPECT_GE(texts.size(), 3U);
        // A missing key is drawn as "[section]: key" or as "section;key".
        EXPECT_THAT(texts, testing::Each(testing::Not(testing::ContainsRegex("\\]: |[a-z];[a-z]"))))
            << language.code;
        // Removes the screen at once, so the next round's drawn texts are its successor's alone.
        screen->destroy();
    }
}

TEST_P(EveryScreen, ClosesOnAndroidsBackKeyUnlessItIsAPopup) {
    Driver driver(machineWith(OperatingSystem::Android));
    driver.startEmpty();
    const Handle<Object> screen = GetParam().open(driver);
    driver.tap(Point{5, 950});  // Puts the keyboard away.
    // Android's back key reaches the program as Backspace, which a text box with the keyboard open
    // would take for itself.
    driver.key(Key::Backspace);
    driver.wait(transitionSeconds);
    // An empty handle means that the screen has closed, so `!screen` must equal the entry's flag.
    EXPECT_EQ(!screen, GetParam().closesOnBackKey);
}

INSTANTIATE_TEST_SUITE_P(Screens, EveryScreen, testing::ValuesIn(cases),
                         [](const auto& each) { return each.param.name; });

}  // namespace
}  // namespace kestrow::test
