/*
 * Plays against the computer through the program's own screens, once as a Linux machine and once
 * as a Windows one. The fixture starts at the main menu; from there a test creates a match, taps a
 * cell and waits until it is no longer the computer's turn. One test plays matches to their end at
 * three levels. The other leaves two matches while the computer still owes a move in both, then
 * reopens them and checks that each gets its own answer.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "board/screen/game_control.h"
#include "foundation/settings.h"
#include "opponent/opponent.h"
#include "support/board_steps.h"
#include "support/match_steps.h"

namespace kestrow::test {
namespace {

int piecesOf(const Game& game, Slot slot) {
    return static_cast<int>(std::count(game.grid.begin(), game.grid.end(), slot));
}

/// Linux runs the built-in search, and Windows the solver.
class ComputerMatch : public testing::TestWithParam<OperatingSystem> {
protected:
    ComputerMatch() : driver(machineWith(GetParam())) { startAtMainMenu(driver); }

    [[nodiscard]] bool awaitComputer(const Game& game) {
        return driver.waitForOutside([&] { return !computerToMove(game); });
    }

    /// The user plays the first free cell of the starting window, column by column.
    void playNaively(const Game& game) {
        // On a board of 11 the middle is cell 5. If the window has no free cell left, value()
        // throws and the test fails.
        const int middle = game.grid.width() / 2;
        std::optional<Cell> free;
        CellRect::around({middle, middle}, 3).forEach([&](Cell cell) {
            if (!free && game.grid[cell] == Slot::None) free = cell;
        });
        tapCell(driver, free.value());
    }

    Driver driver;
};

TEST_P(ComputerMatch, BeatsANaivePlayerAtEveryLevel) {
    for (const auto& [level, gridSize] : {std::pair{Difficulty::Easy, 11},
                                          {Difficulty::Normal, 15},
                                          {Difficulty::Hard, unlimitedSize}}) {
        SCOPED_TRACE(gridSize);
        const GamePtr game = createMatch(driver, GameType::Computer, gridSize, level);
        ASSERT_EQ(game->aiDifficulty, level);
        // `moves` counts full rounds, a cross and a ring each. The equal counts also hold in the
        // last round, so the computer made the final move.
        for (int moves = 1; game->state == GameState::Play; ++moves) {
            playNaively(*game);
            if (moves == 1) {
                EXPECT_EQ(opponent.solver != nullptr, GetParam() == OperatingSystem::Windows);
            }
            ASSERT_TRUE(awaitComputer(*game));
            ASSERT_EQ(piecesOf(*game, Slot::Cross), moves);
            ASSERT_EQ(piecesOf(*game, Slot::Ring), moves);
        }
        EXPECT_EQ(game->player2Wins, 1);
        leaveMatch(driver);
    }
}

TEST_P(ComputerMatch, KeepsItsAnswersApartWhenMatchesAreSwitchedInMidThought) {
    // With menu animations off, a match is left before the computer has answered in it.
    settings.tweenMenuEnabled = false;
    // Three frames bring the menu back without waiting for the computer, so its answer is still
    // due.
    const auto moveAndLeave = [&](Cell cell) {
        tapCell(driver, cell);
        driver.tapTag("back");
        driver.frames(3);
    };
    const GamePtr large = createMatch(driver, GameType::Computer, unlimitedSize, Difficulty::Hard);
    moveAndLeave({34, 34});
    const GamePtr small = createMatch(driver, GameType::Computer, 11, Difficulty::Hard);
    EXPECT_EQ(small->turnCount, 0);
    moveAndLeave({5, 5});
    ASSERT_TRUE(computerToMove(*large) && computerToMove(*small));

    for (const GamePtr& game : {large, small}) {
        // Read before the match is reopened, while the last piece is still the user's.
        const Cell usersMove = game->lastPiece.value();
        openRow(driver, game->identifier);
        ASSERT_TRUE(awaitComputer(*game));
        EXPECT_EQ(game->turnCount, 2);
        EXPECT_EQ(game->grid[usersMove], Slot::Cross);
        // The two moves, {34, 34} and {5, 5}, lie far apart, so an answer meant for the other
        // match would fall outside this square.
        EXPECT_TRUE(CellRect::around(usersMove, 2).contains(game->lastPiece.value()));
        leaveMatch(driver);
    }
}

INSTANTIATE_TEST_SUITE_P(Journey, ComputerMatch,
                         testing::Values(OperatingSystem::Linux, OperatingSystem::Windows));

}  // namespace
}  // namespace kestrow::test
