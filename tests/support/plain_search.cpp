/*
 * Scores moves for Ring with a plain alpha-beta search. The constructor copies the part of the
 * grid around the pieces and fixes the list of candidate cells; each `scoreNext` then tries one of
 * them. `value_` is the running sum of the scores of all rows, columns and diagonals, and `set`
 * keeps it right as pieces come and go, so a leaf of the search just reads it.
 */
#include "support/plain_search.h"

#include <algorithm>

namespace kestrow::test {

// The box starts inside out, so the first piece joined to it sets every side.
PlainSearch::PlainSearch(const Grid& grid, int depth) : depth_(depth) {
    CellRect box{grid.width(), grid.height(), -1, -1};
    grid.bounds().forEach([&](Cell cell) {
        if (grid[cell] != Slot::None) box = box.joined(CellRect::around(cell, 0));
    });
    // A five through a piece reaches at most 4 cells beyond it.
    box = box.widened(4).clipped(grid.bounds());

    board_ = Grid(box.width(), box.height());
    // Candidates are the empty cells within 2 of a piece, stored relative to the box's corner.
    box.forEach([&](Cell cell) {
        const Cell inside{cell.x - box.x0, cell.y - box.y0};
        board_[inside] = grid[cell];
        bool nearPiece = false;
        CellRect::around(cell, 2).clipped(grid.bounds()).forEach([&](Cell other) {
            if (grid[other] != Slot::None) nearPiece = true;
        });
        if (grid[cell] == Slot::None && nearPiece) candidates_.push_back(inside);
    });

    rows_.resize(box.height());
    columns_.resize(box.width());
    downRight_.resize(box.width() + box.height() - 1);
    downLeft_.resize(box.width() + box.height() - 1);
    // Lines are visited once for each of their cells, but repeats add nothing to `value_`, since
    // `updateLines` adds only the change.
    board_.bounds().forEach([&](Cell cell) { updateLines(cell); });
}

// Call only while `finished` is false. Each move gets the full window, so its value doesn't depend
// on the moves scored before.
ScoredCell PlainSearch::scoreNext() {
    const Cell cell = candidates_[next_++];
    set(cell, Slot::Ring);
    const int value = alphaBeta(depth_, Slot::Cross, Search::lost, Search::won);
    set(cell, Slot::None);
    return {cell, value};
}

// Scans a line for runs of `own`. `row` counts the run's pieces, `gaps` the empty cells since it
// began, and `closed` tells whether an edge or an opposing piece lies right before it. Three
// pieces with an empty cell before and two after give 200; starting at the edge, they give 3.
int PlainSearch::patternValue(Slot own, Cell start, Cell step, int length) const {
    int sum = 0;
    int row = 0;
    int gaps = 0;
    bool closed = true;
    for (int i = 0; i < length; ++i) {
        const Slot slot = board_[{start.x + i * step.x, start.y + i * step.y}];
        if (slot == own) {
            if (++row == 5) return 200000;
        } else if (slot != Slot::None) {
            if (row == 3 && !closed) sum += gaps > 0 ? 200 : 3;
            if (row == 4 && !closed) sum += 200;
            row = gaps = 0;
            closed = true;
        } else if (row == 0) {
            closed = false;
        } else if (++gaps == 2) {
            if (row == 3) sum += closed ? 3 : 200;
            if (row == 4) sum += closed ? 200 : 2000;
            row = gaps = 0;
            closed = false;
        }
    }
    if (row == 3 && !closed) sum += 3;
    if (row == 4 && !closed) sum += 200;
    return sum;
}

// Positive values favour Ring. Cross weighs five times as much at an even depth, where Cross is
// next to move at the leaves: with depth 2 the moves are Ring, Cross, Ring.
int PlainSearch::lineValue(Cell start, Cell step, int length) const {
    return patternValue(Slot::Ring, start, step, length) -
           patternValue(Slot::Cross, start, step, length) * (depth_ % 2 == 0 ? 5 : 1);
}

void PlainSearch::updateLines(Cell cell) {
    const auto store = [&](int& stored, int value) {
        value_ += value - stored;
        stored = value;
    };
    const auto [x, y] = cell;
    const int w = board_.width();
    const int h = board_.height();
    store(rows_[y], lineValue({0, y}, {1, 0}, w));
    store(columns_[x], lineValue({x, 0}, {0, 1}, h));

    // Goes back to the diagonal's first cell: (5, 2) starts at (3, 0), and (2, 5) at (0, 3).
    const Cell upLeft = y <= x ? Cell{x - y, 0} : Cell{0, y - x};
    store(downRight_[x - y + h - 1],
          lineValue(upLeft, {1, 1}, std::min(w - upLeft.x, h - upLeft.y)));

    // On a board 15 wide, (12, 5) has 2 cells to its right, so its diagonal starts at (14, 3); x +
    // y is 17 for both.
    const int right = w - x - 1;
    const Cell upRight = y <= right ? Cell{x + y, 0} : Cell{w - 1, y - right};
    store(downLeft_[x + y], lineValue(upRight, {-1, 1}, std::min(upRight.x + 1, h - upRight.y)));
}

// The board must change first, because the lines are scored from it. Setting the cell back to None
// restores `value_` exactly.
void PlainSearch::set(Cell cell, Slot slot) {
    board_[cell] = slot;
    updateLines(cell);
}

// Counts `cell` without reading it, so this can be asked before the piece is placed. More than
// five also count.
bool PlainSearch::makesFive(Cell cell, Slot slot) const {
    for (const Cell step : {Cell{1, 0}, Cell{0, 1}, Cell{1, 1}, Cell{-1, 1}}) {
        int count = 1;
        for (const int way : {1, -1}) {
            Cell at{cell.x + way * step.x, cell.y + way * step.y};
            while (board_.contains(at) && board_[at] == slot) {
                ++count;
                at = {at.x + way * step.x, at.y + way * step.y};
            }
        }
        if (count >= 5) return true;
    }
    return false;
}

int PlainSearch::alphaBeta(int depth, Slot side, int alpha, int beta) {
    if (depth == 0) return value_;
    const bool computer = side == Slot::Ring;
    int value = computer ? Search::lost : Search::won;
    for (const Cell cell : candidates_) {
        if (board_[cell] != Slot::None) continue;
        if (makesFive(cell, side)) return computer ? Search::won : Search::lost;
        set(cell, side);
        const int reply = alphaBeta(depth - 1, computer ? Slot::Cross : Slot::Ring, alpha, beta);
        set(cell, Slot::None);
        if (computer) {
            value = std::max(value, reply);
            alpha = std::max(alpha, value);
        } else {
            value = std::min(value, reply);
            beta = std::min(beta, value);
        }
        // The other side already has a choice at least as good, so the remaining moves can't
        // change the result.
        if (alpha >= beta) break;
    }
    return value;
}

}  // namespace kestrow::test
