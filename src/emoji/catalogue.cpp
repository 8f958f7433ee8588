/*
 * Reads the catalogue text into a trie of code points and a list of image cells, tied together by
 * index. Each line is consumed from the front: first the cell's three numbers, then the code
 * points, each adding a level to the trie. One damaged line rejects the whole text. The global
 * catalogue is replaced only by a complete result, and its sheets are added after that.
 */
#include "emoji/catalogue.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <string>

#include "platform/files.h"
#include "platform/host.h"

namespace kestrow {
namespace {

constexpr int decimal = 10;
constexpr int hexadecimal = 16;

/// Takes a number, and the space after it, off the front of `line`.
std::optional<unsigned> takeNumber(std::string_view& line, int base) {
    unsigned number = 0;
    // Doesn't skip leading spaces, so two spaces in a row make the next number fail, as does a
    // number too large for `unsigned`. On failure `line` stays as it was.
    const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), number, base);
    if (error != std::errc{}) return std::nullopt;
    line.remove_prefix(end - line.data());
    if (line.starts_with(' ')) line.remove_prefix(1);
    return number;
}

std::optional<EmojiCell> takeCell(std::string_view& line) {
    const std::optional sheet = takeNumber(line, decimal);
    const std::optional x = takeNumber(line, decimal);
    const std::optional y = takeNumber(line, decimal);
    if (!sheet || !x || !y || *sheet >= emojiSheetCount) return std::nullopt;
    return EmojiCell{static_cast<int>(*sheet), {static_cast<double>(*x), static_cast<double>(*y)}};
}

/// The node that a line's code points lead to, made if it is new. Null unless they are all numbers.
EmojiNode* addSequence(EmojiMap& root, std::string_view codePoints) {
    EmojiMap* map = &root;
    while (const std::optional codePoint = takeNumber(codePoints, hexadecimal)) {
        // Makes the node if it is missing. Sequences with the same beginning share their nodes:
        // "1f44d" ends at a node whose children then lead on for "1f44d 1f3fd".
        EmojiNode& node = (*map)[*codePoint];
        if (codePoints.empty()) return &node;
        if (!node.children) node.children = std::make_unique<EmojiMap>();
        map = node.children.get();
    }
    // Reached when something other than a number follows, such as a carriage return at the line's
    // end, or when there are no code points.
    return nullptr;
}

bool addEmoji(EmojiCatalogue& catalogue, std::string_view line) {
    // Must come first, as it takes the cell's numbers off the line and leaves the code points.
    const std::optional cell = takeCell(line);
    EmojiNode* node = addSequence(catalogue.emojiDataMap, line);
    if (!cell || !node) return false;
    // The size before the cell is added is the place it will get. If a sequence occurs twice, the
    // later line's index replaces the earlier one.
    node->index = static_cast<int>(catalogue.emojiDataGrid.size());
    catalogue.emojiDataGrid.push_back(*cell);
    return true;
}

void scr_emoji_setup_data(const std::filesystem::path& folder) {
    for (int sheet = 0; sheet < emojiSheetCount; ++sheet) {
        emojiCatalogue.emojiDataSheets.emplace_back(folder /
                                                    ("sheet" + std::to_string(sheet) + ".png"));
    }
}

}  // namespace

std::optional<EmojiCatalogue> parseEmojiCatalogue(std::string_view text) {
    EmojiCatalogue catalogue;
    for (size_t start = 0; start < text.size();) {
        // The last line may lack its line break: `find` then gives `npos`, which is cut to the
        // text's size. An empty line between others counts as damaged.
        const size_t end = std::min(text.find('\n', start), text.size());
        if (!addEmoji(catalogue, text.substr(start, end - start))) return std::nullopt;
        start = end + 1;
    }
    return catalogue;
}

void scr_emoji_setup() {
    const std::filesystem::path folder = host.dataFolder / "emoji";
    const std::filesystem::path file = folder / "catalogue.txt";
    const std::optional text = readFile(file);
    std::optional catalogue = text ? parseEmojiCatalogue(*text) : std::nullopt;
    if (!catalogue) throw std::runtime_error(file.string() + " is missing or damaged.");

    emojiCatalogue = std::move(*catalogue);
    // Adds to the global catalogue, so it has to follow the assignment, which would otherwise
    // throw the sheets away.
    scr_emoji_setup_data(folder);
}

}  // namespace kestrow
