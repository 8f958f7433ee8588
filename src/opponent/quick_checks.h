#pragma once

// The moves that need no search, and the tests on single cells that the search shares with them.

#include <optional>

#include "foundation/grid.h"

namespace kestrow {

inline constexpr Slot computerSlot = Slot::Ring;
inline constexpr Slot userSlot = Slot::Cross;

/// The centre of an empty window, else the first cell in it that gives the computer five, else the
/// first that would give the user five. Cells are tried column after column.
[[nodiscard]] std::optional<Cell> scr_ai_easy_checks(const Grid& grid, const CellRect& window);

/// Whether a piece of `slot` at `cell` would make five or more in a row. `cell` itself isn't read.
[[nodiscard]] bool scr_ai_check_win_basegrid(const Grid& grid, Cell cell, Slot slot);

/// Whether a piece lies in the 5 x 5 block around `cell`.
[[nodiscard]] bool scr_ai_has_adjacent_big(const Grid& grid, Cell cell);
/// Whether a piece lies in the 3 x 3 block around `cell`.
[[nodiscard]] bool scr_ai_has_adjacent_small(const Grid& grid, Cell cell);

}  // namespace kestrow
