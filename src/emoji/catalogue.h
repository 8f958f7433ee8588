#pragma once

// The emoji that the program recognises, and where their images are. An emoji is a sequence of code
// points, and is known by its index: its place in the data folder's "emoji/catalogue.txt".

#include <array>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/geometry.h"
#include "platform/picture.h"

namespace kestrow {

inline constexpr int emojiSheetCount = 3;
/// The side of an emoji's image on its sheet, in pixels.
inline constexpr int emojiCellSize = 48;

struct EmojiNode;
/// One level of the trie: where each code point that may come next leads.
using EmojiMap = std::unordered_map<char32_t, EmojiNode>;

struct EmojiNode {
    std::optional<int> index;            ///< Of the emoji whose sequence ends here.
    std::unique_ptr<EmojiMap> children;  ///< Only where a longer sequence goes on.
};

struct EmojiCell {
    int sheet = 0;
    Point corner;  ///< Top left, in pixels of the sheet.
};

struct QueuedEmoji {
    int index = 0;
    Point at;
    double size = 0;
};

struct EmojiCatalogue {
    EmojiMap emojiDataMap;                 ///< The root of the trie.
    std::vector<EmojiCell> emojiDataGrid;  ///< By index.
    std::vector<Picture> emojiDataSheets;
    /// For each sheet, what is waiting for `draw_emoji_batched`.
    std::array<std::vector<QueuedEmoji>, emojiSheetCount> emojiDataSheetLists;
};

inline EmojiCatalogue emojiCatalogue;

/// The trie and the cells of a catalogue file, or nothing if a line is damaged. Each line holds an
/// emoji's sheet and its cell's x and y, then its code points in hexadecimal.
[[nodiscard]] std::optional<EmojiCatalogue> parseEmojiCatalogue(std::string_view text);

/// Builds `emojiCatalogue` afresh from the data folder; a sheet is read only when first drawn from.
/// Throws, with a message for the user, when the catalogue file is missing or damaged.
void scr_emoji_setup();

}  // namespace kestrow
