/*
 * Chooses the computer's move across frames and leaves it in the shared `opponent`. A start first
 * tries the quick checks, which may settle the move at once, and otherwise sets up either the
 * solver's thread or the built-in search. The two functions called between frames each return at
 * once unless their own engine is present, so a caller needn't know which one is at work.
 */
#include "opponent/opponent.h"

#include <algorithm>

#include "foundation/log.h"
#include "foundation/random.h"
#include "opponent/board_text.h"
#include "opponent/quick_checks.h"
#include "platform/host.h"

namespace kestrow {
namespace {

constexpr std::int64_t sliceMicroseconds = 10'000;
/// Cells beyond the shown window that the solver gets to see.
constexpr int solverMargin = 2;

bool hasNativeSolver(const Device& device) {
    return device.system == OperatingSystem::Android || device.system == OperatingSystem::IOS ||
           device.system == OperatingSystem::Windows;
}

void startSolver(int depth, const Grid& grid, const CellRect& window) {
    // Kept for later, because the solver names cells relative to this corner: with the corner at
    // 8, 5 its answer "3:4" means board cell 11, 9.
    opponent.solverWindow = window.widened(solverMargin).clipped(grid.bounds());
    opponent.solver = Ondrik_solve(scr_ai_export_board(grid, opponent.solverWindow), depth);
}

std::optional<Cell> boardCellOf(const SolverEvent& result) {
    const std::optional<Cell> cell = solverResultCell(result.data, opponent.solverWindow);
    if (!cell) {
        log("Dropped the solver's answer \"", result.data, "\", which names no cell of its board");
    }
    return cell;
}

void scr_ai_start_builtin(int depth, const Grid& grid) {
    opponent.search.emplace(grid, depth);
}

void scr_ai_step(Search& search) {
    const auto [cell, value] = search.scoreNext();
    log("AI val at ", cell.x, ", ", cell.y, " was ", value);
    opponent.aiProgress = search.progress();
}

std::optional<Cell> scr_ai_select_move(const Search& search) {
    const std::vector<Cell> cells = search.finalists();
    if (cells.empty()) return std::nullopt;
    // Both bounds can be drawn, hence the minus one.
    return cells[randomInteger(0, static_cast<int>(cells.size()) - 1)];
}

}  // namespace

void scr_ai_init() {
    opponent = {};
}

void scr_ai_start(const Grid& grid, const CellRect& window, Difficulty level) {
    // Goes first, so that an answer still under way for the earlier position can't land in the new
    // one. Dropping a solver joins its thread, which waits for the candidate it is scoring.
    dropComputerMove();
    opponent.aiTime = 0;
    opponent.aiProgress = 0;

    opponent.aiChosenPosition = scr_ai_easy_checks(grid, window);
    if (opponent.aiChosenPosition) return;
    if (hasNativeSolver(host.device)) {
        startSolver(searchDepth(level), grid, window);
    } else {
        scr_ai_start_builtin(searchDepth(level), grid);
    }
}

void runSearchSlice() {
    if (!opponent.search) return;
    Search& search = *opponent.search;
    const std::int64_t start = host.clock->microseconds();
    while (!search.finished()) {
        scr_ai_step(search);
        // The clock is read after a step, so each call scores at least one candidate and may
        // overrun the slice by the length of one step.
        if (host.clock->microseconds() - start > sliceMicroseconds) break;
    }
    if (!search.finished()) return;
    // The search must be read before the reset below, since `search` refers to the object that the
    // reset destroys.
    opponent.aiChosenPosition = scr_ai_select_move(search);
    opponent.search.reset();
}

void takeSolverAnswers() {
    if (!opponent.solver) return;
    for (const SolverEvent& event : opponent.solver->takeEvents()) {
        if (event.type == SolverEvent::progressType) {
            // Progress never moves back while the solver works.
            opponent.aiProgress = std::max(opponent.aiProgress, event.progress);
        } else if (event.type == SolverEvent::resultType) {
            opponent.aiChosenPosition = boardCellOf(event);
            opponent.aiProgress = 0;
            // The events were already moved out of the solver, so the loop can go on after it is
            // destroyed. An answer that names no cell ends the solver too, and leaves no chosen
            // position.
            opponent.solver.reset();
        }
    }
}

void dropComputerMove() {
    opponent.aiChosenPosition.reset();
    opponent.search.reset();
    opponent.solver.reset();
}

}  // namespace kestrow
