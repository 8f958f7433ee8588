// Breaks a chat message into lines, with room left for its emoji.

#include "emoji/emoji_text.h"
#include "online/chat/chat.h"
#include "platform/utf8.h"
#include "ui/line_builder.h"

namespace kestrow {
namespace {

constexpr double emojiWidthInLines = 0.79;
/// Stands in the text where an emoji is drawn.
constexpr std::u32string_view emojiGap = U"    ";

}  // namespace

void ChatMessage::CalculateText(const Font& font, double width) {
    const std::u32string text = decodeUtf8(content);
    LineBuilder lines(font, width);
    formattedEmoji.clear();
    for (int at = 0; at < std::ssize(text); ++at) {
        const char32_t character = text[at];
        if (character == variationSelector) continue;
        if (const auto emoji = string_char_at_emoji_data(text, at + 1)) {
            lines.addGap(emojiGap, emojiWidthInLines * font.lineHeight());
            formattedEmoji.push_back({emoji->index, lines.lineWidth(), lines.linesEnded()});
            at += emoji->length - 1;
        } else {
            lines.add(character);
        }
        // A word that is wider than a line is cut.
        if (lines.overflows() && lines.lineIsEmpty()) lines.endWord();
        if (lines.overflows() || character == U'\n') lines.endLine();
    }
    formattedContent = lines.finish();
}

}  // namespace kestrow
