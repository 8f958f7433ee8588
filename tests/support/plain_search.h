#pragma once

#include <vector>

#include "foundation/grid.h"
#include "opponent/search.h"

namespace kestrow::test {

/// The computer's search with no reordering and no caching, and sharing no logic with `Search`: the
/// reference for its values and the baseline for its speed. The grid must hold a piece.
class PlainSearch {
public:
    PlainSearch(const Grid& grid, int depth);

    [[nodiscard]] bool finished() const { return next_ == candidates_.size(); }
    ScoredCell scoreNext();

private:
    [[nodiscard]] int patternValue(Slot own, Cell start, Cell step, int length) const;
    [[nodiscard]] int lineValue(Cell start, Cell step, int length) const;
    void updateLines(Cell cell);
    void set(Cell cell, Slot slot);
    [[nodiscard]] bool makesFive(Cell cell, Slot slot) const;
    [[nodiscard]] int alphaBeta(int depth, Slot side, int alpha, int beta);

    Grid board_;
    int depth_;
    std::vector<Cell> candidates_;
    std::size_t next_ = 0;
    int value_ = 0;
    std::vector<int> rows_;
    std::vector<int> columns_;
    std::vector<int> downRight_;
    std::vector<int> downLeft_;
};

/// Runs a `Search` or a `PlainSearch` to its end.
template <class AnySearch>
std::vector<ScoredCell> scoreAll(AnySearch& search) {
    std::vector<ScoredCell> scores;
    while (!search.finished()) scores.push_back(search.scoreNext());
    return scores;
}

}  // namespace kestrow::test
