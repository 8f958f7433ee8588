/*
 * Drives the main menu by taps and passing time, with `server` as the other end of the connection,
 * and checks the rows, the popups and the packages sent. A change to `gameStore` reaches the list
 * only in a later frame, and screens and rows fade over fractions of a second, so the waits
 * between steps are part of each scenario. `idle` lets time pass while the server keeps the
 * connection alive; `driver.wait` leaves the server silent, which in the end breaks the
 * connection.
 */
#include "screens/main_menu/main_menu.h"

#include <gmock/gmock.h>

#include <string_view>

#include "board/screen/game_control.h"
#include "board/screen/match_flow.h"
#include "board/view/grid_control.h"
#include "foundation/frame_clock.h"
#include "foundation/guid.h"
#include "online/connection.h"
#include "online/online_fixture.h"
#include "screens/main_menu/row_content.h"
#include "screens/new_game_screen.h"
#include "support/match_steps.h"
#include "support/pixels.h"

namespace kestrow::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

constexpr double day = 86400;
// State 0 is an invitation that is still open. With slot 2 the user is the one invited; the same
// state with the default slot is an invitation the user sent.
const Record received{.slot = 2, .state = 0, .turnCount = 0};

class MainMenu : public OnlineTest {
protected:
    using OnlineTest::OnlineTest;

    // Valid only while the main menu exists. It is destroyed when a game screen has fully opened
    // and made anew on the way back, so fetch it again rather than keep the reference.
    static oMenuMain& mainMenu() { return *instance_find<oMenuMain>(); }
    static MatchRow& row(const std::string& id = matchID) { return *mainMenu().list.find(id); }

    // `age` is in seconds before now. The game only enters the store here; its row exists after
    // the next frame.
    static GamePtr addLocal(const std::string& id, double age) {
        GamePtr game = makeOfflineGame(GameType::Local, 11);
        game->identifier = id;
        game->lastPlayTime -= age;
        gameStore.add(game);
        return game;
    }

    static std::vector<std::string> order() {
        std::vector<std::string> ids;
        for (const MatchRow* listed : mainMenu().list.rows())
            ids.push_back(listed->game->identifier);
        return ids;
    }

    static std::vector<std::string> texts() { return Driver::drawnTexts(); }

    void expandInvitation() {
        // The row's own button must have settled before the tap, and the two answer buttons take
        // taps only after the row has unfolded.
        idle(1);
        driver.tap(*row().button);
        idle(0.5);
    }

    /// Opens the new-game screen from a main menu that has settled, and types the opponent's name.
    const oMenuNewGame& openNewGame(std::string_view opponent) {
        // The reference stays good only while the new-game screen is open; a test that expects it
        // to close holds a handle instead.
        idle(1);
        driver.tapTag("newGame");
        idle(0.5);
        const oMenuNewGame& screen = *instance_find<oMenuNewGame>();
        driver.fill(*screen.textBoxOpponentName, opponent);
        return screen;
    }
};

TEST_F(MainMenu, AnEmptyListShowsHintsOrThatTheServerIsOutOfReach) {
    const auto text = [](const char* key) { return localize("menu_main", key); };
    startAtMainMenu(driver);
    EXPECT_THAT(texts(), ElementsAre("Kestrow"));
    // Without a connection the menu first shows only its title; the notice comes after some
    // seconds, not at once.
    driver.wait(7);
    EXPECT_THAT(texts(), ElementsAre("Kestrow", text("failed_connection")));

    connect();
    idle(0.1);
    EXPECT_THAT(texts(), ElementsAre(text("new_local"), text("sign_in"), "Kestrow"));
    signIn();
    idle(0.1);
    EXPECT_THAT(texts(), ElementsAre(text("new_online"), "Kestrow"));

    addLocal("a", 0);
    server.hangUp();
    driver.wait(8);
    EXPECT_THAT(texts(), Contains(text("failed_connection")));
    // A listed game doesn't hide the notice, and the row keeps its place below the title.
    EXPECT_NEAR(row("a").button->scr_calculate_button_area().y0, 0.75, 1e-9);
}

TEST_F(MainMenu, OnlyANewRowSortsTheListAndItDropsRowsThatAreStillGoing) {
    startAtMainMenu(driver);
    const GamePtr old = addLocal("old", 500);
    addLocal("recent", 10);
    addLocal("going", 100);
    driver.frame();
    EXPECT_LT(row("old").fadeTimer, 0.1);
    // Most recently played first: the ages are 10, 100 and 500 seconds, whatever the order of
    // adding.
    EXPECT_THAT(order(), ElementsAre("recent", "going", "old"));

    // The oldest game becomes the newest and another is removed, yet the order must hold: rows
    // shouldn't jump under the user's finger, and a leaving row stays listed while it fades.
    old->lastPlayTime = frameClock.currentTimeStamp;
    scr_remove_game("going");
    driver.wait(0.3);
    // A tap on a row that is fading away opens nothing.
    driver.tap(*row("going").button);
    EXPECT_THAT(order(), ElementsAre("recent", "going", "old"));
    EXPECT_FALSE(mainMenu().fadeOut);

    addLocal("new", 50);
    driver.frame();
    // The new row triggers the sort that was held back: `old` now leads with age 0, before 10 and
    // 50, and the leaving row is dropped at once, though its fade was not over.
    EXPECT_THAT(order(), ElementsAre("old", "recent", "new"));
    // The count would be higher if the dropped row had left its button in the menu.
    EXPECT_EQ(mainMenu().menu->buttons.size(), 5U);
}

TEST_F(MainMenu, ARowTellsWhoseTurnItIsAndHowLongIsLeft) {
    startAtMainMenu(driver);
    const struct {
        GameType type;
        GameState state;
        Slot turn;
        double idle;
        const char* action;
        const char* time;
    } cases[] = {
        {GameType::Local, GameState::Play, Slot::Cross, 90, "Round 1", "Just now"},
        {GameType::Computer, GameState::End, Slot::Ring, 600, "Easy", "10 minutes ago"},
        {GameType::Online, GameState::Play, Slot::Cross, day / 2, "Your turn", "12 hours left!"},
        {GameType::Online, GameState::Play, Slot::Ring, day + 1, "Their turn", "Out of time"},
        {GameType::Online, GameState::End, Slot::Cross, 60 * day, "You won!", ""},
        {GameType::Online, GameState::End, Slot::Ring, 85 * day, "You lost", "Ends in 5 days"},
        {GameType::Online, GameState::End, Slot::Ring, 91 * day, "You lost", "Ending soon"},
    };
    // Day 100 is now. An online turn lasts one day, so half a day idle leaves 12 hours. A finished
    // online match is kept for 90 days: after 85 it ends in 5, and after 91 it is ending soon.
    // After 60 days, with 30 left, no time is shown.
    frameClock.currentTimeStamp = 100 * day;
    for (const auto& one : cases) {
        const Game game{.type = one.type,
                        .turn = one.turn,
                        .lastPlayTime = 100 * day - one.idle,
                        .state = one.state};
        const RowContent content =
            scr_main_menu_button_positions(game, {{0, 0, 1000, 416}, 127, 1000}, 127);
        EXPECT_EQ(content.action.text, one.action);
        EXPECT_EQ(content.time.text, one.time);
    }
}

TEST_F(MainMenu, ManyWinsBecomeANumberAndOnlineNamesAreNeverLookedUp) {
    startAtMainMenu(driver);
    const GamePtr game = addLocal("a", 0);
    // The largest 32-bit count must be drawn as a number instead of one mark per win, and the
    // negative count beside it must do no harm.
    game->player1Wins = 2147483647;
    game->player2Wins = -5;
    driver.wait(1);
    EXPECT_THAT(texts(), IsSupersetOf({"Player 1", "x2147483647"}));
    // The stored name is a key that is looked up for a local game. For an online game the same
    // text is drawn raw, so an opponent whose name looks like a key isn't translated.
    game->type = GameType::Online;
    EXPECT_THAT(texts(), Contains("¤game_data;player_1"));
}

TEST_F(MainMenu, ARowOpensIntoTheGameScreenAndComesBackWhereTheListWas) {
    startAtMainMenu(driver);
    // Five rows make the list long enough to scroll, which the way back has to restore.
    for (const char* id : {"a", "b", "c", "d", "e"}) addLocal(id, 0);
    driver.wait(1);
    driver.drag({100, 800}, {100, 600}, 40);
    // The list must come to rest first, or the place noted next would already be out of date.
    driver.wait(3);
    const Rect place = row("c").button->pixelBox();

    driver.tap(place.centre());
    driver.wait(0.3);
    // The game screen draws its own box only when the opening is over, 0.55 seconds after the tap;
    // until then the main menu still exists.
    EXPECT_FALSE(gameScreen().drawBox);
    driver.wait(0.25);
    EXPECT_EQ(instance_find<oMenuMain>(), nullptr);
    EXPECT_TRUE(gameScreen().drawBox);
    EXPECT_EQ(gameScreen().activeGame->identifier, "c");

    // The way back starts from what the game screen showed.
    const Bitmap before = driver.picture();
    driver.tapTag("back");
    const Bitmap after = driver.picture();
    // Compares the first picture after the press with the last one before it, at three heights of
    // the middle column. A jump between the two screens would change a colour.
    for (const Point at : {Point{270, 50}, {270, 366}, {270, 900}})
        EXPECT_EQ(colorAt(after, at), colorAt(before, at));
    driver.wait(0.9);
    EXPECT_TRUE(boardView().enabled);
    driver.wait(0.2);
    EXPECT_FALSE(boardView().enabled);
    // This is a new menu object, so the scrolled position must have outlived the old one.
    EXPECT_NEAR(row("c").button->pixelBox().y0, place.y0, 0.5);
}

TEST_F(MainMenu, TheRemovedOpenMatchFadesAwayInTheList) {
    startAtMainMenu(driver);
    createMatch(driver, GameType::Local, 11);
    scr_menu_confirm_delete_game();
    driver.wait(0.7);
    // The row outlives its game by the length of its fade: still listed after 0.7 seconds, gone
    // after 0.8.
    EXPECT_EQ(order().size(), 1U);
    driver.wait(0.1);
    EXPECT_THAT(order(), IsEmpty());
}

TEST_F(MainMenu, AcceptingOpensTheMatchOnTheUsersTurn) {
    signIn({received});
    // The answer buttons exist in a folded row too, but take no taps until it unfolds.
    EXPECT_FALSE(row().button0->enabled);
    expandInvitation();
    driver.tapTag("accept_game");
    EXPECT_THAT(server.takeSent(MessageType::accept_game), packagesAre({"87" + matchID}));
    // Accepting changes the match at once, without waiting for an answer from the server: the turn
    // goes to `Ring`, the user's side, and the count from 0 to 1.
    EXPECT_EQ(std::tuple(match().state, match().turn, match().turnCount),
              std::tuple(GameState::Play, Slot::Ring, 1));
    idle(1);
    EXPECT_TRUE(isCurrentGame(match()) && input_stack_check(*gameScreen().menu));
}

/// Accept pressed twice, as a double click or a second tap would: the second press falls where the
/// board has opened. It is let go once the board takes touches, as one let go while the main menu
/// still fades away reaches nothing. Only a press that comes after a double click's time plays,
/// also where the board has shown another match before.
struct SecondPress {
    double after;  ///< Seconds from the first press.
    // Whether the second press puts a piece on the board.
    bool plays;
    bool afterAnotherMatch = false;
};

class AcceptPressedAgain : public MainMenu, public testing::WithParamInterface<SecondPress> {};

INSTANTIATE_TEST_SUITE_P(Apart, AcceptPressedAgain,
                         testing::Values(SecondPress{0.4, false}, SecondPress{0.6, true},
                                         SecondPress{0.4, false, true},
                                         SecondPress{0.6, true, true}),
                         [](const auto& press) {
                             // Gives the four cases distinct names, from "Soon" to
                             // "LaterAfterAnotherMatch"; equal names would be refused.
                             return std::string(press.param.plays ? "Later" : "Soon") +
                                    (press.param.afterAnotherMatch ? "AfterAnotherMatch" : "");
                         });

TEST_P(AcceptPressedAgain, PlaysOnTheOpenedBoardOnlyAfterADoubleClick) {
    if (GetParam().afterAnotherMatch) {
        // Opens another match and leaves it again, so the board view already carries state from an
        // earlier match when the invitation is accepted.
        signIn({received, Record{.id = otherMatchID, .otherID = cleoID, .otherName = "Cleo"}});
        server.deliver(boardReply({}, 11, otherMatchID));
        server.deliver(boardReply({}));
        idle(1);
        driver.tap(*row(otherMatchID).button);
        idle(2);
        ASSERT_TRUE(isCurrentGame(*gameStore.find(otherMatchID)));
        driver.tapTag("back");
        idle(1);
    } else {
        signIn({received});
        server.deliver(boardReply({}));
    }
    expandInvitation();
    // Drops what was sent so far, so that the check at the end sees only the acceptance and
    // perhaps a move.
    server.takeSent();
    // Taken before the first tap, because the row fades away with the main menu while the second
    // press needs the same place.
    const Point point = row().button0->pixelBox().centre();
    driver.tap(point);
    // `after` counts from the first press, and the two frames taken off are those of the tap
    // itself.
    driver.wait(GetParam().after - 2 * Driver::frameSeconds);
    driver.press(point);
    // Holds the press until the board's menu takes input, for at most 0.2 seconds, so that the
    // release is one the board can see.
    ASSERT_TRUE(driver.waitUntil([] { return input_stack_check(*gameScreen().menu); }, 0.2));
    driver.release();

    const std::vector<Bytes> sent = server.takeSent();
    if (GetParam().plays) {
        ASSERT_TRUE(match().lastPiece);
        // The cell under the button depends on the layout, so the expected package is built from
        // the piece the match recorded.
        const Cell cell = *match().lastPiece;
        const std::string move = "8D" + matchID + number(cell.x, 1) + number(cell.y, 1);
        EXPECT_THAT(sent, packagesAre({"87" + matchID, move}));
    } else {
        // Neither a package nor a piece may come from the early press, and it is still the user's
        // turn.
        EXPECT_THAT(sent, packagesAre({"87" + matchID}));
        EXPECT_EQ(match().lastPiece, std::nullopt);
        EXPECT_EQ(match().turn, Slot::Ring);
    }
}

TEST_F(MainMenu, TheFiftyFirstMatchIsRefusedButReceivedInvitationsDontCount) {
    signIn({received});
    // 25 sent invitations and 25 finished matches make the limit of 50. The store then also holds
    // the received invitation and a local game, which the count of 50 below leaves out.
    for (int i = 0; i < 50; ++i) {
        gameStore.add(gamedata_create({.identifier = guid_generate(),
                                       .player1 = annID,
                                       .type = GameType::Online,
                                       .state = i % 2 == 0 ? GameState::Invite : GameState::End}));
    }
    addLocal("local", day);
    EXPECT_EQ(scr_get_accepted_game_count(), 50);
    expandInvitation();
    driver.tapTag("accept_game");
    // The tap on accept must end in the refusal, since this match would be the fifty-first.
    EXPECT_EQ(driver.popupText(), localize("menu_main", "too_many_games_smol"));
}

TEST_F(MainMenu, AnInvitationIsNotAnsweredWhileTheAnswerCantBeSent) {
    signIn({received});
    expandInvitation();
    // Cut only after the row has unfolded, so that the answer buttons can still be pressed.
    server.hangUp();
    for (const char* answer : {"accept_game", "decline_game"}) {
        driver.tapTag(answer);
        EXPECT_EQ(driver.popupText(), localize("menu_main", "no_connection"));
        // The popup needs its time to open before "ok" can be tapped, and to close before the next
        // answer is tried.
        driver.wait(0.5);
        driver.tapTag("ok");
        driver.wait(0.5);
    }
    EXPECT_EQ(match().state, GameState::Invite);
}

TEST_F(MainMenu, ARowButtonWithAnUnknownTagDoesNothing) {
    signIn({received});
    expandInvitation();
    for (const char* tag : {"", "decline", "remove_games"}) {
        // These tags are empty or close to real ones, such as "decline" for "decline_game". None
        // may be taken for a command: the match stays, nothing is sent and no popup opens.
        row().button1->tag = tag;
        driver.tap(*row().button1);
        idle(0.5);
        EXPECT_TRUE(gameStore.find(matchID)) << tag;
        EXPECT_THAT(server.takeSent(MessageType::game_remove), IsEmpty()) << tag;
        EXPECT_EQ(driver.popupText(), "") << tag;
    }
}

TEST_F(MainMenu, ASentInvitationLosesItsButtonOnceItIsAccepted) {
    signIn({{.state = 0}});
    expandInvitation();
    EXPECT_THAT(texts(), IsSupersetOf({"You invited Bob", "Remove"}));
    // The default record describes the match as accepted. The open row must react on its own by
    // dropping its remove button.
    server.deliver("46 01" + Record{}.notation());
    EXPECT_FALSE(row().button1);
    EXPECT_THAT(texts(), Not(Contains("Remove")));
}

TEST_F(MainMenu, AnInvitationNeedsANameAndASignedInUser) {
    connect();
    // The blanks around the name are there on purpose: they must reach the server as typed.
    const oMenuNewGame& screen = openNewGame(" Bob ");
    idle(0.5);
    EXPECT_FALSE(screen.playButton->enabled);
    EXPECT_THAT(texts(), Contains(localize("menu_new_game", "offline")));

    // Signs the user in while the screen is open; the form must notice without being opened again.
    resumeSession({}, {});
    driver.tapTag("play");
    // Changing the board size must not bring the button back while the invitation waits, and so
    // the second press below sends nothing.
    driver.turn(*screen.sizeSelection, -1);
    EXPECT_FALSE(screen.playButton->enabled) << "It shows that the invitation waits.";
    driver.tapTag("play");
    EXPECT_THAT(server.takeSent(MessageType::game_create), packagesAre({"81 ' Bob ' 00 FF"}));
    // The server refuses, which opens a popup. Once that is closed the same form can be sent
    // again.
    server.deliver("82 05");
    driver.wait(0.5);
    driver.tapTag("ok");
    driver.wait(0.5);
    driver.tapTag("play");
    // The last byte differs from the first package because the size chosen during the wait counts
    // for the new attempt.
    EXPECT_THAT(server.takeSent(MessageType::game_create), packagesAre({"81 ' Bob ' 00 0F"}));

    driver.fill(*screen.textBoxOpponentName, "");
    EXPECT_FALSE(screen.playButton->enabled);
}

/// The invitation goes out, and its answer never comes until the client gives the connection up,
/// also while other packages keep coming. Whether it made the match, the resumed records tell.
TEST_F(MainMenu, AnInvitationWhoseAnswerIsLostEndsAsTheResumedRecordsTell) {
    struct Case {
        const char* what;
        bool made;
        bool chatty;  ///< The server keeps sending other packages meanwhile.
    };
    for (const auto& [what, made, chatty] :
         {Case{"never arrived", false, false}, Case{"only the answer was lost", true, false},
          Case{"never answered, among others", false, true}}) {
        SCOPED_TRACE(what);
        signIn();
        openNewGame("bob");
        // A handle, since the reference from `openNewGame` would dangle if the screen closes, and
        // whether it did is what the test asks.
        const Handle<oMenuNewGame> screen(*instance_find<oMenuNewGame>());
        driver.tapTag("play");
        driver.tapTag("play");
        EXPECT_THAT(server.takeSent(MessageType::game_create), packagesAre({"81 'bob' 00 FF"}));
        // Six seconds without an answer must end the connection either way. In the chatty case
        // other packages keep arriving, so the wait for this one answer has to be timed by itself.
        chatty ? idle(6) : driver.wait(6);
        ASSERT_FALSE(isConnected());
        EXPECT_EQ(Driver::popupText(), localize("menu_main", "failed_connection"));
        EXPECT_EQ(Driver::popupCount(), 1);

        server.accept();
        // The records show the lost answer's outcome: with the match among them, form and popup
        // close and the match is listed; without it, the form stays with its name and can be sent
        // again.
        resumeSession(made ? std::vector{Record{.state = 0}} : std::vector<Record>{}, {});
        idle(1);
        if (made) {
            EXPECT_FALSE(screen);
            EXPECT_EQ(Driver::popupCount(), 0);
            EXPECT_THAT(gameStore.activeGameList, ElementsAre(matchID));
        } else {
            ASSERT_TRUE(screen);
            EXPECT_EQ(screen->textBoxOpponentName->input(), "bob");
            driver.tapTag("ok");
            idle(0.5);
            driver.tapTag("play");
            EXPECT_THAT(server.takeSent(MessageType::game_create), packagesAre({"81 'bob' 00 FF"}));
        }
        // Ends the program, so the next round begins with a fresh start and sign-in.
        driver.quit();
    }
}

/// While the server is down, and then while it has not yet confirmed the new connection, the press
/// says so over the form and keeps the name; once it has, the same press invites.
TEST_F(MainMenu, AnInvitationThatCantReachTheServerSaysSoAndKeepsTheName) {
    signIn();
    const oMenuNewGame& screen = openNewGame("Bob");
    server.hangUp();
    for (const bool connectedAgain : {false, true}) {
        // In the second round the connection is accepted but no session is resumed yet, which must
        // count as out of reach just the same.
        if (connectedAgain) server.accept();
        driver.tapTag("play");
        EXPECT_EQ(Driver::popupText(), localize("menu_main", "failed_connection"));
        // Entry 0 is the popup on top, and entry 1 the menu beneath it. The size is asserted
        // first, because indexing a shorter stack would be undefined.
        ASSERT_GE(inputStack.size(), 2U);
        EXPECT_TRUE(inputStack[1].is(*screen.menu)) << "The popup is just above the form's menu.";
        EXPECT_THAT(server.takeSent(), IsEmpty());
        driver.wait(0.5);
        driver.tapTag("ok");
        driver.wait(0.5);
        EXPECT_EQ(screen.textBoxOpponentName->input(), "Bob");
    }

    // With the session confirmed, the kept name goes out on the next press without being typed
    // again.
    resumeSession({}, {});
    driver.tapTag("play");
    EXPECT_THAT(server.takeSent(MessageType::game_create), packagesAre({"81 'Bob' 00 FF"}));
    EXPECT_EQ(Driver::popupCount(), 0);
}

TEST_F(MainMenu, ASentInvitationOpensAHoleInTheNewGameScreen) {
    signIn();
    openNewGame("Bob");
    driver.tapTag("play");
    server.deliver("82 01" + Record{.state = 0}.notation());
    // Five frames fall in the middle of the transition: the new-game screen still exists with its
    // menu switched off, while the main menu already takes input.
    driver.frames(5);
    EXPECT_TRUE(input_stack_check(*mainMenu().menu));
    EXPECT_FALSE(instance_find<oMenuNewGame>()->menu->active);
    // The hole shows the main menu's colour at the top of the picture, where the new-game screen
    // would otherwise cover it.
    EXPECT_EQ(colorAt(driver.picture(), {270, 20}), colors.primaryColor);
}

class AndroidMainMenu : public MainMenu {
protected:
    // The base fixture makes its driver from this machine, so the system must be passed on at
    // construction.
    AndroidMainMenu() : MainMenu(machineWith(OperatingSystem::Android)) {}
};

TEST_F(AndroidMainMenu, TheBackKeyLeavesTheNewGameScreenAndThenTheProgram) {
    startAtMainMenu(driver);
    driver.tapTag("newGame");
    driver.wait(0.5);
    driver.key(Key::Backspace);
    // Lets the screen finish closing, so that the second press reaches the main menu, where the
    // same key ends the program.
    driver.wait(0.5);
    EXPECT_EQ(instance_find<oMenuNewGame>(), nullptr);
    EXPECT_TRUE(engine.running());
    driver.key(Key::Backspace);
    EXPECT_FALSE(engine.running());
}

}  // namespace
}  // namespace kestrow::test
