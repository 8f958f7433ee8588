/*
 * Loads the emoji catalogue and checks it from two sides: as a tree of maps from code point to
 * node, and as a flat grid that gives each emoji index a sheet and a corner. A recursive census
 * walks the tree and notes the sequence length behind each index, while the grid is held against
 * the pixels of the three sheet images. The last test hands the parser single lines, then points
 * the data folder at a place without the files, where the set-up throws. Each set-up call comes
 * after a TestHost has been built.
 */
#include "emoji/catalogue.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>

#include "platform/bitmap.h"
#include "support/test_host.h"

namespace kestrow {
namespace {

// A node can hold an index, children or both, because an emoji may also be the beginning of a
// longer one.
struct Census {
    int nodes = 0;
    int maps = 0;
    std::map<int, int> lengthByIndex;

    // The length is the depth of the map: 1 in the root, one more for each step down. An index met
    // twice would overwrite its own entry and leave the final count short.
    void count(const EmojiMap& map, int length = 1) {
        ++maps;
        for (const auto& [codePoint, node] : map) {
            ++nodes;
            if (node.index) lengthByIndex[*node.index] = length;
            if (node.children) count(*node.children, length + 1);
        }
    }
};

TEST(EmojiCatalogue, HoldsAllOfEmoji12NumberedShortestFirst) {
    const test::TestHost machine;
    scr_emoji_setup();
    scr_emoji_setup();  // As after a restart.

    Census census;
    census.count(emojiCatalogue.emojiDataMap);
    EXPECT_EQ(census.lengthByIndex.size(), 3075u);
    EXPECT_EQ(emojiCatalogue.emojiDataGrid.size(), 3075u);
    EXPECT_EQ(emojiCatalogue.emojiDataSheets.size(), 3u);
    EXPECT_EQ(emojiCatalogue.emojiDataMap.size(), 1312u);
    EXPECT_EQ(census.nodes, 4077);
    EXPECT_EQ(census.maps, 1407);

    // The map iterates by rising index, so an entry is added only where the length changes: 0 to
    // 1299 share one length and 1300 begins the next.
    std::vector<int> firstIndexOfEachLength;
    int lengthBefore = 0;
    for (const auto& [index, length] : census.lengthByIndex) {
        if (length != lengthBefore) firstIndexOfEachLength.push_back(index);
        lengthBefore = length;
    }
    EXPECT_EQ(firstIndexOfEachLength, (std::vector{0, 1300, 2145, 2191, 2489, 3002, 3005, 3072}));
}

int visiblePixels(const Bitmap& sheet, Point corner) {
    int count = 0;
    for (int y = 0; y < emojiCellSize; ++y) {
        for (int x = 0; x < emojiCellSize; ++x) {
            count +=
                sheet.alphaAt(static_cast<int>(corner.x) + x, static_cast<int>(corner.y) + y) > 0;
        }
    }
    return count;
}

TEST(EmojiCatalogue, EveryEmojiHasAnImageOfItsOwn) {
    const test::TestHost machine;
    scr_emoji_setup();
    std::vector<Bitmap> sheets;
    for (const char* name : {"sheet0.png", "sheet1.png", "sheet2.png"}) {
        sheets.push_back(loadPng(host.dataFolder / "emoji" / name).value());
    }

    std::set<std::tuple<int, double, double>> taken;
    for (const auto& [sheet, corner] : emojiCatalogue.emojiDataGrid) {
        SCOPED_TRACE("emoji " + std::to_string(taken.size()));
        // A repeated corner on the same sheet makes the insertion fail. The assertions end the
        // test before pixels outside the sheet would be read.
        ASSERT_TRUE(taken.emplace(sheet, corner.x, corner.y).second);
        ASSERT_LE(corner.x + emojiCellSize, sheets[sheet].size.width);
        ASSERT_LE(corner.y + emojiCellSize, sheets[sheet].size.height);
        EXPECT_GT(visiblePixels(sheets[sheet], corner), 50);
    }
}

TEST(EmojiCatalogue, ADamagedOrMissingFileIsRefused) {
    // A line needs a sheet from 0 to 2, two more numbers and at least one hexadecimal code point;
    // the refused lines break one of these or are blank.
    EXPECT_TRUE(parseEmojiCatalogue("0 2 2 1f600\n2 54 2 23 20e3"));
    for (const char* line : {"3 2 2 1f600", "-1 2 2 1f600", "0 2 2", "0 2", "0 2 2 1f6zz", "\n"}) {
        EXPECT_FALSE(parseEmojiCatalogue(line)) << line;
    }

    const test::TestHost machine;
    host.dataFolder = machine.saveArea.path();
    EXPECT_THROW(scr_emoji_setup(), std::runtime_error);
}

}  // namespace
}  // namespace kestrow
