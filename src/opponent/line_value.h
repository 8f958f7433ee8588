#pragma once

#include "foundation/grid.h"

namespace kestrow {

/// `length` cells of a grid, from `start` in steps of `step`.
struct GridLine {
    Cell start;
    Cell step;
    int length = 0;
};

/// What the groups of three, four and five pieces along a line are worth to their owner. A group
/// may hold one empty cell, and is worth more the more room it has at its ends.
[[nodiscard]] int scr_ai_get_row_value(const Grid& grid, Slot own, const GridLine& line);

}  // namespace kestrow
