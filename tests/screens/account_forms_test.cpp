// What the account forms do by themselves. Their exchanges with the server are journeys.

#include <gmock/gmock.h>

#include "foundation/build_settings.h"
#include "foundation/localization.h"
#include "foundation/settings.h"
#include "screens/account/change_password_screen.h"
#include "screens/account/delete_account_screen.h"
#include "screens/account/login_popup.h"
#include "screens/account/login_screen.h"
#include "screens/account/sign_up_screen.h"
#include "support/screen_steps.h"

namespace kestrow::test {
namespace {

class AccountForms : public testing::Test {
protected:
    // Each test gets a driver of its own, already started, before its body runs.
    AccountForms() { driver.startEmpty(); }

    Driver driver;
};

TEST_F(AccountForms, SignUpNeedsBothTicksAndAConnection) {
    openScreen<oMenuSignUp>(driver);
    fillForm(driver, {"Maya", "maya@example.org", "k9#vT2-x", "k9#vT2-x"});
    driver.tapTag("tos");
    // Tapping the label beside the age box doesn't tick it, so the button stays off until the box
    // itself is tapped.
    driver.tapTag("ageText");
    EXPECT_FALSE(canPress("create"));
    driver.tapTag("age");
    driver.frame();
    EXPECT_TRUE(canPress("create"));

    // No server is connected here, so a complete form still only gets the popup about the
    // connection.
    choose(driver, "create");
    EXPECT_EQ(Driver::popupText(), localize("menu_main", "no_connection"));
    choose(driver, "ok");

    // The label of the terms opens the web page and leaves the tick as it was. Only the box,
    // tapped a second time below, takes the tick away.
    choose(driver, "tosText");
    EXPECT_THAT(driver.desktop.links,
                testing::ElementsAre(std::string(build::webSite) + "/terms-and-conditions"));
    EXPECT_TRUE(canPress("create"));
    choose(driver, "tos");
    EXPECT_FALSE(canPress("create"));
}

TEST_F(AccountForms, APasswordChangeNeedsTheCurrentPasswordAndAGoodNewOne) {
    openScreen<oMenuChangePassword>(driver);
    fillForm(driver, {"", "k9#vT2-x", "k9#vT2-x"});
    EXPECT_FALSE(canPress("change"));
    // `fillForm` fills the boxes in order and leaves the rest alone, so the two new passwords from
    // above still stand.
    fillForm(driver, {"old"});
    EXPECT_TRUE(canPress("change"));
    // Both new entries match and are long enough, so it is the list of common passwords that
    // refuses them.
    fillForm(driver, {"old", "password", "password"});
    EXPECT_FALSE(canPress("change"));
    EXPECT_TRUE(shows(localize("menu_sign_up", "pass_blacklist")));
}

TEST_F(AccountForms, TheOfferUnfoldsBeforeItSignsIn) {
    const auto popup = openScreen<oMenuLoginPopup>(driver);
    // The first press only unfolds the form. It tries no sign-in, hence no popup, and neither
    // button takes a press while the unfolding runs.
    choose(driver, "login");
    EXPECT_EQ(Driver::popupText(), "");
    EXPECT_FALSE(canPress("signup") || canPress("login"));

    driver.wait(0.5);
    fillForm(driver, {"Maya", "secret"});
    driver.key(Key::Enter);
    EXPECT_EQ(Driver::popupText(), localize("menu_main", "failed_connection"));
    // A failed attempt leaves the password in its box, so the user can try again without typing it
    // anew.
    EXPECT_EQ(popup->password(), "secret");
}

TEST_F(AccountForms, OnlyClosingTheOfferEndsItForGood) {
    auto popup = openScreen<oMenuLoginPopup>(driver);
    choose(driver, "signup");
    // The handle turns empty once its popup is gone. Leaving for the sign-up screen closes the
    // offer without marking it as shown.
    EXPECT_TRUE(!popup && isOpen<oMenuSignUp>());
    EXPECT_FALSE(settings.showedLogin);

    popup = openScreen<oMenuLoginPopup>(driver);
    choose(driver, "close");
    EXPECT_FALSE(popup);
    // Wiping the settings in memory before loading proves that closing the offer also saved the
    // mark.
    settings = {};
    scr_load_save();
    EXPECT_TRUE(settings.showedLogin);
}

TEST_F(AccountForms, OnlyTheExactAccessCodeInTheUserBoxSwitchesDeveloperModeOn) {
    const std::string code(build::developerCode);
    openScreen<oMenuLogin>(driver);
    // Neither box may switch the mode on: the user box holds the code with a blank before it, and
    // the exact code stands in the password box.
    fillForm(driver, {" " + code, code});
    EXPECT_FALSE(settings.developerMode);

    // Replaces only the text of the user box.
    fillForm(driver, {code});
    driver.wait(transitionSeconds);
    EXPECT_TRUE(settings.developerMode);
    EXPECT_EQ(Driver::popupText(), "Developer mode enabled");
    choose(driver, "ok");
    EXPECT_EQ(Driver::popupText(), "");
}

TEST_F(AccountForms, TakingTheDeletionPromptLiterallyGetsTheJokeInEveryLanguage) {
    for (const Language& language : languages) {
        useLanguage(language.code);
        const std::string words = localize("menu_account", "delete_your_pass");
        // The joke works only if the prompt quotes these very words, so a translation that changes
        // one of the two texts alone fails here.
        EXPECT_THAT(localize("menu_account", "delete_enter_pass"), testing::HasSubstr(words));

        openScreen<oMenuDeleteAccount>(driver);
        EXPECT_FALSE(canPress("delete_account"));
        fillForm(driver, {words});
        choose(driver, "delete_account");
        EXPECT_EQ(Driver::popupText(), localize("menu_account", "delete_your_pass_gag"));
    }
}

}  // namespace
}  // namespace kestrow::test
