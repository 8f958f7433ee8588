#pragma once

// The encoding of a board that the games file and the protocol share: a kind byte, then the cells
// at two bits each or a sequence of moves. Its size is known from elsewhere. The readers throw
// `DecodeError`, and leave the grid as it was, when the bytes end too soon.

#include "foundation/buffer.h"
#include "foundation/grid.h"

namespace kestrow {

/// Reads either kind. Any other kind reads nothing more, changes nothing and gives false.
bool buffer_read_grid(BufferReader& buffer, Grid& grid);

/// The two-bit value 3 names no player, and reads as an empty cell.
void buffer_read_grid_serialized(BufferReader& buffer, Grid& grid);

/// Plays the moves on an empty board. A move off the grid is skipped.
void buffer_read_grid_movesequence(BufferReader& buffer, Grid& grid);

/// Writes the two-bit kind.
void buffer_write_grid(BufferWriter& buffer, const Grid& grid);

}  // namespace kestrow
