/*
 * Checks the answers that need no search: the centre of an empty window, or the cell that
 * completes or blocks a five. Where neither applies, the result is empty and the choice is left
 * open. The board text is checked too, with one line for each row and a blank for a free cell.
 */
#include "opponent/quick_checks.h"

#include <gtest/gtest.h>

#include "opponent/board_text.h"
#include "support/positions.h"

namespace kestrow::test {
namespace {

TEST(QuickChecks, AnEmptyWindowGivesItsCentre) {
    EXPECT_EQ(scr_ai_easy_checks(Grid(69, 69), {31, 31, 37, 37}), (Cell{34, 34}));
    EXPECT_EQ(scr_ai_easy_checks(Grid(15, 15), {0, 0, 14, 14}), (Cell{7, 7}));
    // Halves are rounded down: columns 1 to 4 give 2, and rows 2 to 9 give 5.
    EXPECT_EQ(scr_ai_easy_checks(Grid(15, 15), {1, 2, 4, 9}), (Cell{2, 5}));
    EXPECT_EQ(scr_ai_easy_checks(Grid(), {0, 0, 6, 6}), std::nullopt);
}

TEST(QuickChecks, WinsBeforeItBlocksAndTakesTheFirstCellByColumns) {
    // In the case named "win first", the block at 4, 0 lies in an earlier column than the win at
    // 9, 3, so the order of the columns alone would give the wrong cell.
    const struct {
        const char* name;
        Grid grid;
        std::optional<Cell> expected;
    } cases[] = {
        {"block at the edge", drawnPosition(11, {0, 3}, {"xxxx"}), Cell{4, 3}},
        {"win first", drawnPosition(11, {0, 0}, {"xxxx", "", "......x.oo", "....xoooo"}),
         Cell{9, 3}},
        {"six counts", drawnPosition(11, {2, 2}, {"ooo.oo"}), Cell{5, 2}},
        {"column", drawnPosition(11, {4, 1}, {"x", "x", "x", "x"}), Cell{4, 0}},
        {"down-right", drawnPosition(11, {0, 0}, {"o", ".o", "", "...o", "....o"}), Cell{2, 2}},
        {"down-left", drawnPosition(11, {3, 3}, {"...x", "..x", ".x", "x"}), Cell{2, 7}},
        {"three is not enough", drawnPosition(11, {3, 3}, {"xxx", "ooo"}), std::nullopt},
        {"both ends taken", drawnPosition(11, {3, 3}, {"oxxxxo"}), std::nullopt},
    };
    for (const auto& [name, grid, expected] : cases) {
        EXPECT_EQ(scr_ai_easy_checks(grid, grid.bounds()), expected) << name;
    }
}

TEST(BoardText, HoldsExactlyTheWindowsColumnsAndRows) {
    const Grid grid = drawnPosition(11, {0, 1}, {"x..o", "", ".ox"});
    EXPECT_EQ(scr_ai_export_board(grid, {0, 1, 4, 3}), "x  o \n     \n ox  ");
    // The window is cut to the board, here to columns 0 and 1 and rows 0 to 3.
    EXPECT_EQ(scr_ai_export_board(grid, {-2, -2, 1, 3}), "  \nx \n  \n o");
    EXPECT_EQ(importBoard(scr_ai_export_board(grid, {-5, -5, 20, 20})), grid);
}

}  // namespace
}  // namespace kestrow::test
