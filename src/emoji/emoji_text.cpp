/*
 * Finds emoji in text, measures text that holds them and draws it. Text is decoded to code points
 * and split by one walk, which hands each emoji and each other character to the caller's
 * functions, so measuring and drawing split it alike. Characters are drawn at once, while emoji
 * wait in a queue for their sheet until `draw_emoji_batched` is called. Sizes follow the canvas's
 * current font, which must therefore be set beforehand.
 */
#include "emoji/emoji_text.h"

#include "emoji/catalogue.h"
#include "platform/canvas.h"
#include "platform/utf8.h"

namespace kestrow {
namespace {

/// An emoji's size, which is also its advance, in line heights.
constexpr double sizePerLineHeight = 0.9;

// In units of an emoji's size.
constexpr double imageSide = 0.9;
// How far the image's centre is raised above the given y.
constexpr double imageLift = 0.1;
// With a side of 0.9 the image spans 0.1 to 1 of the advance, which leaves a gap before it and
// none after.
constexpr double imageCentre = 0.55;  ///< From where its advance begins.

/// Walks the trie for as long as the text follows it.
std::optional<EmojiMatch> emojiAtStart(std::u32string_view text) {
    const EmojiMap* map = &emojiCatalogue.emojiDataMap;
    std::optional<int> index;
    int length = 0;
    // Ends with the text, at a node without children, or at a code point that leads nowhere.
    // `length` counts only the code points followed.
    for (; map && length < std::ssize(text); ++length) {
        const auto next = map->find(text[length]);
        if (next == map->end()) break;
        index = next->second.index;
        map = next->second.children.get();
    }
    // Also empty if not one step was taken, so a match is at least one code point long and
    // `visitText` always moves on.
    if (!index) return std::nullopt;
    return EmojiMatch{*index, length};
}

/// Goes through a text, handing over each emoji's index and each character outside an emoji.
void visitText(std::string_view text, const auto& onEmoji, const auto& onCharacter) {
    // `rest` is only a view into this string, which therefore has to outlive the loop.
    const std::u32string codePoints = decodeUtf8(text);
    for (std::u32string_view rest = codePoints; !rest.empty();) {
        if (const std::optional emoji = emojiAtStart(rest)) {
            onEmoji(emoji->index);
            rest.remove_prefix(emoji->length);
        } else {
            onCharacter(rest.front());
            rest.remove_prefix(1);
        }
    }
}

double unscaledEmojiSize() {
    return sizePerLineHeight * canvas.font().lineHeight();
}

}  // namespace

std::optional<EmojiMatch> string_char_at_emoji_data(std::u32string_view text, int position) {
    // Positions count code points from 1, hence the step back by one below. Anything outside the
    // text gives no match.
    if (position < 1 || position > std::ssize(text)) return std::nullopt;
    return emojiAtStart(text.substr(position - 1));
}

bool string_contains_emoji(std::string_view text) {
    bool found = false;
    visitText(
        text, [&](int) { found = true; }, [](char32_t) {});
    return found;
}

double string_width_emoji(std::string_view text) {
    double width = 0;
    visitText(
        text, [&](int) { width += unscaledEmojiSize(); },
        [&](char32_t character) { width += canvas.font().width(character); });
    return width;
}

// Removes the first variation selector only; a text without one comes back with the same
// characters.
std::string scr_string_strip_emoji_char(std::string_view text) {
    std::u32string codePoints = decodeUtf8(text);
    const size_t first = codePoints.find(variationSelector);
    if (first != std::u32string::npos) codePoints.erase(first, 1);
    return encodeUtf8(codePoints);
}

void draw_text_scaled_colored_emoji_batched(double x, double y, std::string_view text, double scale,
                                            Color color, double alpha) {
    // With a line height of 20 and a scale of 2, an emoji is 36 wide: its centre goes to x + 19.8,
    // and the next character starts at x + 36.
    const double size = unscaledEmojiSize() * scale;
    const Look look{.scale = scale, .color = color, .alpha = alpha};
    // Both functions share `x` by reference and move it on, so each piece starts where the one
    // before ended. Colour and alpha aren't passed on to the emoji.
    const auto queueEmoji = [&](int index) {
        scr_emoji_queue_emoji(index, x + imageCentre * size, y, size);
        x += size;
    };
    const auto drawCharacter = [&](char32_t character) {
        // It has no shape of its own, so it is neither drawn nor given room.
        if (character == variationSelector) return;
        canvas.drawText({x, y}, encodeUtf8({&character, 1}), look);
        x += canvas.font().width(character) * scale;
    };
    visitText(text, queueEmoji, drawCharacter);
}

void scr_emoji_draw_emoji(int index, double x, double y, double size) {
    // An index outside the catalogue throws here instead of reading past the list.
    const auto [sheet, corner] = emojiCatalogue.emojiDataGrid.at(index);
    canvas.drawPicturePart(
        emojiCatalogue.emojiDataSheets.at(sheet),
        {corner.x, corner.y, corner.x + emojiCellSize, corner.y + emojiCellSize},
        Rect::around({x, y - imageLift * size}, imageSide * size, imageSide * size));
}

void scr_emoji_queue_emoji(int index, double x, double y, double size) {
    const int sheet = emojiCatalogue.emojiDataGrid.at(index).sheet;
    // The sheet needs no check, since `takeCell` refuses numbers from `emojiSheetCount` up.
    emojiCatalogue.emojiDataSheetLists[sheet].push_back({index, {x, y}, size});
}

// Draws sheet by sheet, so emoji from one picture follow each other whatever order they were
// queued in. Emoji of a later sheet therefore lie on top where they overlap. Each queue is
// emptied, or its emoji would be drawn again by the next call.
void draw_emoji_batched() {
    for (std::vector<QueuedEmoji>& queue : emojiCatalogue.emojiDataSheetLists) {
        for (const auto& [index, at, size] : queue) scr_emoji_draw_emoji(index, at.x, at.y, size);
        queue.clear();
    }
}

}  // namespace kestrow
