/*
 * Checks the byte formats for plain fields, GUIDs and game grids by comparing written bytes with
 * literal ones and reading them back. A writer collects bytes, and a reader moves through them and
 * throws DecodeError where they run out. Grids come in two kinds, marked by the first byte: 0 for
 * packed cells and 1 for a list of moves.
 */
#include <gmock/gmock.h>

#include "foundation/buffer.h"
#include "foundation/grid_blob.h"
#include "foundation/guid.h"

namespace kestrow {
namespace {

TEST(Buffer, FieldsAreLittleEndianAndReadingPastTheEndIsAnError) {
    BufferWriter writer;
    // The text ends at its inner zero, so only the a and a terminator are written. The double is
    // 2^53 - 1, which fills six bytes with FF and the seventh with 1F.
    writer.u16(0x0102).s32(-2).text(std::string_view("a\0b", 3));
    buffer_write_u64(writer, 9007199254740991.0);
    EXPECT_EQ(writer.written(), (Bytes{2, 1, 0xFE, 0xFF, 0xFF, 0xFF, 'a', 0, 0xFF, 0xFF, 0xFF, 0xFF,
                                       0xFF, 0xFF, 0x1F, 0}));

    BufferReader reader(writer.written());
    EXPECT_EQ(reader.u16(), 0x0102);
    EXPECT_EQ(reader.s32(), -2);
    EXPECT_EQ(reader.text(), "a");
    EXPECT_EQ(buffer_read_u64(reader), 9007199254740991.0);
    EXPECT_THROW(reader.u8(), DecodeError);
    EXPECT_THROW(BufferReader(asBytes("no end")).text(), DecodeError);
}

TEST(Guid, TravelsAsSixteenBytesWithTheHighDigitFirst) {
    const Bytes bytes{0x01, 0x23, 0xAB, 0xCD, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 0xF0};
    const std::string text = "0123ABCD-0405-0607-0809-0A0B0C0D0EF0";
    BufferReader reader(bytes);
    EXPECT_EQ(buffer_read_guid(reader), text);
    BufferWriter writer;
    buffer_write_guid(writer, text);
    EXPECT_EQ(writer.written(), bytes);
    // A text that is no GUID still takes up its sixteen bytes, so the fields after it keep their
    // places.
    buffer_write_guid(writer, "local");
    EXPECT_EQ(writer.written().size(), 32U);
}

TEST(Guid, NewOnesAreVersionFour) {
    for (int i = 0; i < 50; ++i) {
        EXPECT_THAT(guid_generate(),
                    testing::MatchesRegex(
                        "[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}"));
    }
}

Grid gridWith(int side, std::initializer_list<std::pair<Cell, Slot>> pieces) {
    Grid grid(side, side);
    for (const auto& [cell, slot] : pieces) grid[cell] = slot;
    return grid;
}

// Takes the grid by value, so the caller's one stays as it was for the comparison.
Grid decodedOver(Grid grid, const Bytes& bytes) {
    BufferReader reader(bytes);
    buffer_read_grid(reader, grid);
    return grid;
}

TEST(GridBlob, CellsArePackedColumnByColumnFromTheLowBits) {
    const Grid grid =
        gridWith(3, {{{0, 1}, Slot::Cross}, {{1, 1}, Slot::Ring}, {{2, 2}, Slot::Ring}});
    BufferWriter writer;
    buffer_write_grid(writer, grid);
    // Each cell takes two bits, at position 3 * column + row. The cross at {0, 1} has position 1
    // and gives 1 << 2 = 4; the ring at {1, 1} has position 4 and starts the second byte with 2.
    EXPECT_EQ(writer.written(), (Bytes{0, 0x04, 0x02, 0x02}));
    EXPECT_EQ(decodedOver(Grid(3, 3), writer.written()), grid);
    // FF puts the value 3, neither cross nor ring, in each cell, which reads as empty.
    EXPECT_EQ(decodedOver(grid, {0, 0xFF, 0xFF, 0xFF}), Grid(3, 3));
}

TEST(GridBlob, APassAndAMoveOffTheGridUseUpTheirTurns) {
    const Grid before = gridWith(11, {{{0, 0}, Slot::Ring}});
    // The count 5 takes two bytes. Cross plays {5, 5}, ring passes with the single byte FF, cross
    // plays {6, 5}, ring {7, 5}, and the fifth move misses the grid. The ring from before is gone.
    EXPECT_EQ(decodedOver(before, {1, 5, 0, 5, 5, 0xFF, 6, 5, 7, 5, 3, 0x80}),
              gridWith(11, {{{5, 5}, Slot::Cross}, {{6, 5}, Slot::Cross}, {{7, 5}, Slot::Ring}}));
}

TEST(GridBlob, ShortDataAndUnknownKindsLeaveTheGridAlone) {
    const Grid before = gridWith(3, {{{0, 0}, Slot::Ring}});
    EXPECT_EQ(decodedOver(before, {7, 1, 1, 1}), before);
    // The last one ends inside its second move; the first, though complete, must not reach the
    // grid either.
    for (const Bytes& cut : {Bytes{}, Bytes{0, 1, 1}, Bytes{1, 2, 0, 1, 1, 2}}) {
        Grid grid = before;
        BufferReader reader(cut);
        EXPECT_THROW(buffer_read_grid(reader, grid), DecodeError);
        EXPECT_EQ(grid, before);
    }
}

}  // namespace
}  // namespace kestrow
