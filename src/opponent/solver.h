#pragma once

// The native solver: the same quick checks and search, run on a thread of their own.

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "foundation/grid.h"

namespace kestrow {

struct SolverEvent {
    static constexpr std::string_view resultType = "ondrik_result";
    static constexpr std::string_view progressType = "ondrik_progress";

    std::string_view type;
    std::string data;     ///< Of a result: "column:row" on the board that the solver was given.
    double progress = 0;  ///< Of a progress event: from 0 to 1.
};

/// The solver at work on one board. It answers with progress events and then one result, unless the
/// board is full. Destroying it stops the work after the candidate at hand and drops the answers.
class Solver {
public:
    /// `seed` decides among equally good moves.
    Solver(Grid grid, int depth, std::uint32_t seed);

    /// The events since the last call, oldest first.
    [[nodiscard]] std::vector<SolverEvent> takeEvents();

private:
    void solve(const std::stop_token& stop, const Grid& grid, int depth, std::uint32_t seed);
    void post(SolverEvent event);
    void postResult(Cell cell);

    std::mutex mutex_;
    std::vector<SolverEvent> events_;
    std::jthread worker_;  // Last, so that it ends before what it uses.
};

/// The board cell that a result's `data` names, for a solver that was given `window` of the board;
/// nothing unless it is two whole numbers that name a cell of that window.
[[nodiscard]] std::optional<Cell> solverResultCell(std::string_view data, const CellRect& window);

/// Starts choosing the move of "o" on a board from `scr_ai_export_board`, and returns at once.
[[nodiscard]] std::unique_ptr<Solver> Ondrik_solve(std::string_view board, int depth);

}  // namespace kestrow
