/*
 * Packs a board into bytes and reads it back in one of two forms, chosen by the leading kind byte.
 * The grid passed to a reader must already have its final size, since the size decides how many
 * bytes are taken and which moves fit.
 */
#include "foundation/grid_blob.h"

namespace kestrow {

namespace {

enum class Kind : std::uint8_t { Serialized = 0, MoveSequence = 1 };

constexpr std::size_t cellsPerByte = 4;

// Rounds up to whole bytes: 225 cells take 57.
std::size_t packedSize(const Grid& grid) {
    return (static_cast<std::size_t>(grid.width()) * grid.height() + cellsPerByte - 1) /
           cellsPerByte;
}

// The first cell of a byte takes its lowest bits, so cell 5 is in byte 1, shifted by 2.
std::size_t shiftOf(std::size_t cellIndex) {
    return 2 * (cellIndex % cellsPerByte);
}

}  // namespace

bool buffer_read_grid(BufferReader& buffer, Grid& grid) {
    switch (static_cast<Kind>(buffer.u8())) {
        case Kind::Serialized: buffer_read_grid_serialized(buffer, grid); return true;
        case Kind::MoveSequence: buffer_read_grid_movesequence(buffer, grid); return true;
    }
    return false;
}

void buffer_read_grid_serialized(BufferReader& buffer, Grid& grid) {
    // Taken in one piece before any cell is set, so a short buffer throws with the grid untouched.
    const ByteView packed = buffer.bytes(packedSize(grid));
    std::size_t index = 0;
    grid.bounds().forEach([&](Cell cell) {
        const int value = packed[index / cellsPerByte] >> shiftOf(index) & 3;
        grid[cell] = value == 3 ? Slot::None : static_cast<Slot>(value);
        ++index;
    });
}

void buffer_read_grid_movesequence(BufferReader& buffer, Grid& grid) {
    Grid played(grid.width(), grid.height());
    const int count = buffer.u16();
    for (int move = 0; move < count; ++move) {
        const std::int8_t x = buffer.s8();
        // It still uses up a move number, so the turn passes to the other player.
        if (x < 0) continue;  // A pass, which has no row.
        const Cell cell{x, buffer.s8()};
        if (played.contains(cell)) played[cell] = move % 2 == 0 ? Slot::Cross : Slot::Ring;
    }
    grid = std::move(played);
}

void buffer_write_grid(BufferWriter& buffer, const Grid& grid) {
    Bytes packed(packedSize(grid));
    std::size_t index = 0;
    // Iteration runs column by column, the same order in which the reader visits the cells.
    for (const Slot slot : grid) {
        packed[index / cellsPerByte] |=
            static_cast<std::uint8_t>(static_cast<int>(slot) << shiftOf(index));
        ++index;
    }
    buffer.u8(static_cast<std::uint8_t>(Kind::Serialized)).bytes(packed);
}

}  // namespace kestrow
