/*
 * Scores the computer's candidate moves one by one with alpha-beta on a small copy of the board.
 * The constructor cuts out the area around the pieces and lists the candidates once; the same list
 * serves the levels below. Each scoring step places a piece, values the replies and takes the
 * piece back, so the work board is unchanged between steps. Cells stay in the work board's
 * coordinates until the finalists are handed out.
 */
#include "opponent/search.h"

#include <algorithm>
#include <optional>

#include "opponent/quick_checks.h"

namespace kestrow {
namespace {

/// Cells of the work board beyond the outermost pieces.
constexpr int searchMargin = 4;

constexpr int computerWeight = 1;

/// At an even depth the user is to move in the positions that are valued, which makes the user's
/// threats the more urgent ones.
int userWeight(int depth) {
    // After the computer's candidate, depth 2 adds a user move and a computer move, so the user is
    // next; at depth 1 the computer is.
    return depth % 2 == 0 ? 5 : 1;
}

/// Holds no cell when the grid holds no piece.
CellRect searchedWindow(const Grid& grid) {
    std::optional<CellRect> window;
    grid.bounds().forEach([&](Cell cell) {
        if (grid[cell] == Slot::None) return;
        const CellRect block = CellRect::around(cell, searchMargin);
        // The first piece joins its block with itself, and later ones widen the window. A lone
        // piece at 10, 10 gives columns and rows 6 to 14 before clipping.
        window = window.value_or(block).joined(block);
    });
    return window ? window->clipped(grid.bounds()) : Grid().bounds();
}

Grid cutOut(const Grid& grid, const CellRect& window) {
    Grid part(window.width(), window.height());
    part.bounds().forEach([&](Cell cell) {
        part[cell] = grid[{cell.x + window.x0, cell.y + window.y0}];
    });
    return part;
}

std::vector<Cell> candidatesOf(const Grid& grid) {
    std::vector<Cell> candidates;
    grid.bounds().forEach([&](Cell cell) {
        if (grid[cell] == Slot::None && scr_ai_has_adjacent_big(grid, cell)) {
            candidates.push_back(cell);
        }
    });
    return candidates;
}

}  // namespace

// The members are built in the order of their declaration, and each uses the ones before it. The
// last holds one copy of the candidates for each level, so none at depth 0.
Search::Search(const Grid& grid, int depth)
    : window_(searchedWindow(grid)),
      board_(cutOut(grid, window_), computerWeight, userWeight(depth)),
      aiDepth(depth),
      aiPossibleMoves(candidatesOf(board_.grid())),
      moveOrders_(depth, aiPossibleMoves) {}

double Search::progress() const {
    // Also covers a search without candidates, which would otherwise divide zero by zero.
    if (finished()) return 1;
    return static_cast<double>(aiStepIndex) / static_cast<double>(aiPossibleMoves.size());
}

ScoredCell Search::scoreNext() {
    const Cell cell = aiPossibleMoves.at(aiStepIndex++);
    board_.place(cell, computerSlot);
    // The widest possible bounds make the value exact. Narrower ones could return a mere bound,
    // and ties between candidates would no longer be real.
    const int value = scr_ai_alpha_beta(aiDepth, userSlot, lost, won);
    board_.takeBack(cell);

    if (value > aiStepBestVal) {
        aiStepBestVal = value;
        aiBestMoves.clear();
    }
    // The best value starts at `lost`, so a candidate that loses still equals it and is kept. Even
    // a hopeless position therefore yields a move.
    if (value == aiStepBestVal) aiBestMoves.push_back(cell);
    return {cell, value};
}

std::vector<Cell> Search::finalists() const {
    const auto apart = [&](Cell cell) { return !scr_ai_has_adjacent_small(board_.grid(), cell); };
    std::vector<Cell> cells = aiBestMoves;
    // Without the test, a list in which no cell touches a piece would be emptied.
    if (!std::ranges::all_of(cells, apart)) std::erase_if(cells, apart);
    for (Cell& cell : cells) cell = {cell.x + window_.x0, cell.y + window_.y0};
    return cells;
}

int Search::scr_ai_alpha_beta(int depth, Slot side, int alpha, int beta) {
    if (depth == 0) return board_.value();

    const bool maximizing = side == computerSlot;
    // Each depth has its own list, so the deeper calls can reorder theirs while this loop holds
    // iterators into this one.
    std::vector<Cell>& moves = moveOrders_[depth - 1];
    int best = maximizing ? lost : won;
    auto bestMove = moves.begin();
    for (auto move = moves.begin(); move != moves.end() && alpha < beta; ++move) {
        if (board_.grid()[*move] != Slot::None) continue;
        const int value = valueOfMove(*move, depth, side, alpha, beta);
        if (maximizing ? value <= best : value >= best) continue;
        best = value;
        bestMove = move;
        if (maximizing) {
            alpha = std::max(alpha, best);
        } else {
            beta = std::min(beta, best);
        }
    }
    // Moves the best reply to the front and shifts those before it back by one: a, b, c, d with c
    // best becomes c, a, b, d. The list can't be empty, since a root candidate was placed to get
    // here.
    std::rotate(moves.begin(), bestMove, bestMove + 1);
    return best;
}

int Search::valueOfMove(Cell cell, int depth, Slot side, int alpha, int beta) {
    const bool computer = side == computerSlot;
    // Tested before the piece is placed. The extreme value closes the caller's alpha-beta window,
    // which ends its loop.
    if (board_.scr_ai_check_win(cell, side)) return computer ? won : lost;
    board_.place(cell, side);
    const int value = scr_ai_alpha_beta(depth - 1, computer ? userSlot : computerSlot, alpha, beta);
    board_.takeBack(cell);
    return value;
}

}  // namespace kestrow
