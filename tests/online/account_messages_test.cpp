#include "foundation/piece_style.h"
#include "foundation/settings.h"
#include "online/connection.h"
#include "online/forms.h"
#include "online/names.h"
#include "online/online_fixture.h"
#include "online/scheduler.h"
#include "online/senders.h"
#include "online/session.h"
#include "platform/base64.h"
#include "screens/account/account_screen.h"
#include "screens/account/change_password_screen.h"
#include "screens/account/delete_account_screen.h"
#include "screens/account/forgot_password_popup.h"
#include "screens/account/login_screen.h"
#include "screens/settings_screen.h"
#include "support/screen_steps.h"
#include "ui/popup.h"

namespace kestrow::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const std::string salt = repeated("5A", 32);
const std::string token = repeated("7E", 64);
/// The SHA-256 of `salt`, "pässword" and a zero byte.
const std::string proof = "ED5C42A29B37F2D18F1D218E6C897605C725ADB04DA6913AAA0E62C4352FE97C";

/// Stands in for a screen, and stays open so that a test can look at it.
template <class Kind>
struct BareForm : Object, Kind {
    BareForm() : menu(scr_menu_create(0, 0, 1, 1, *this)) {}
    [[nodiscard]] Handle<oMenuControl> formMenu() const override { return menu; }
    void closeForm() override { closed = true; }

    Handle<oMenuControl> menu;
    bool closed = false;
};

template <class Kind>
struct FilledForm : BareForm<Kind> {
    [[nodiscard]] std::string password() const override { return typed; }

    std::string typed = "pässword";
};

struct InvitationForm : BareForm<NewGameForm> {
    [[nodiscard]] std::string opponentName() const override { return "Bob"; }
};

struct FilledChangeForm : FilledForm<ChangePasswordForm> {
    [[nodiscard]] std::string newPassword() const override { return "next"; }
};

class AccountMessagesTest : public OnlineTest {
protected:
    /// For each case of a table: the device knows no account, and has its first settings again.
    void freshDevice() const {
        driver.writeSaved("save.json", R"({"showed_login":true})");
        driver.writeSaved("account.json", "{}");
    }

    /// The ways in which a user's session ends with the connection still open.
    [[nodiscard]] std::vector<std::pair<const char*, std::function<void()>>> signOuts() {
        return {
            {"the user signs out",
             [this] {
                 openScreen<oMenuAccount>(driver);
                 choose(driver, "logout");
                 server.deliver("0C 01");
             }},
            {"the server signs the user out", [this] { server.deliver("0C 01"); }},
        };
    }

    /// Signs in through the sign-in screen, on the connection that is open. What the session's
    /// records make the client send is left to be taken.
    void signInThroughTheScreen(const std::string& user, const std::vector<Record>& matches = {}) {
        openScreen<oMenuLogin>(driver);
        fillForm(driver, {"someone", "pässword"});
        driver.tapTag("login");
        server.deliver("06 00 01" + salt);
        server.takeSent();
        std::string reply = "06 01 01" + token + user + number(std::ssize(matches), 1);
        for (const Record& record : matches) reply += record.notation();
        server.deliver(reply + "00");
        ASSERT_TRUE(account.signedIn);
    }

    static std::string takePopup() {
        std::string text = Driver::popupText();
        if (auto* popup = instance_find<oMenuPopup>()) popup->destroy();
        pruneInputStack();
        return text;
    }
};

TEST_F(AccountMessagesTest, SignsInWithAProofAndLogsNoSecret) {
    connect();
    account.pushNotificationID = "push-4711";
    auto& popup = instance_create<FilledForm<SignInPopupForm>>();
    popup.typed = "the popup gives way to the screen";
    auto& screen = instance_create<FilledForm<SignInScreenForm>>();

    server.deliver("06 00 01" + salt);
    EXPECT_THAT(server.takeSent(), packagesAre({"05 01" + proof + "01 01 'push-4711' 00"}));
    server.deliver("06 01 01" + token + userInfo() + "01" + Record().notation() + "00");

    EXPECT_TRUE(account.signedIn && account.inAccount && account.pushIDConfirmed);
    EXPECT_TRUE(screen.closed);
    EXPECT_FALSE(popup.closed);
    EXPECT_EQ(driver.credentials.secret, base64_buffer_encode(bytesOf(token)));
    EXPECT_EQ(get_username("local") + get_username(annID) + get_username(bobID), "AnnAnnBob");

    scr_network_send_push_id();
    for (const char* secret : {"pässword", "push-4711", "7E7E", "~~~~", "fn5+"}) {
        EXPECT_EQ(driver.desktop.logged(secret), 0) << secret;
    }
}

TEST_F(AccountMessagesTest, SendsNoProofWithoutAFormOrAPassword) {
    connect();
    for (const std::string& reply : {"06 00 01" + salt, "08 00 01" + salt, "2C 00" + salt + salt,
                                     "3E 00 01" + salt, "08 01 01" + token + userInfo()}) {
        server.deliver(reply);
    }
    instance_create<FilledForm<SignInPopupForm>>().typed.clear();
    instance_create<FilledForm<SignUpForm>>().typed.clear();
    server.deliver("06 00 01" + salt);
    server.deliver("08 00 01" + salt);
    EXPECT_THAT(server.takeSent(), IsEmpty());
    EXPECT_FALSE(account.signedIn);
}

TEST_F(AccountMessagesTest, ASignInThatIsCutShortKeepsNoToken) {
    connect();
    auto& form = instance_create<FilledForm<SignInScreenForm>>();
    server.deliver("06 01 01" + token + userInfo() + "00");
    EXPECT_FALSE(account.token || account.signedIn || form.closed);
}

TEST_F(AccountMessagesTest, SigningInWhileDisconnectedSaysSo) {
    driver.start();
    instance_create<FilledForm<SignInScreenForm>>();
    scr_network_send_begin_login("Ann");
    EXPECT_EQ(takePopup(), localize("menu_main", "failed_connection"));
}

TEST_F(AccountMessagesTest, SignsUpAndTellsAServerThatKnowsNoLanguage) {
    connect();
    auto& form = instance_create<FilledForm<SignUpForm>>();
    server.deliver("08 00 01" + salt);
    server.deliver("08 01 01" + token + userInfo("UNKNOWN"));
    EXPECT_THAT(server.takeSent(), packagesAre({"07 01" + proof, "2F 'en-US' 00"}));
    EXPECT_TRUE(account.token && account.signedIn && form.closed);
}

TEST_F(AccountMessagesTest, ChangesThePasswordWithOneSaltForEach) {
    signIn();
    auto& form = instance_create<FilledChangeForm>();
    server.deliver("2C 00" + salt + repeated("00", 32));
    EXPECT_THAT(server.takeSent(),
                packagesAre({"2B 01" + proof +
                             "E3D586F5FB9D854C72D508F931BC89A5ED5967DCD712B8A30A7219B23E379A9B"}));
    server.deliver("2C 01 01");
    EXPECT_TRUE(form.closed);
    EXPECT_EQ(takePopup(), localize("menu_account", "pass_updated"));
}

TEST_F(AccountMessagesTest, EveryRefusalShowsItsTextAndClosesNothing) {
    signIn();
    const bool* closed[] = {&instance_create<FilledForm<SignInScreenForm>>().closed,
                            &instance_create<FilledForm<SignUpForm>>().closed,
                            &instance_create<FilledChangeForm>().closed,
                            &instance_create<BareForm<ResetPasswordForm>>().closed,
                            &instance_create<FilledForm<DeleteAccountForm>>().closed,
                            &instance_create<InvitationForm>().closed};
    const std::array<const char*, 3> refusals[] = {
        {"06 00 03", "menu_login", "account_not_found"},
        {"06 00 02", "menu_login", "sign_in_error"},
        {"06 01 03", "menu_login", "invalid_password"},
        {"06 01 00", "menu_login", "sign_in_error"},
        {"08 00 03", "menu_sign_up", "reply_username_used"},
        {"08 00 04", "menu_sign_up", "reply_email_used"},
        {"08 00 05", "menu_sign_up", "reply_both_used"},
        {"08 00 06", "menu_sign_up", "reply_bad_email"},
        {"08 00 07", "menu_sign_up", "reply_bad_username"},
        {"08 00 08", "menu_sign_up", "reply_bad_both"},
        {"08 00 09", "menu_sign_up", "reply_failed"},
        {"2C 01 02", "menu_account", "pass_incorrect"},
        {"2C 01 03", "menu_account", "pass_update_fail"},
        {"2E 02", "menu_login", "reset_no_user"},
        {"2E 03", "menu_login", "reset_unsubbed"},
        {"2E 00", "menu_login", "reset_failed"},
        {"3E 00 02", "menu_account", "delete_wrong"},
        {"3E 01 02", "menu_account", "delete_incorrect_pass"},
        {"3E 01 03", "menu_account", "delete_wrong"},
        {"82 03", "menu_new_game", "response_no_player"},
        {"82 04", "menu_new_game", "response_max_games"},
        {"82 06", "menu_new_game", "response_not_yourself"},
        {"82 05", "menu_new_game", "response_fail"},
    };
    for (const auto& [reply, section, key] : refusals) {
        // These refusals only answer a request of the client's.
        const std::string_view answers(reply);
        if (answers.starts_with("2E")) scr_network_send_reset_password("ann@example.org");
        if (answers.starts_with("3E 00")) scr_network_send_account_delete();
        if (answers.starts_with("3E 01")) scr_network_send_account_delete_proof(Digest{});
        if (answers.starts_with("82")) scr_network_send_game_create("Bob", 11);
        server.deliver(reply);
        auto* popup = instance_find<oMenuPopup>();
        ASSERT_NE(popup, nullptr) << reply;
        EXPECT_EQ(popup->labelText->source, localize(section, key)) << reply;
        popup->destroy();
    }
    for (const bool* flag : closed) EXPECT_FALSE(*flag);
}

TEST_F(AccountMessagesTest, AResetIsReportedWithOrWithoutItsPopup) {
    connect();
    scr_network_send_reset_password("ann@example.org");
    server.deliver("2E 01");
    EXPECT_EQ(takePopup(), localize("menu_login", "reset_success"));
    auto& form = instance_create<BareForm<ResetPasswordForm>>();
    scr_network_send_reset_password("ann@example.org");
    server.deliver("2E 01");
    EXPECT_TRUE(form.closed);
}

TEST_F(AccountMessagesTest, AnInvitationIsTakenOnlyByAnOpenScreenAndListedOnce) {
    signIn();
    const std::string reply = "82 01" + Record{.state = 0}.notation();
    scr_network_send_game_create("Bob", 11);
    server.deliver(reply);
    EXPECT_THAT(gameStore.activeGameList, IsEmpty());

    auto& form = instance_create<InvitationForm>();
    scr_network_send_game_create("Bob", 11);
    server.deliver(reply);
    server.deliver(reply);  // It answers nothing.
    EXPECT_THAT(gameStore.activeGameList, ElementsAre(matchID));
    EXPECT_TRUE(form.closed);
}

TEST_F(AccountMessagesTest, SigningOutForgetsWhatIsOnlineAndTellsTheServerOnce) {
    signIn({Record{}, Record{.id = otherMatchID}}, {bobID, cleoID});
    const GamePtr local = makeOfflineGame(GameType::Local, 11);
    gameStore.add(local);
    auto& form = instance_create<BareForm<AccountForm>>();
    server.takeSent();

    scr_logout();
    EXPECT_FALSE(dataRequests.requestedData);
    server.deliver("0C 01");
    EXPECT_THAT(server.takeSent(), packagesAre({"0B"}));
    EXPECT_FALSE(account.signedIn || account.inAccount || account.token);
    EXPECT_EQ(account.userID + account.username + account.userEmail, "localYou");
    EXPECT_FALSE(driver.credentials.secret);
    EXPECT_THAT(gameStore.activeGameList, ElementsAre(local->identifier));
    EXPECT_THAT(chats, IsEmpty());
    EXPECT_TRUE(form.closed);
}

TEST_F(AccountMessagesTest, DeletingTheAccountSignsOutWithoutALogout) {
    signIn();
    auto& form = instance_create<FilledForm<DeleteAccountForm>>();
    scr_network_send_account_delete();
    server.takeSent();
    server.deliver("3E 00 01" + salt);
    EXPECT_FALSE(form.closed);
    server.deliver("3E 01 01");
    EXPECT_THAT(server.takeSent(), packagesAre({"3D 01" + proof}));
    EXPECT_TRUE(form.closed);
    EXPECT_FALSE(account.inAccount);
}

TEST_F(AccountMessagesTest, ARefusedTokenIsForgottenAndSignInIsOffered) {
    signIn({Record{}});
    server.hangUp();
    server.accept();
    server.deliver("04 02" + number(serverTime, 8));
    EXPECT_FALSE(account.token || account.inAccount || driver.credentials.secret);
    EXPECT_THAT(gameStore.activeGameList, IsEmpty());
    EXPECT_THAT(server.takeSent(), IsEmpty());
    EXPECT_NE(instance_find<SignInPopupForm>(), nullptr);
}

// A form left open would tell the signed-out user, connected as they are, that the server is out of
// reach.
TEST_F(AccountMessagesTest, ASignOutByTheServerClosesEveryFormOfTheSignedInUser) {
    const std::pair<const char*, std::function<void()>> signOuts[] = {
        {"the stored token is refused",
         [&] {
             server.hangUp();
             server.accept();
             server.deliver("04 02" + number(serverTime, 8));
         }},
        {"the server signs the user out", [&] { server.deliver("0C 01"); }},
    };
    for (const auto& [what, signOut] : signOuts) {
        SCOPED_TRACE(what);
        signIn();
        const Handle<oMenuAccount> accountScreen = openScreen<oMenuAccount>(driver);
        choose(driver, "change_pass");
        ASSERT_TRUE(isOpen<oMenuChangePassword>());
        const Handle<oMenuChangePassword> changeScreen(*instance_find<oMenuChangePassword>());
        // Enter in the last box presses the change button.
        fillForm(driver, {"old", "k9#vT2-x", "k9#vT2-x"});

        signOut();
        dismissSignInOffer(driver);
        EXPECT_FALSE(changeScreen);
        EXPECT_FALSE(accountScreen);
        driver.key(Key::Enter);
        EXPECT_NE(Driver::popupText(), localize("menu_main", "failed_connection"));
        driver.quit();
    }
}

TEST_F(AccountMessagesTest, AnotherUsersDeletionTakesTheListedMatchesAndChats) {
    signIn({Record{}, Record{.id = otherMatchID}}, {annID, bobID, cleoID});
    server.deliver("40" + bobID + "01" + matchID + "02" + bobID + annID);
    EXPECT_THAT(gameStore.activeGameList, ElementsAre(otherMatchID));
    EXPECT_THAT(chats, ElementsAre(testing::Key(cleoID)));
}

/// A press on a real form that the server must hear, and the package that it sends once it can.
struct ServerPress {
    const char* form;
    std::function<Handle<oMenuControl>(Driver&)> open;
    std::vector<std::string> typed;
    const char* tag;
    bool needsSession;  ///< Whether it waits for the session as well as for the connection.
    std::string sent;
};

template <class Screen>
Handle<oMenuControl> openForm(Driver& driver) {
    return openScreen<Screen>(driver)->formMenu();
}

/// The account forms' presses that need the server.
std::vector<ServerPress> accountFormPresses() {
    return {
        {.form = "change password",
         .open = openForm<oMenuChangePassword>,
         .typed = {"old", "k9#vT2-x", "k9#vT2-x"},
         .tag = "change",
         .needsSession = true,
         .sent = "2B 00"},
        {.form = "delete account",
         .open = openForm<oMenuDeleteAccount>,
         .typed = {"pässword"},
         .tag = "delete_account",
         .needsSession = true,
         .sent = "3D 00"},
        {.form = "reset mail",
         .open = openForm<oMenuForgotPasswordPopup>,
         .typed = {" ann@example.org"},
         .tag = "send",
         .needsSession = false,
         .sent = "2D ' ann@example.org' 00"},
    };
}

TEST_F(AccountMessagesTest, AnAccountFormThatCantReachTheServerSaysSoAndKeepsWhatWasTyped) {
    const std::vector<ServerPress> presses = accountFormPresses();
    for (const ServerPress& press : presses) {
        SCOPED_TRACE(press.form);
        signIn();
        const Handle<oMenuControl> form = press.open(driver);
        fillForm(driver, press.typed);
        server.takeSent();
        const auto pressAndExpectRefusal = [&] {
            choose(driver, press.tag);
            EXPECT_EQ(Driver::popupText(), localize("menu_main", "failed_connection"));
            EXPECT_EQ(Driver::popupCount(), 1);
            EXPECT_THAT(server.takeSent(), IsEmpty());
            choose(driver, "ok");
            ASSERT_TRUE(form);
            pruneInputStackTop();
            EXPECT_EQ(input_stack_top(), form.get());
            for (std::size_t i = 0; i < press.typed.size(); ++i) {
                EXPECT_EQ(form->textboxes.at(i)->input(), press.typed[i]);
            }
        };

        server.hangUp();
        pressAndExpectRefusal();

        // Connected again, but the session that the account's requests need isn't back yet.
        server.accept();
        if (press.needsSession) {
            pressAndExpectRefusal();
            resumeSession({}, {});
            server.takeSent();
        }
        driver.tapTag(press.tag);
        EXPECT_THAT(server.takeSent(), packagesAre({press.sent}));
        EXPECT_EQ(Driver::popupText(), "");
        driver.quit();
    }
}

/// Each case twice: once on a server that says nothing else, once on one that keeps sending.
std::vector<std::pair<ServerPress, bool>> withAndWithoutOtherPackages(
    const std::vector<ServerPress>& presses) {
    std::vector<std::pair<ServerPress, bool>> cases;
    for (const ServerPress& press : presses) {
        for (const bool chatty : {false, true}) cases.emplace_back(press, chatty);
    }
    return cases;
}

/// The server reads the press and never answers it, until the client gives the connection up: also
/// while other packages keep coming. The press is not sent twice meanwhile, the form says once that
/// the server can't be reached, and what was typed is there for the same press once the session is
/// back.
TEST_F(AccountMessagesTest, AFormWhoseAnswerIsLostWithTheConnectionSaysSoOnce) {
    const std::vector<ServerPress> presses = accountFormPresses();
    for (const auto& [press, chatty] : withAndWithoutOtherPackages(presses)) {
        SCOPED_TRACE(std::string(press.form) + (chatty ? ", other packages coming" : ", silent"));
        signIn();
        const Handle<oMenuControl> form = press.open(driver);
        fillForm(driver, press.typed);
        server.takeSent();
        choose(driver, press.tag);
        choose(driver, press.tag);
        EXPECT_THAT(server.takeSent(), packagesAre({press.sent}));

        chatty ? idle(6) : driver.wait(6);
        ASSERT_FALSE(isConnected());
        EXPECT_EQ(Driver::popupText(), localize("menu_main", "failed_connection"));
        EXPECT_EQ(Driver::popupCount(), 1);
        choose(driver, "ok");
        ASSERT_TRUE(form);
        for (std::size_t i = 0; i < press.typed.size(); ++i) {
            EXPECT_EQ(form->textboxes.at(i)->input(), press.typed[i]);
        }

        server.accept();
        resumeSession({}, {});
        server.takeSent();
        driver.tapTag(press.tag);
        EXPECT_THAT(server.takeSent(), packagesAre({press.sent}));
        EXPECT_EQ(Driver::popupCount(), 0);
        driver.quit();
    }
}

/// A language chosen while the server can't hear of it would otherwise stay the device's alone.
TEST_F(AccountMessagesTest, ALanguageChosenOfflineIsSentWhenTheSessionResumes) {
    signIn();
    server.hangUp();
    openScreen<oMenuSettings>(driver);
    driver.turn(*instance_find<oMenuSettings>()->languageSelector, 1);
    const std::string chosen = settings.currentLanguage;
    ASSERT_NE(chosen, "en-US");
    choose(driver, "back");
    EXPECT_THAT(driver.readSaved("account.json"), testing::HasSubstr("language_unsent"));

    // The next run reaches the server, whose record still holds the old language.
    driver.quit();
    driver.start();
    server.accept();
    resumeSession({}, {});
    EXPECT_EQ(settings.currentLanguage, chosen);
    EXPECT_THAT(server.takeSent(MessageType::update_language),
                packagesAre({"2F '" + chosen + "' 00"}));
    server.deliver("30 01");
    EXPECT_THAT(driver.readSaved("account.json"), testing::Not(testing::HasSubstr("unsent")));

    // Once the server has it, nothing more is sent.
    server.hangUp();
    server.accept();
    resumeSession({}, {});
    EXPECT_THAT(server.takeSent(MessageType::update_language), IsEmpty());
}

// The session's user record holds the style that the server knows, which would undo the user's.
TEST_F(AccountMessagesTest, APieceStyleChosenOfflineIsSentWhenTheSessionResumes) {
    signIn({Record{}});
    server.hangUp();
    server.accept();
    openScreen<oMenuAccount>(driver);
    driver.turn(*instance_find<oMenuAccount>()->pieceSelector, -1);
    choose(driver, "back");
    EXPECT_EQ(account.userPieceType, PieceStyle::Cat);
    EXPECT_EQ(match().player1PieceType, Symbol::Cat);
    EXPECT_THAT(server.takeSent(MessageType::update_piece_type), IsEmpty());

    // The next run reaches the server.
    driver.quit();
    driver.start();
    server.accept();
    resumeSession({Record{}}, {});
    EXPECT_EQ(account.userPieceType, PieceStyle::Cat);
    EXPECT_EQ(match().player1PieceType, Symbol::Cat);
    EXPECT_THAT(server.takeSent(MessageType::update_piece_type), packagesAre({"21 03"}));
    // The mark stays until the answer comes, which may be lost as well.
    EXPECT_THAT(driver.readSaved("account.json"), testing::HasSubstr("piece_unsent"));
    server.deliver("22 01");
    EXPECT_THAT(driver.readSaved("account.json"), testing::Not(testing::HasSubstr("unsent")));

    // Once the server has it, its record is the user's style again.
    server.hangUp();
    server.accept();
    resumeSession({Record{}}, {});
    EXPECT_EQ(account.userPieceType, PieceStyle::Default);
    EXPECT_THAT(server.takeSent(MessageType::update_piece_type), IsEmpty());
}

/// A style that reached the server is not sent once more, whatever became of its answer, and its
/// mark goes with the session that shows it there.
TEST_F(AccountMessagesTest, APieceStyleThatTheResumedRecordHoldsIsNotSentAgain) {
    struct Case {
        const char* what;
        bool sent;  ///< Whether it went out before the session was lost.
    };
    const Case cases[] = {
        // The server took it, and its answer was lost with the connection.
        {"sent, its answer lost", true},
        // Chosen here while the session was away, and the same on another device meanwhile.
        {"chosen while the session was away", false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        freshDevice();
        signIn();
        if (!test.sent) {
            server.hangUp();
            server.accept();
        }
        openScreen<oMenuAccount>(driver);
        driver.turn(*instance_find<oMenuAccount>()->pieceSelector, -1);
        choose(driver, "back");
        EXPECT_THAT(server.takeSent(MessageType::update_piece_type),
                    packagesAre(test.sent ? std::vector<std::string>{"21 03"}
                                          : std::vector<std::string>{}));
        if (test.sent) {
            driver.wait(6);
            ASSERT_FALSE(isConnected());
            server.accept();
        }
        ASSERT_THAT(driver.readSaved("account.json"), testing::HasSubstr("piece_unsent"));

        resumeSession({}, {}, userInfo("en-US", 3));
        idle(1);
        EXPECT_THAT(server.takeSent(MessageType::update_piece_type), IsEmpty());
        EXPECT_EQ(account.userPieceType, PieceStyle::Cat);
        EXPECT_THAT(driver.readSaved("account.json"), testing::Not(testing::HasSubstr("unsent")));

        // Without its mark, the next session's record is the user's style: chosen elsewhere since.
        server.hangUp();
        server.accept();
        resumeSession({}, {});
        EXPECT_EQ(account.userPieceType, PieceStyle::Default);
        EXPECT_THAT(server.takeSent(MessageType::update_piece_type), IsEmpty());
        driver.quit();
    }
}

/// An account known from the file is the user's before its session is back, so the language chosen
/// meanwhile is the account's, and the session takes it to the server.
TEST_F(AccountMessagesTest, ALanguageChosenBeforeTheSessionIsBackIsSentOnceItIs) {
    for (const bool connected : {false, true}) {
        SCOPED_TRACE(connected ? "connected, the session not yet back" : "not connected");
        freshDevice();
        signIn();
        driver.quit();
        driver.start();
        if (connected) server.accept();
        ASSERT_TRUE(account.inAccount && !account.signedIn);
        openScreen<oMenuSettings>(driver);
        driver.turn(*instance_find<oMenuSettings>()->languageSelector, 1);
        const std::string chosen = settings.currentLanguage;
        ASSERT_NE(chosen, "en-US");
        choose(driver, "back");
        if (!connected) server.accept();
        EXPECT_THAT(server.takeSent(), IsEmpty());

        resumeSession({}, {});
        idle(1);
        EXPECT_EQ(settings.currentLanguage, chosen);
        EXPECT_THAT(server.takeSent(MessageType::update_language),
                    packagesAre({"2F '" + chosen + "' 00"}));
        server.deliver("30 01");
        EXPECT_THAT(driver.readSaved("account.json"), testing::Not(testing::HasSubstr("unsent")));
        driver.quit();
    }
}

/// An update whose connection is given up gets no answer there. It is sent again on the next, and
/// the one answer that comes on that takes its mark off: a later session that kept the mark would
/// send it yet again, over what the user has chosen elsewhere since.
TEST_F(AccountMessagesTest, TheAnswerOnTheNextConnectionTakesAnUpdatesMarkOff) {
    struct Case {
        const char* what;
        /// Makes the change on its screen and leaves it; gives the package that it sends.
        std::function<std::string()> change;
        MessageType type;
        const char* answer;
    };
    const Case cases[] = {
        {"piece style",
         [&] {
             openScreen<oMenuAccount>(driver);
             driver.turn(*instance_find<oMenuAccount>()->pieceSelector, -1);
             choose(driver, "back");
             return std::string("21 03");
         },
         MessageType::update_piece_type, "22 01"},
        {"language",
         [&] {
             openScreen<oMenuSettings>(driver);
             driver.turn(*instance_find<oMenuSettings>()->languageSelector, 1);
             choose(driver, "back");
             return "2F '" + settings.currentLanguage + "' 00";
         },
         MessageType::update_language, "30 01"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        freshDevice();
        signIn();
        const std::string sent = test.change();
        EXPECT_THAT(server.takeSent(test.type), packagesAre({sent}));
        // Other packages keep coming; the update's own answer is overdue five seconds after it
        // went out, as the screen began to close.
        idle(3);
        EXPECT_TRUE(isConnected());
        idle(2.5);
        ASSERT_FALSE(isConnected());

        server.accept();
        resumeSession({}, {});
        EXPECT_THAT(server.takeSent(test.type), packagesAre({sent}));
        server.deliver(test.answer);
        idle(1);
        EXPECT_THAT(driver.readSaved("account.json"), testing::Not(testing::HasSubstr("unsent")));

        // The server has it; the user then went back to the old one on another device.
        driver.quit();
        driver.start();
        server.accept();
        resumeSession({}, {});
        idle(1);
        EXPECT_THAT(server.takeSent(test.type), IsEmpty());
        if (test.type == MessageType::update_piece_type) {
            EXPECT_EQ(account.userPieceType, PieceStyle::Default);
        }
        driver.quit();
    }
}

// What waited for its answer at a sign-out was the signed-out user's. The server won't answer it
// now; left waiting, it would stop the form's press for whoever signs in next. The second press
// comes within the five seconds in which the first could still have had its answer.
TEST_F(AccountMessagesTest, AFormWhoseRequestWaitedAtASignOutSendsAgainAfterTheNextSignIn) {
    const auto changePassword = [&] {
        openScreen<oMenuAccount>(driver);
        choose(driver, "change_pass");
        fillForm(driver, {"old", "k9#vT2-x", "k9#vT2-x"});
        driver.tapTag("change");
    };
    for (const auto& [what, signOut] : signOuts()) {
        SCOPED_TRACE(what);
        freshDevice();
        signIn();
        server.takeSent();
        changePassword();
        ASSERT_THAT(server.takeSent(), packagesAre({"2B 00"}));
        signOut();
        ASSERT_FALSE(account.inAccount);

        signInThroughTheScreen(userInfo());
        changePassword();
        EXPECT_THAT(server.takeSent(), packagesAre({"2B 00"}));
        EXPECT_EQ(Driver::popupText(), "");
        driver.quit();
    }
}

// The worst that a change left waiting at a sign-out could do: go out in the next user's name.
// Ann declines Bob's invitation and is signed out before its answer; then Bob signs in on the same
// device, and his records still list the match, which he must keep.
TEST_F(AccountMessagesTest, ARemovalThatWaitedAtASignOutIsNotSentForTheNextUser) {
    const std::string bobInfo =
        bobID + "'Bob' 00  00 01 'bob@example.org' 00  00000000 00000000 'en-US' 00";
    const Record bobsInvitation{.otherID = annID, .otherName = "Ann", .state = 0};
    for (const auto& [what, signOut] : signOuts()) {
        SCOPED_TRACE(what);
        freshDevice();
        signIn({Record{.slot = 2, .state = 0}});
        openFirstRow();
        server.takeSent();
        driver.tapTag("decline_game");
        ASSERT_THAT(server.takeSent(), packagesAre({"97" + matchID}));
        signOut();
        ASSERT_FALSE(account.inAccount);

        signInThroughTheScreen(bobInfo, {bobsInvitation});
        idle(1);
        EXPECT_THAT(server.takeSent(MessageType::game_remove), IsEmpty());
        EXPECT_THAT(gameStore.activeGameList, ElementsAre(matchID));
        EXPECT_EQ(account.userID, bobID);
        driver.quit();
    }
}

TEST_F(AccountMessagesTest, ARefusedTokenClosesThePopupThatSaidThatTheServerWasOutOfReach) {
    signIn({Record{.slot = 2, .state = 0}});
    openFirstRow();
    server.hangUp();
    server.accept();
    driver.tapTag("accept_game");
    ASSERT_EQ(Driver::popupText(), localize("menu_main", "no_connection"));

    server.deliver("04 02" + number(serverTime, 8));
    driver.wait(transitionSeconds);
    EXPECT_EQ(Driver::popupCount(), 0);
    EXPECT_NE(instance_find<SignInPopupForm>(), nullptr);
    choose(driver, "close");
    EXPECT_EQ(Driver::popupText(), "");
}

}  // namespace
}  // namespace kestrow::test
