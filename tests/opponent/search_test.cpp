/*
 * Checks the search for the computer's move, which plays the rings against the user's crosses.
 * Some positions have values worked out by hand; others are scored by PlainSearch as well, and
 * both searches must agree at depths 0, 1 and 2. A search first scores its candidates through
 * scoreAll, and only then are its finalists read, the cells among which the move is chosen.
 */
#include "opponent/search.h"

#include <gmock/gmock.h>

#include "opponent/line_value.h"
#include "support/plain_search.h"
#include "support/positions.h"

namespace kestrow {

// GoogleTest finds this by argument-dependent lookup, so it has to stand in ScoredCell's own
// namespace and not in the inner ones below.
static void PrintTo(const ScoredCell& score, std::ostream* out) {
    *out << score.cell.x << "," << score.cell.y << "=" << score.value;
}

namespace test {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::Field;

std::vector<ScoredCell> scoresOf(const Grid& grid, int depth) {
    Search search(grid, depth);
    return scoreAll(search);
}

std::vector<Cell> finalistsOf(const Grid& grid, int depth) {
    Search search(grid, depth);
    scoreAll(search);
    return search.finalists();
}

void expectPlainValues(const Grid& grid) {
    for (const int depth : {0, 1, 2}) {
        PlainSearch plain(grid, depth);
        // The vectors are compared whole, so the cells and their order have to agree as well as
        // the values.
        EXPECT_EQ(scoresOf(grid, depth), scoreAll(plain)) << "depth " << depth;
    }
}

TEST(LineValue, DependsOnAGroupsSizeAndOnBothItsEnds) {
    const std::pair<std::string_view, int> cases[] = {
        {".oo..", 0},         {".ooo..", 200},      {"ooo..", 3},
        {"xooo..", 3},        {".ooox", 3},         {".oo.ox", 200},
        {".ooo.x", 200},      {"xooox", 0},         {".ooo", 3},
        {".ooo.", 3},         {"xooo", 0},          {".oooo..", 2000},
        {"xoooo..", 200},     {".oooox", 200},      {"xoooox", 0},
        {".oooo", 200},       {"oooo", 0},          {".oo.oo..", 2000},
        {".oo..oo..", 0},     {"xooo.oox", 200000}, {".ooo..ooo..ooooo", 200000},
        {".ooo..oooox", 400},
    };
    for (const auto& [row, value] : cases) {
        // The line is as long as the text though the grid has 20 columns, so the text's end acts
        // as the board's edge: ".ooo." gives 3, and one more free cell makes it 200.
        const GridLine line{{0, 0}, {1, 0}, static_cast<int>(row.size())};
        EXPECT_EQ(scr_ai_get_row_value(drawnPosition(20, {0, 0}, {row}), Slot::Ring, line), value)
            << row;
    }
}

TEST(Search, TriesTheCellsNearAPieceByColumnsAndPrefersThoseNextToIt) {
    const Grid middle = drawnPosition(69, {34, 34}, {"x"});
    const auto scores = scoresOf(middle, 0);
    ASSERT_EQ(scores.size(), 24U);
    // Scores number the cells from a corner of the search's own, by which the piece is at 4, 4.
    // Finalists come back as cells of the board.
    EXPECT_EQ(scores[0].cell, (Cell{2, 2}));
    EXPECT_EQ(scores[1].cell, (Cell{2, 3}));
    EXPECT_EQ(scores[23].cell, (Cell{6, 6}));

    EXPECT_THAT(finalistsOf(drawnPosition(69, {68, 68}, {"x"}), 2),
                ElementsAre(Cell{67, 67}, Cell{67, 68}, Cell{68, 67}));
}

TEST(Search, WeighsTheUsersThreatsFivefoldAtEvenDepths) {
    const Cell aside{2, 2};
    // The open row of three is worth 200, taken five times while the user is next to move. At
    // depth 1 the user has already replied and made an open four, whose 2000 counts once.
    EXPECT_THAT(scoresOf(drawnPosition(15, {5, 5}, {"xxx"}), 0),
                Contains(ScoredCell{aside, -1000}));
    EXPECT_THAT(scoresOf(drawnPosition(15, {5, 5}, {"ooo"}), 0), Contains(ScoredCell{aside, 200}));
    EXPECT_THAT(scoresOf(drawnPosition(15, {5, 5}, {"xxx"}), 1),
                Contains(ScoredCell{aside, -2000}));
}

TEST(Search, SeesForcedWinsAndLosses) {
    EXPECT_THAT(finalistsOf(drawnPosition(15, {5, 5}, {"ooo", "x.x"}), 2),
                ElementsAre(Cell{4, 5}, Cell{8, 5}));

    // Both ends of the four are free and a ring can close only one, so each candidate loses.
    const Grid hopeless = drawnPosition(15, {5, 5}, {"xxxx"});
    EXPECT_THAT(scoresOf(hopeless, 2), Each(Field(&ScoredCell::value, Search::lost)));
    // The row of four and its border fill 6 by 3 cells; less the four pieces, 14 are left.
    EXPECT_EQ(finalistsOf(hopeless, 2).size(), 14U);  // It still plays, next to a piece.
}

TEST(Search, HasNothingToChooseOnAnEmptyOrAFullBoard) {
    Grid grid(3, 3);
    EXPECT_TRUE(finalistsOf(grid, 2).empty());
    grid.fill(Slot::Cross);
    EXPECT_TRUE(finalistsOf(grid, 2).empty());
}

TEST(Search, GivesThePlainValuesWhenFivesAreNear) {
    expectPlainValues(drawnPosition(11, {4, 4}, {"ooo", "x.x"}));
    expectPlainValues(drawnPosition(11, {3, 0}, {"xxxx", ".oo"}));
    expectPlainValues(drawnPosition(11, {0, 9}, {"xxxx", "oooo"}));
    expectPlainValues(drawnPosition(11, {7, 0}, {"...x", "o.x", "ox", "o..o"}));
    expectPlainValues(drawnPosition(11, {0, 0}, {"xx.xx.x", "oo.o"}));
}

TEST(Search, GivesThePlainValuesAtEdgesAndCorners) {
    unsigned seed = 0;
    for (const Cell first : {Cell{0, 0}, Cell{68, 0}, Cell{0, 68}, Cell{68, 68}, Cell{30, 0},
                             Cell{68, 30}, Cell{34, 34}}) {
        // The trace also raises the seed, so it has to come before the position is made; the seven
        // positions get seeds 1 to 7.
        SCOPED_TRACE(++seed);
        expectPlainValues(quietPosition(69, first, 9, 1, seed));
    }
}

TEST(Search, GivesThePlainValuesAsABoardFillsUp) {
    for (const int pieces : {71, 91, 105}) {
        SCOPED_TRACE(pieces);
        expectPlainValues(quietPosition(11, {5, 5}, pieces, 2, pieces));
    }

    // With the last cells, one side or the other runs out of moves inside the search.
    Grid grid(11, 11);
    // Pieces go in pairs along rows and diagonals and alternate down columns, so no line has more
    // than two alike in a row and no five decides the values.
    grid.bounds().forEach(
        [&](Cell cell) { grid[cell] = (cell.x / 2 + cell.y) % 2 == 0 ? Slot::Cross : Slot::Ring; });
    for (const Cell cell : {Cell{0, 0}, Cell{5, 4}, Cell{6, 4}, Cell{10, 7}}) {
        // Cells freed in earlier passes stay free, so the searches see one to four free cells.
        grid[cell] = Slot::None;
        expectPlainValues(grid);
    }
}

}  // namespace
}  // namespace test
}  // namespace kestrow
