/*
 * Tests a match as the user meets it on the game screen: saving, playing again, removing, the
 * popups and the computer's replies. Input goes in through taps on tagged buttons and cells.
 * Results are read from the match, the saved file, the drawn texts and links.calls, which records
 * in order what the screen asked of the server and the menu. Setting links.serverReachable to
 * false makes the server unreachable, and setting game.turn by hand plays the part of the server's
 * decision about who goes next. The waits matter, since lists, popups, saving and the computer all
 * run on the driver's time.
 */
#include <algorithm>
#include <array>
#include <filesystem>
#include <limits>

#include "board_fixture.h"
#include "foundation/localization.h"
#include "opponent/opponent.h"
#include "support/positions.h"

namespace kestrow::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class GameScreen : public BoardFixture {
protected:
    // Gives an empty string while no file has been written, which differs from "[]", a written
    // file without matches.
    [[nodiscard]] std::string file() const { return driver.readSaved("games.json"); }

    // Opens the list and chooses removal, leaving time for each to appear. An online match then
    // waits for "confirm"; the others are removed without a question.
    void askToRemove() {
        driver.tapTag("more");
        driver.wait(0.5);
        driver.tapTag("remove_game");
        driver.wait(0.5);
    }
};

TEST_F(GameScreen, MovesAreWrittenEveryTenSecondsOnLeavingAndAtTheEnd) {
    open(GameType::Local, 11);
    tapCell(driver, {5, 5});
    // Nine seconds are too few for the periodic save and the tenth triggers it.
    driver.wait(9);
    EXPECT_EQ(file(), "");
    driver.wait(1);
    EXPECT_THAT(file(), HasSubstr(R"("turns":1)"));

    tapCell(driver, {5, 6});
    // Leaving saves without waiting for the ten seconds. The second press finds the screen already
    // left and adds no second call to the menu.
    driver.tapTag("back");
    driver.tapTag("back");
    EXPECT_THAT(file(), HasSubstr(R"("turns":2)"));
    EXPECT_THAT(links.calls, ElementsAre("menu into row"));

    tapCell(driver, {5, 7});
    // Quitting writes the third move right away too.
    driver.quit();
    EXPECT_THAT(file(), HasSubstr(R"("turns":3)"));
}

TEST_F(GameScreen, AFailedWriteIsTriedAgain) {
    // A folder under the file's own name makes the write fail. It has to stay empty, or the
    // removal below throws.
    const std::filesystem::path blocker = driver.saveArea.path() / "games.json";
    std::filesystem::create_directory(blocker);
    open(GameType::Local, 11);
    playWinningRound(driver, {3, 5});
    std::filesystem::remove(blocker);
    // The save at the end of the round failed, and no further move is made, so only a retry can
    // bring the win into the file.
    driver.wait(10);
    EXPECT_THAT(file(), HasSubstr(R"("wins_1":1)"));
}

TEST_F(GameScreen, AHiddenScreenRepeatsNoPress) {
    open(GameType::Online, 11);
    EXPECT_TRUE(links.chatEnabled);
    driver.tapTag("nav");
    // The press on "nav" must not be handled again in the frames that follow, and a hidden screen
    // also switches the chat off and draws no text.
    board().enabled = false;
    driver.frames(5);
    EXPECT_THAT(links.calls, ElementsAre("navigation"));
    EXPECT_FALSE(links.chatEnabled);
    EXPECT_THAT(Driver::drawnTexts(), testing::IsEmpty());
}

TEST_F(GameScreen, OnlineTheWinnerWaitsAndTheLoserRestarts) {
    const GamePtr match = makeOfflineGame(GameType::Online, 11);
    match->grid = drawnPosition(11, {3, 5}, {"xxxx"});
    Game& game = open(match);
    tapCell(driver, {7, 5});
    driver.wait(4);
    // The winner keeps the turn when a round ends, and online the side without the turn starts the
    // next one, so the user gets no offer here.
    EXPECT_THAT(Driver::drawnTexts(), Not(Contains("Play again?")));

    // With the turn on Ring the user counts as the one who did not move last, and the button
    // appears in the next frame.
    game.turn = Slot::Ring;
    driver.frame();
    driver.tapTag("again");
    EXPECT_THAT(links.calls, ElementsAre("move 7,5", "restart"));
    // Starting the round passes the turn from Ring to Cross, so the user opens it.
    EXPECT_EQ(game.turn, Slot::Cross);
    EXPECT_EQ(game.roundCount, 0);
    // Online matches are not kept in the file, so neither the win nor the restart writes one.
    EXPECT_EQ(file(), "");
}

/// "Let's go" pressed twice, as a double click or a second tap would: the second press falls on the
/// cleared board where the button was. Only a tap that comes after a double click's time plays.
struct AgainPressedAgain {
    GameType type;
    // The cases use 0.4 and 0.6, one on each side of the double click's limit.
    double after;  ///< Seconds from the first press.
    bool plays;
};

class PlayAgainPressedAgain : public GameScreen,
                              public testing::WithParamInterface<AgainPressedAgain> {
protected:
    // Null when the menu has no such button. The menu owns the result, so the test looks it up
    // anew after frames have passed instead of keeping the pointer.
    static const oMenuObjectButton* againButton() {
        for (const auto& button : gameScreen().menu->buttons) {
            if (button && button->tag == "again") return button.get();
        }
        return nullptr;
    }
};

// Test names must be unique within a suite. These are built from type and outcome alone, so a
// further case with the same two would clash, whatever its time.
std::string againName(const testing::TestParamInfo<AgainPressedAgain>& press) {
    return std::string(press.param.type == GameType::Online ? "Online" : "Local") +
           (press.param.plays ? "Later" : "Soon");
}

INSTANTIATE_TEST_SUITE_P(Apart, PlayAgainPressedAgain,
                         testing::Values(AgainPressedAgain{GameType::Local, 0.4, false},
                                         AgainPressedAgain{GameType::Local, 0.6, true},
                                         AgainPressedAgain{GameType::Online, 0.4, false},
                                         AgainPressedAgain{GameType::Online, 0.6, true}),
                         againName);

TEST_P(PlayAgainPressedAgain, PlaysOnTheClearedBoardOnlyAfterADoubleClick) {
    const bool online = GetParam().type == GameType::Online;
    const GamePtr match = makeOfflineGame(GetParam().type, 11);
    match->grid = drawnPosition(11, {3, 5}, {"xxxx"});
    Game& game = open(match);
    tapCell(driver, {7, 5});
    ASSERT_EQ(game.state, GameState::End);
    game.turn = Slot::Ring;  // So that the next round is the user's, as the server decides online.
    driver.wait(4);

    ASSERT_NE(againButton(), nullptr);
    // The place is kept because the button may be gone by the second press, which must land on the
    // same spot.
    const Point point = againButton()->pixelBox().centre();
    driver.tap(point);
    ASSERT_EQ(std::tie(game.state, game.turn), std::tuple(GameState::Play, Slot::Cross));
    // The time counts from press to press, so two frames of it are left to the taps themselves.
    driver.wait(GetParam().after - 2 * Driver::frameSeconds);
    // If the button were still under the point, the second press would hit it again and the test
    // would prove nothing about the board.
    ASSERT_TRUE(againButton() == nullptr || !againButton()->pixelBox().contains(point))
        << "The second press falls on the board.";
    driver.tap(point);

    std::vector<std::string> calls{"move 7,5", "restart"};
    if (GetParam().plays) {
        ASSERT_TRUE(game.lastPiece);
        // Which cell lies under the button depends on the layout, so it is read from the match and
        // then used to build the expected call.
        const Cell cell = *game.lastPiece;
        EXPECT_EQ(pieceCount(game.grid), 1);
        EXPECT_EQ(game.grid[cell], Slot::Cross);
        calls.push_back("move " + std::to_string(cell.x) + "," + std::to_string(cell.y));
    } else {
        EXPECT_EQ(pieceCount(game.grid), 0);
        EXPECT_EQ(game.turn, Slot::Cross);
    }
    // A local match reports nothing, neither its move nor its restart.
    EXPECT_EQ(links.calls, online ? calls : std::vector<std::string>{});
}

/// Neither the move nor the next round is made where the server would never hear of it.
TEST_F(GameScreen, AnOnlineMatchChangesOnlyWhileTheServerCanHearOfIt) {
    const GamePtr match = makeOfflineGame(GameType::Online, 11);
    match->grid = drawnPosition(11, {3, 5}, {"xxxx"});
    Game& game = open(match);
    const std::string noConnection = localize("menu_main", "no_connection");

    links.serverReachable = false;
    tapCell(driver, {5, 7});
    EXPECT_EQ((game.grid[{5, 7}]), Slot::None);
    EXPECT_EQ((cells().pieceTypeGrid[{5, 7}]), Slot::None);
    // The turn and the count have not moved either, so the user can try the same move again later.
    EXPECT_EQ(std::tie(game.turn, game.turnCount), std::tuple(Slot::Cross, 0));
    EXPECT_EQ(driver.speaker.count(Sound::Place), 0);
    EXPECT_EQ(Driver::popupText(), noConnection);

    // The popup has the input until it is closed, so a second tap never reaches the board, not
    // even once the server can hear of a move again; that is why one popup is all the user sees,
    // however often they try.
    links.serverReachable = true;
    tapCell(driver, {5, 8});
    // Still the four pieces the match began with.
    EXPECT_EQ(pieceCount(game.grid), 4);
    EXPECT_THAT(links.calls, testing::IsEmpty());
    EXPECT_EQ(Driver::popupCount(), 1);
    driver.tapTag("ok");
    driver.wait(0.5);

    links.serverReachable = true;
    tapCell(driver, {7, 5});
    ASSERT_EQ(game.state, GameState::End);
    game.turn = Slot::Ring;  // The server gave the next round to this user.
    driver.wait(4);

    links.serverReachable = false;
    driver.tapTag("again");
    // The refused press leaves the ended round whole: the count of 1 and the fifth piece come from
    // the winning move.
    EXPECT_EQ(std::tie(game.state, game.turn, game.turnCount),
              std::tuple(GameState::End, Slot::Ring, 1));
    EXPECT_EQ(pieceCount(game.grid), 5);
    EXPECT_FALSE(board().resetting);
    EXPECT_EQ(Driver::popupText(), noConnection);
    driver.wait(0.5);
    driver.tapTag("ok");
    driver.wait(0.5);

    links.serverReachable = true;
    driver.tapTag("again");
    // One restart only: the press made without a connection was dropped and not sent later.
    EXPECT_THAT(links.calls, ElementsAre("move 7,5", "restart"));
    EXPECT_EQ(game.state, GameState::Play);
}

TEST_F(GameScreen, RemovingAnOnlineMatchAsksFirstAndTellsTheServer) {
    open(GameType::Online, 11);
    askToRemove();
    EXPECT_EQ(Driver::popupText(), "Remove this game for both players?");
    driver.tapTag("confirm");
    // The server is told before the screen goes back to the menu.
    EXPECT_THAT(links.calls, ElementsAre("removal", "menu at once"));
    EXPECT_FALSE(board().enabled);
    EXPECT_EQ(gameScreen().activeGame, nullptr);
    EXPECT_EQ(file(), "[]");
}

/// With the server out of reach, an online match that went away here would come back with the next
/// records; a local or computer match goes as always, without asking.
class RemovingOutOfReach : public GameScreen, public testing::WithParamInterface<GameType> {};
// The value is used as an index, so the names must stand in the order of GameType's values; at()
// throws for a value beyond the three.
std::string nameOf(const testing::TestParamInfo<GameType>& info) {
    constexpr std::array names{"Local", "Computer", "Online"};
    return names.at(static_cast<std::size_t>(info.param));
}
INSTANTIATE_TEST_SUITE_P(EachType, RemovingOutOfReach,
                         testing::Values(GameType::Online, GameType::Local, GameType::Computer),
                         nameOf);

TEST_P(RemovingOutOfReach, KeepsOnlyAnOnlineMatchAndSaysWhy) {
    const bool online = GetParam() == GameType::Online;
    const GamePtr match = makeOfflineGame(GetParam(), 11);
    open(match);
    tapCell(driver, {5, 5});
    // The online tap recorded its move; clearing it leaves only what the removal causes.
    links.calls.clear();

    links.serverReachable = false;
    askToRemove();
    driver.tapTag("confirm");
    driver.wait(0.5);
    // Online everything stays: the match in the store and on the screen, its one piece, and no
    // write. Otherwise the match leaves the store, its grid is emptied and the file becomes "[]".
    EXPECT_EQ(gameStore.find(match->identifier), online ? match : nullptr);
    EXPECT_EQ(gameScreen().activeGame, online ? match : nullptr);
    EXPECT_EQ(board().enabled, online);
    EXPECT_EQ(pieceCount(match->grid), online ? 1 : 0);
    EXPECT_EQ(file(), online ? "" : "[]");
    if (online) {
        EXPECT_THAT(links.calls, testing::IsEmpty());
        EXPECT_EQ(Driver::popupText(), localize("menu_main", "no_connection"));
        EXPECT_EQ(Driver::popupCount(), 1);
        driver.tapTag("ok");
    } else {
        EXPECT_THAT(links.calls, ElementsAre("menu at once"));
        EXPECT_EQ(Driver::popupCount(), 0);
    }
}

TEST_F(GameScreen, TheConfirmationGoesWithItsMatch) {
    const Game& first = open(GameType::Online, 11);
    askToRemove();
    // The match is removed from elsewhere while its question is still open. The popup must go too,
    // or "confirm" would act on a match that no longer exists.
    scr_remove_game(first.identifier);
    open(GameType::Local, 11);
    EXPECT_EQ(Driver::popupText(), "");
    EXPECT_EQ(gameStore.activeGames.size(), 1U);
}

TEST_F(GameScreen, TheTapThatClosesTheListPlaysNoMove) {
    open(GameType::Online, 11);
    driver.tapTag("more");
    driver.wait(0.5);
    // The open list takes this tap and closes; the same tap afterwards reaches the board and is
    // sent.
    tapCell(driver, {5, 5});
    driver.wait(0.5);
    EXPECT_THAT(links.calls, testing::IsEmpty());
    EXPECT_TRUE(std::ranges::none_of(gameScreen().menu->buttons, [](const auto& button) {
        return button->tag == "remove_game";
    }));
    tapCell(driver, {5, 5});
    EXPECT_THAT(links.calls, ElementsAre("move 5,5"));
}

TEST_F(GameScreen, ManyWinsAreShownAsANumber) {
    const GamePtr game = makeOfflineGame(GameType::Local, 11);
    // The largest int must be printed in full, while 8 wins are still shown as pieces and 9 are
    // the first to become a number.
    game->player1Wins = std::numeric_limits<int>::max();
    game->player2Wins = 8;
    open(game);
    EXPECT_THAT(Driver::drawnTexts(), Contains("x2147483647"));
    EXPECT_THAT(Driver::drawnTexts(), Not(Contains("x8")));
    // A negative count has no sensible row of pieces; the screen must still draw the other
    // player's number.
    game->player1Wins = std::numeric_limits<int>::min();
    game->player2Wins = 9;
    driver.wait(1);
    EXPECT_THAT(Driver::drawnTexts(), Contains("x9"));
}

TEST_F(GameScreen, TheComputerAnswersAfterHalfASecondAndOnlyOnAFreeCell) {
    const Game& game = open(GameType::Computer, 11);
    // The second tap falls in the computer's turn and is ignored, so the count stays at 1 until
    // the computer answers.
    tapCells(driver, {{5, 5}, {4, 4}});
    driver.wait(0.3);
    EXPECT_EQ(game.turnCount, 1);
    // Its chosen cell is replaced by the one the user already holds. The reply has to land
    // elsewhere, leaving the cross in place and two pieces in all.
    opponent.aiChosenPosition = Cell{5, 5};
    ASSERT_TRUE(driver.waitUntil([&] { return game.turnCount == 2; }));
    EXPECT_EQ((game.grid[{5, 5}]), Slot::Cross);
    EXPECT_EQ(pieceCount(game.grid), 2);
}

TEST_F(GameScreen, RemovingAnotherMatchLetsTheComputerThinkOn) {
    const Game& other = open(GameType::Online, 11);
    const Game& game = open(GameType::Computer, 11);
    tapCell(driver, {5, 5});
    // The computer's pending reply belongs to the match on the screen, so removing a different one
    // must not cancel it.
    scr_remove_game(other.identifier);
    EXPECT_TRUE(driver.waitUntil([&] { return game.turnCount == 2; }));
}

TEST_F(GameScreen, TheComputerOpensANewRoundInTheCentreOnceTheBoardIsClear) {
    const GamePtr match = makeOfflineGame(GameType::Computer, 15);
    match->grid = drawnPosition(15, {4, 6}, {"xxxx"});
    const Game& game = open(match);
    tapCell(driver, {8, 6});
    driver.wait(4);
    driver.tapTag("again");
    // One second is longer than the computer's usual half second, yet it has not moved, because
    // the board is still being cleared.
    driver.wait(1);
    ASSERT_TRUE(board().resetting);
    EXPECT_EQ(pieceCount(game.grid), 0);
    ASSERT_TRUE(driver.waitUntil([&] { return game.turn == Slot::Cross; }));
    // On a board of 15 the columns and rows run from 0 to 14, so 7 is the middle.
    EXPECT_EQ(game.lastPiece, (Cell{7, 7}));
}

TEST_F(GameScreen, AnEndedRoundStartsNoComputerMove) {
    const GamePtr match = makeOfflineGame(GameType::Computer, 11);
    // It is the computer's turn, so only the ended state keeps it from choosing a cell.
    match->turn = Slot::Ring;
    match->state = GameState::End;
    open(match);
    EXPECT_EQ(opponent.aiChosenPosition, std::nullopt);
}

}  // namespace
}  // namespace kestrow::test
