/*
 * Plays one local match through its whole life, for three board sizes with animations on and off.
 * A first run wins a round, starts a second and leaves; after a quit, a second run must find the
 * match in the main menu with its score, pieces and turn intact. Removing it must then leave the
 * list, the store and the saved file empty.
 */
#include <gmock/gmock.h>

#include "board/game_store.h"
#include "board/screen/game_control.h"
#include "foundation/settings.h"
#include "screens/main_menu/main_menu.h"
#include "support/board_steps.h"
#include "support/match_steps.h"
#include "support/screen_steps.h"

namespace kestrow::test {
namespace {

/// The board size, and whether animations are on.
using LocalMatch = testing::TestWithParam<std::tuple<int, bool>>;

TEST_P(LocalMatch, IsPlayedLeftFoundAgainAndRemoved) {
    const auto [gridSize, animated] = GetParam();
    Driver driver;
    startAtMainMenu(driver);
    settings.tweenEnabled = settings.tweenMenuEnabled = animated;
    // Written to disk because the second start has to read the same choice back.
    ASSERT_TRUE(scr_save_save());

    const GamePtr game = createMatch(driver, GameType::Local, gridSize);
    ASSERT_EQ(game->gridSize, gridSize);
    EXPECT_FALSE(isOpen<oMenuMain>());
    // Taken from the grid, since `gridSize` may be `unlimitedSize`. A width of 11 gives 5, so the
    // round is played from {3, 5}.
    const int middle = game->grid.width() / 2;
    playWinningRound(driver, {middle - 2, middle});
    EXPECT_EQ(game->player1Wins, 1);
    EXPECT_FALSE(shows("Play again?"));
    driver.wait(4);
    EXPECT_TRUE(shows("Play again?"));

    driver.tapTag("again");
    ASSERT_TRUE(driver.waitUntil([] { return !boardView().resetting; }));
    tapCell(driver, {middle, middle - 1});
    Grid secondRound(game->grid.width(), game->grid.height());
    secondRound[{middle, middle - 1}] = Slot::Ring;
    EXPECT_EQ(game->grid, secondRound);
    leaveMatch(driver);
    EXPECT_FALSE(boardView().enabled);

    driver.quit();
    startAtMainMenu(driver);
    ASSERT_EQ(settings.tweenEnabled, animated);
    openRow(driver, game->identifier);
    const GamePtr loaded = gameScreen().activeGame;
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(boardView().cells.pieceTypeGrid, secondRound);
    EXPECT_EQ(loaded->player1Wins, 1);
    EXPECT_EQ(loaded->roundCount, 1);
    tapCell(driver, {middle, middle});
    // Ring made the one move before the quit, so a Cross here shows that the turn was stored too.
    EXPECT_EQ((loaded->grid[{middle, middle}]), Slot::Cross);

    choose(driver, "more");
    choose(driver, "remove_game");
    choose(driver, "confirm");
    driver.wait(1);
    ASSERT_TRUE(isOpen<oMenuMain>());
    EXPECT_TRUE(instance_find<oMenuMain>()->list.rows().empty());
    EXPECT_TRUE(gameStore.activeGames.empty());
    EXPECT_EQ(driver.readSaved("games.json"), "[]");
}

INSTANTIATE_TEST_SUITE_P(Journey, LocalMatch,
                         testing::Combine(testing::Values(11, 15, unlimitedSize), testing::Bool()));

}  // namespace
}  // namespace kestrow::test
