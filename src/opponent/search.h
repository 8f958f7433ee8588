#pragma once

#include <limits>
#include <vector>

#include "foundation/grid.h"
#include "opponent/work_board.h"

namespace kestrow {

/// A candidate, as a cell of the work board, and what it is worth to the computer.
struct ScoredCell {
    Cell cell;
    int value = 0;

    bool operator==(const ScoredCell&) const = default;
};

/// An alpha-beta search for the computer's move, taken one candidate at a time. The candidates are
/// the empty cells within two of a piece, column after column. It works on its own copy of the area
/// around the pieces and touches nothing shared, so any thread may run one.
class Search {
public:
    static constexpr int lost = std::numeric_limits<int>::min();
    static constexpr int won = std::numeric_limits<int>::max();

    /// `depth` is the number of moves to look beyond each candidate.
    Search(const Grid& grid, int depth);

    [[nodiscard]] bool finished() const { return aiStepIndex == aiPossibleMoves.size(); }
    /// The share of the candidates that are scored.
    [[nodiscard]] double progress() const;

    /// Finds the exact value of the next candidate. The search must not be finished.
    ScoredCell scoreNext();

    /// The board cells to draw the move from: the best candidates so far, and of those only the
    /// ones next to a piece if there are any. Empty when there was no candidate.
    [[nodiscard]] std::vector<Cell> finalists() const;

private:
    [[nodiscard]] int scr_ai_alpha_beta(int depth, Slot side, int alpha, int beta);
    [[nodiscard]] int valueOfMove(Cell cell, int depth, Slot side, int alpha, int beta);

    CellRect window_;  ///< The part of the board that the work board covers.
    WorkBoard board_;
    int aiDepth;
    std::vector<Cell> aiPossibleMoves;
    std::size_t aiStepIndex = 0;
    int aiStepBestVal = lost;
    std::vector<Cell> aiBestMoves;
    /// For each level below the root the candidates, those that were best most recently first. The
    /// order changes no value, but a good answer to one move refutes most others at the first try.
    std::vector<std::vector<Cell>> moveOrders_;
};

}  // namespace kestrow
