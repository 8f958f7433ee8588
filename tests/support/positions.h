#pragma once

// Boards for tests and benchmarks.

#include <initializer_list>
#include <string_view>

#include "foundation/grid.h"

namespace kestrow::test {

/// A square board with the rows drawn on it from `topLeft`: "x" is player 1 and "o" player 2.
[[nodiscard]] Grid drawnPosition(int size, Cell topLeft,
                                 std::initializer_list<std::string_view> rows);

/// A square board on which the players have taken turns from `first` on, each piece within `reach`
/// cells of an earlier one, and neither can make five with one move. It holds fewer pieces when no
/// more fit. The same arguments always give the same board.
[[nodiscard]] Grid quietPosition(int size, Cell first, int pieces, int reach, unsigned seed);

}  // namespace kestrow::test
