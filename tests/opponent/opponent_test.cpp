/*
 * Plays whole turns of the computer opponent through its shared global state. A turn begins with
 * scr_ai_start, goes on in slices and solver answers until neither a search nor a solver is left,
 * and ends with a cell in aiChosenPosition or with none. The fixture resets that state before and
 * after each of its tests. The parameterised suite repeats its tests for four operating systems,
 * of which Linux alone is expected to use the search that logs its candidates.
 */
#include "opponent/opponent.h"

#include <gmock/gmock.h>

#include <set>
#include <thread>

#include "foundation/random.h"
#include "support/positions.h"
#include "support/test_host.h"

namespace kestrow::test {
namespace {

using testing::AnyOf;
using testing::Optional;

class OpponentTest : public testing::Test {
protected:
    OpponentTest() {
        // Members are built before this body runs and destroyed after the destructor's, so machine
        // is in place at both resets.
        scr_ai_init();
        seedRandom(1);
    }
    ~OpponentTest() override { scr_ai_init(); }

    /// Gives the opponent its turns until it has stopped thinking.
    static std::optional<Cell> awaitChoice() {
        // A turn can end without a choice, so the loop waits for the work to end and not for an
        // answer.
        while (opponent.search || opponent.solver) {
            runSearchSlice();
            takeSolverAnswers();
            std::this_thread::yield();
        }
        return opponent.aiChosenPosition;
    }

    TestHost machine;
    // The piece is the centre of middle, whose corners both belong to it. Of its 7 by 7 cells, the
    // 24 free ones within two steps of the piece are the candidates.
    const Grid onePiece = drawnPosition(69, {34, 34}, {"x"});
    const CellRect middle{31, 31, 37, 37};
};

TEST_F(OpponentTest, ASliceStartsNoCandidateAfterTenMillisecondsButAlwaysOne) {
    scr_ai_start(onePiece, middle, Difficulty::Easy);
    machine.clock.perReading = 2000;
    runSearchSlice();
    EXPECT_DOUBLE_EQ(opponent.aiProgress, 6.0 / 24);
    EXPECT_EQ(machine.desktop.logged("AI val at "), 6);
    EXPECT_EQ(machine.desktop.logged("AI val at 2, 3 was 0"), 1);

    // One reading now uses up more than the whole slice, yet the progress still goes from 6 to 7
    // of 24. Without that one candidate a slow machine would never finish its turn.
    machine.clock.perReading = 50'000;
    runSearchSlice();
    EXPECT_DOUBLE_EQ(opponent.aiProgress, 7.0 / 24);
    EXPECT_FALSE(opponent.aiChosenPosition);

    EXPECT_TRUE(awaitChoice());
    EXPECT_EQ(opponent.aiProgress, 1);
}

TEST_F(OpponentTest, AQuickCheckAnswersAtOnceAndRestartsTheTurn) {
    opponent.aiTime = 3;
    opponent.aiProgress = 1;
    // The pieces lie at columns 31 to 35, so 36, 33 is the one cell that stops a five. It is
    // chosen before any slice is run.
    scr_ai_start(drawnPosition(69, {31, 33}, {"oxxxx"}), middle, Difficulty::Hard);
    EXPECT_EQ(opponent.aiChosenPosition, (Cell{36, 33}));
    EXPECT_EQ(opponent.aiTime, 0);
    EXPECT_EQ(opponent.aiProgress, 0);
}

TEST(Difficulty, AnUnknownLevelPlaysAsNormalUnderAPlainName) {
    const auto unknown = static_cast<Difficulty>(7);
    EXPECT_EQ(searchDepth(unknown), 1);
    EXPECT_EQ(scr_ai_get_name(unknown), "Ondrik (unknown)");
}

TEST(Solver, ReportsRisingProgressAndThenOneResult) {
    const auto solver = Ondrik_solve("      \n      \nxooo  \n      ", 0);
    std::vector<SolverEvent> events;
    while (events.empty() || events.back().type != "ondrik_result") {
        std::ranges::move(solver->takeEvents(), std::back_inserter(events));
    }
    EXPECT_THAT(events.back().data, testing::MatchesRegex("[0-5]:[0-3]"));
    events.pop_back();
    ASSERT_EQ(events.size(), 20U);
    EXPECT_EQ(events.front().type, "ondrik_progress");
    EXPECT_TRUE(std::ranges::is_sorted(events, {}, &SolverEvent::progress));
    EXPECT_EQ(events.back().progress, 1);
}

TEST(Solver, AnAnswerNamesACellOfItsBoardByTwoWholeNumbersOrNothing) {
    const CellRect window{29, 30, 35, 36};
    EXPECT_EQ(solverResultCell("3:5", window), (Cell{32, 35}));
    EXPECT_EQ(solverResultCell("6:6", window), (Cell{35, 36}));
    // Adding the window's corner to 2147483647 would overflow an int, so the range, here 0 to 6,
    // has to be checked first.
    for (const char* answer : {"3", "3:5:1", "7:0", "0:7", "-1:0", "2147483647:5", "5:-2147483648",
                               ":5", "3:", "", " 3:5", "3.0:5", "+3:5"}) {
        EXPECT_EQ(solverResultCell(answer, window), std::nullopt) << answer;
    }
}

class OpponentOnDevice : public OpponentTest, public testing::WithParamInterface<OperatingSystem> {
protected:
    OpponentOnDevice() { host.device.system = GetParam(); }
};

INSTANTIATE_TEST_SUITE_P(, OpponentOnDevice,
                         testing::Values(OperatingSystem::Linux, OperatingSystem::Android,
                                         OperatingSystem::IOS, OperatingSystem::Windows));

TEST_P(OpponentOnDevice, AnswersInBoardCellsByTheWayOfItsDevice) {
    scr_ai_start(drawnPosition(69, {33, 40}, {"ooo", "x.x"}), {31, 31, 37, 43}, Difficulty::Hard);
    EXPECT_THAT(awaitChoice(), Optional(AnyOf(Cell{32, 40}, Cell{36, 40})));
    const bool builtIn = machine.desktop.logged("AI val at ") > 0;
    EXPECT_EQ(builtIn, GetParam() == OperatingSystem::Linux);
}

TEST_P(OpponentOnDevice, DrawsFromAllEquallyGoodCellsNextToAPiece) {
    std::set<std::pair<int, int>> chosen;
    // With even draws, a hundred moves would miss one of the eight neighbours in about one run of
    // 80,000.
    for (int move = 0; move < 100; ++move) {
        scr_ai_start(onePiece, middle, Difficulty::Easy);
        const Cell cell = awaitChoice().value();
        EXPECT_TRUE(CellRect::around({34, 34}, 1).contains(cell));
        chosen.emplace(cell.x, cell.y);
    }
    EXPECT_EQ(chosen.size(), 8U);
}

TEST_P(OpponentOnDevice, NeverAnswersForAnEarlierPosition) {
    const Grid crowded = quietPosition(69, {34, 34}, 61, 2, 1);
    const Grid corner = drawnPosition(11, {0, 0}, {"x"});

    opponent.aiChosenPosition = Cell{9, 9};
    scr_ai_start(crowded, crowded.bounds(), Difficulty::Hard);
    EXPECT_FALSE(opponent.aiChosenPosition);
    scr_ai_start(corner, corner.bounds(), Difficulty::Easy);
    EXPECT_THAT(awaitChoice(), Optional(AnyOf(Cell{0, 1}, Cell{1, 0}, Cell{1, 1})));

    // Either call has to drop the search or solver under way, or awaitChoice would wait for its
    // answer and return it.
    for (const auto forget : {dropComputerMove, scr_ai_init}) {
        scr_ai_start(crowded, crowded.bounds(), Difficulty::Hard);
        forget();
        EXPECT_FALSE(awaitChoice());
    }
}

TEST_F(OpponentTest, AFullBoardChoosesNothing) {
    const Grid full = drawnPosition(2, {0, 0}, {"xo", "ox"});
    scr_ai_start(full, full.bounds(), Difficulty::Hard);
    EXPECT_FALSE(awaitChoice());
}

}  // namespace
}  // namespace kestrow::test
