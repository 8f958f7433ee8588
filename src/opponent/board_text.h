#pragma once

// The form in which the native solver is given a board: a line for each row, with " " for an empty
// cell, "x" for the user and "o" for the computer.

#include <string>
#include <string_view>

#include "foundation/grid.h"

namespace kestrow {

/// The part of `window` that lies on the grid. No line break follows the last row.
[[nodiscard]] std::string scr_ai_export_board(const Grid& grid, const CellRect& window);

/// The grid is as wide as the longest line. Any other character reads as an empty cell.
[[nodiscard]] Grid importBoard(std::string_view text);

}  // namespace kestrow
