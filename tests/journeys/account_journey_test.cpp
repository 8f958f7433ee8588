// A user's way through the account screens, against the development server.

#include <gtest/gtest.h>

#include "board/game_store.h"
#include "foundation/account.h"
#include "foundation/build_settings.h"
#include "foundation/localization.h"
#include "foundation/settings.h"
#include "online/connection.h"
#include "online/ledger.h"
#include "online/messages/dispatch.h"
#include "online/senders.h"
#include "screens/account/account_screen.h"
#include "screens/account/change_password_screen.h"
#include "screens/account/delete_account_screen.h"
#include "screens/account/forgot_password_popup.h"
#include "screens/account/login_popup.h"
#include "screens/account/login_screen.h"
#include "screens/account/sign_up_screen.h"
#include "screens/developer/developer_options.h"
#include "screens/settings_screen.h"
#include "screens/side_navigation.h"
#include "support/dev_server.h"
#include "support/screen_steps.h"

namespace kestrow::test {
namespace {

// The password of the peers that the server signs up, so tests can also type it for Maya.
constexpr const char* password = Peer::usualPassword;

// Runs the program against a development server of its own, on which Maya already has an account.
// A failed ASSERT inside one of the helpers leaves that helper alone; the test body carries on.
class AccountJourney : public testing::Test {
protected:
    /// Ends with the sign-in offer on top.
    void startAsNewUser() {
        // The program is pointed at the server before it starts. No identity is passed, so it
        // begins without an account.
        server.pointProgramAt(driver);
        driver.start();
        ASSERT_TRUE(driver.waitForOutside(isConfirmedConnected));
        driver.wait(transitionSeconds);
    }

    // With Maya's identity in place before the start, the program signs in by itself and no form
    // is filled in.
    void startSignedIn() {
        server.pointProgramAt(driver, maya.identity());
        driver.start();
        awaitSignIn();
    }

    // Serves after a start as well as after a form. The extra wait lets the screens finish moving
    // before the next tap.
    void awaitSignIn() {
        ASSERT_TRUE(driver.waitForOutside([] { return account.signedIn; }));
        driver.wait(transitionSeconds);
    }

    // The panel may still be open from an earlier step, and then its button isn't pressed again.
    void openFromPanel(const char* tag) {
        if (!isOpen<oMenuSidenav>()) choose(driver, "sidenav");
        choose(driver, tag);
    }

    /// Waits for a popup, checks its text and closes it.
    void expectPopup(const char* section, const char* key) {
        // The text comes with a reply from the server, so the wait is for something outside the
        // program. On a timeout the key names the popup that was missing.
        ASSERT_TRUE(driver.waitForOutside([] { return !Driver::popupText().empty(); })) << key;
        EXPECT_EQ(Driver::popupText(), localize(section, key));
        driver.wait(transitionSeconds);
        choose(driver, "ok");
    }

    // The order of these members matters: Maya is signed up through the server, so the server has
    // to be built first.
    DevServer server;
    Peer maya = server.signUp("Maya");
    Driver driver;
};

TEST_F(AccountJourney, SignsUpGuidedByTheMessagesThenSignsOutAndInAgain) {
    startAsNewUser();
    choose(driver, "signup");
    // Both boxes are ticked before the attempts, so the texts alone keep "create" from being
    // pressed.
    driver.tapTag("tos");
    driver.tapTag("age");

    // Each row mends what the row above was refused for and runs into another rule. "k9#k9#" is
    // long enough but repeats three characters, "lmnopq7" contains a run of the alphabet, and
    // "my-theo-77" contains the user's name.
    const std::pair<std::vector<std::string>, const char*> attempts[] = {
        {{"T"}, "invalid_username"},
        {{"Theo", "theo@example"}, "invalid_email"},
        {{"Theo", "theo@example.org", "k9#"}, "pass_no_match"},
        {{"Theo", "theo@example.org", "k9#", "k9#"}, "pass_short"},
        {{"Theo", "theo@example.org", "k9#k9#", "k9#k9#"}, "pass_not_unique"},
        {{"Theo", "theo@example.org", "password", "password"}, "pass_blacklist"},
        {{"Theo", "theo@example.org", "lmnopq7", "lmnopq7"}, "pass_sequence"},
        {{"Theo", "theo@example.org", "my-theo-77", "my-theo-77"}, "pass_user_info"},
    };
    for (const auto& [texts, message] : attempts) {
        fillForm(driver, texts);
        EXPECT_TRUE(shows(localize("menu_sign_up", message))) << message;
        EXPECT_FALSE(canPress("create")) << message;
    }

    // Another name and address make the same password good.
    fillForm(driver, {"Maya", "nora@example.org"});
    // The form has no objection to "Maya". The refusal comes from the server, where the fixture's
    // peer already holds that name.
    driver.tapTag("create");
    expectPopup("menu_sign_up", "reply_username_used");
    // Replaces the first field alone; the address and the passwords stay as typed. The spaces
    // around the name must be gone from the account's username.
    fillForm(driver, {" Nora "});
    driver.tapTag("create");
    awaitSignIn();
    EXPECT_EQ(account.username, "Nora");
    EXPECT_FALSE(isOpen<oMenuSignUp>());

    openFromPanel("account");
    choose(driver, "logout");
    EXPECT_FALSE(account.inAccount || isOpen<oMenuAccount>() || isOpen<oMenuSidenav>());

    // Without an account the same button leads to the login form.
    openFromPanel("account");
    // The address stands in for the name here, with a space after it, and Enter replaces the tap
    // on the button.
    fillForm(driver, {"nora@example.org ", "my-theo-77"});
    driver.key(Key::Enter);
    awaitSignIn();
    EXPECT_FALSE(isOpen<oMenuLogin>());
    EXPECT_TRUE(canPress("settings") && !canPress("register"));
}

TEST_F(AccountJourney, SignsInFromTheOfferAfterTwoMistakes) {
    startAsNewUser();
    choose(driver, "login");
    driver.wait(transitionSeconds);
    fillForm(driver, {"Mya", "wrong"});
    driver.tapTag("login");
    expectPopup("menu_login", "account_not_found");
    // "wrong" is still in the password field, so the name is now found and the password becomes
    // the reason for the refusal.
    fillForm(driver, {"Maya"});
    driver.tapTag("login");
    expectPopup("menu_login", "invalid_password");
    EXPECT_FALSE(account.signedIn);

    fillForm(driver, {"Maya", password});
    driver.tapTag("login");
    awaitSignIn();
    // The same ID as the peer's shows that the program is in Maya's existing account.
    EXPECT_EQ(account.userID, maya.id());
    EXPECT_FALSE(isOpen<oMenuLoginPopup>());
}

TEST_F(AccountJourney, AsksForAPasswordReset) {
    startAsNewUser();
    choose(driver, "close");
    openFromPanel("account");
    choose(driver, "forgot");
    // An address without a top-level domain is stopped by the form. The next one is well formed
    // but unknown, so it is the server that turns it down.
    fillForm(driver, {"maya@example"});
    EXPECT_FALSE(canPress("send"));
    fillForm(driver, {"nobody@example.org"});
    driver.tapTag("send");
    expectPopup("menu_login", "reset_no_user");

    fillForm(driver, {maya.identity().email});
    driver.tapTag("send");
    expectPopup("menu_login", "reset_failed");  // The development server sends no mail.

    requestSent(
        FormRequest::ResetPassword);  // A server that can send mail answers the one asked for.
    // The reply is built here and handed straight to the dispatcher, without passing through the
    // connection.
    scr_network_package_execute(package_create(MessageType::reset_password_reply).u8(1).written());
    expectPopup("menu_login", "reset_success");
    EXPECT_FALSE(isOpen<oMenuForgotPasswordPopup>());
    EXPECT_TRUE(canPress("forgot"));
}

TEST_F(AccountJourney, ChangesThePassword) {
    startSignedIn();
    openFromPanel("account");
    choose(driver, "change_pass");
    fillForm(driver, {"wrong", "k9#vT2-x", "k9#vT2-x"});
    driver.tapTag("change");
    expectPopup("menu_account", "pass_incorrect");

    // Fills in the current password again; both fields for the new one keep their text.
    fillForm(driver, {password});
    driver.tapTag("change");
    expectPopup("menu_account", "pass_updated");
    EXPECT_FALSE(isOpen<oMenuChangePassword>());
    // Two fresh connections ask the server itself: the usual password, which signIn takes by
    // default, no longer gives 1, and the new one does.
    EXPECT_NE(server.connect().signIn("Maya"), 1);
    EXPECT_EQ(server.connect().signIn("Maya", "k9#vT2-x"), 1);
}

TEST_F(AccountJourney, APieceStyleReachesEveryMatchAndTheServerOnlyThroughTheBackButton) {
    // Bob invites, so Maya is the second player of the online match, while she is the first player
    // of the local one. The checks below read a different field in each for that reason.
    Peer bob = server.signUp("Bob");
    const std::string online = bob.invite("Maya");
    ASSERT_EQ(maya.accept(online), 1);
    startSignedIn();
    const GamePtr local = makeOfflineGame(GameType::Local, 11);
    gameStore.add(local);

    openFromPanel("account");
    driver.turn(*instance_find<oMenuAccount>()->pieceSelector, -1);
    // Turning the selector changes nothing in the account yet; the back button applies the choice.
    EXPECT_EQ(account.userPieceType, PieceStyle::Default);
    choose(driver, "back");
    EXPECT_EQ(local->player1PieceType, Symbol::Cat);
    EXPECT_EQ(gameStore.find(online)->player2PieceType, Symbol::Cat);

    openFromPanel("account");
    const oMenuObjectSelector& selector = *instance_find<oMenuAccount>()->pieceSelector;
    EXPECT_EQ(selector.selectedNum(), 3);
    // Turned once more but left through "logout", so this choice is dropped and the cat stays.
    driver.turn(selector, -1);
    choose(driver, "logout");
    EXPECT_EQ(account.userPieceType, PieceStyle::Cat);

    // Overwritten on this side, so the cat seen after signing in can come only from the server.
    account.userPieceType = PieceStyle::Default;
    openFromPanel("account");
    fillForm(driver, {"Maya", password});
    driver.tapTag("login");
    awaitSignIn();
    EXPECT_EQ(account.userPieceType, PieceStyle::Cat);
}

TEST_F(AccountJourney, DeletesTheAccount) {
    startSignedIn();
    openFromPanel("account");
    choose(driver, "delete_account");
    fillForm(driver, {"wrong"});
    driver.tapTag("delete_account");
    expectPopup("menu_account", "delete_incorrect_pass");

    fillForm(driver, {password});
    driver.key(Key::Enter);
    ASSERT_TRUE(driver.waitForOutside([] { return !account.inAccount; }));
    driver.wait(transitionSeconds);
    EXPECT_FALSE(isOpen<oMenuDeleteAccount>() || isOpen<oMenuAccount>());
    EXPECT_TRUE(shows("Not signed in"));
    // This password worked until now, so the refusal shows that the account is gone from the
    // server too.
    EXPECT_NE(server.connect().signIn("Maya"), 1);
}

TEST_F(AccountJourney, TheServerLearnsALanguageThatWasChangedInTheSettings) {
    startSignedIn();
    openFromPanel("settings");
    driver.turn(*instance_find<oMenuSettings>()->languageSelector, 1);
    choose(driver, "back");
    ASSERT_EQ(settings.currentLanguage, "it-IT");

    // The change may reach the server a little later, so the question is repeated. Each try signs
    // in on a new connection, because the identity is read afresh at sign-in.
    EXPECT_TRUE(driver.waitForOutside([&] {
        Peer other = server.connect();
        return other.signIn("Maya") == 1 && other.identity().language == "it-IT";
    }));
}

TEST_F(AccountJourney, TheDeveloperOverrideTakesEffectWithARestartAndEndsWithTheMode) {
    server.pointProgramAt(driver);
    // Written after pointProgramAt and before the start, so the program begins with default
    // settings: no override, and the login offer still to come.
    driver.writeSaved("save.json", "{}");
    driver.start();
    driver.wait(transitionSeconds);
    choose(driver, "login");
    driver.wait(transitionSeconds);
    // The developer code goes into the name field of the login form, and the popup that follows is
    // closed with "ok".
    fillForm(driver, {std::string(build::developerCode)});
    driver.wait(transitionSeconds);
    choose(driver, "ok");
    choose(driver, "close");

    const std::string address = "127.0.0.1:" + std::to_string(server.port());
    openFromPanel("developer");
    fillForm(driver, {address});
    // Going back discards the typed address; the second visit uses "apply", which stores it and
    // restarts the program.
    choose(driver, "back");
    EXPECT_EQ(settings.developerIpOverride, "");

    openFromPanel("developer");
    fillForm(driver, {address});
    choose(driver, "apply");
    EXPECT_FALSE(isOpen<oMenuSidenav>());
    ASSERT_TRUE(driver.waitForOutside(isConfirmedConnected));
    driver.wait(1);

    openFromPanel("developer");
    EXPECT_EQ(instance_find<oMenuDeveloperOptions>()->textBoxIp->input(), address);
    // Switches the mode off. The address is still in its text box, yet applying must clear the
    // override along with the mode.
    choose(driver, "developer_mode");
    choose(driver, "apply");
    EXPECT_FALSE(settings.developerMode);
    EXPECT_EQ(settings.developerIpOverride, "");
}

}  // namespace
}  // namespace kestrow::test
