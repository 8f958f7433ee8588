// Breaks a chat message into lines, with room left for its emoji.

#include <utility>

#include "emoji/emoji_text.h"
#include "online/chat/chat.h"
#include "platform/utf8.h"

namespace kestrow {
namespace {

constexpr double emojiWidthInLines = 0.79;
/// Stands in the text where an emoji is drawn.
constexpr std::u32string_view emojiGap = U"    ";

/// A stretch of text with its width in pixels.
struct Run {
    std::u32string text;
    double width = 0;
};

class LineBreaker {
public:
    LineBreaker(const Font& font, double width)
        : font_(font), spaceWidth_(font.width(U' ')), limit_(width - spaceWidth_) {}

    void addEmoji(int index) {
        endWord();
        line_.text += emojiGap;
        line_.width += emojiWidthInLines * font_.lineHeight();
        emoji.push_back({index, line_.width, static_cast<int>(lines.size())});
        breakIfFull();
    }

    void addCharacter(char32_t character) {
        if (character == U' ' || character == U'\n') {
            endWord();
        } else {
            word_.text += character;
            word_.width += font_.width(character);
        }
        if (character == U'\n') {
            endLine();
        } else {
            breakIfFull();
        }
    }

    void finish() {
        if (!word_.text.empty()) endWord();
        if (!line_.text.empty()) endLine();
    }

    std::vector<std::string> lines;
    std::vector<PlacedEmoji> emoji;

private:
    void endWord() {
        if (!line_.text.empty()) {
            line_.text += U' ';
            line_.width += spaceWidth_;
        }
        line_.text += word_.text;
        line_.width += word_.width;
        word_ = {};
    }

    void endLine() { lines.push_back(encodeUtf8(std::exchange(line_, {}).text)); }

    void breakIfFull() {
        if (line_.width + word_.width <= limit_) return;
        if (line_.text.empty()) endWord();  // A word that is wider than a line is cut.
        endLine();
    }

    const Font& font_;
    double spaceWidth_;
    double limit_;
    Run line_;
    Run word_;
};

}  // namespace

void ChatMessage::CalculateText(const Font& font, double width) {
    const std::u32string text = decodeUtf8(content);
    LineBreaker breaker(font, width);
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == variationSelector) continue;
        if (const auto match = string_char_at_emoji_data(text, static_cast<int>(at) + 1)) {
            breaker.addEmoji(match->index);
            at += match->length - 1;
        } else {
            breaker.addCharacter(text[at]);
        }
    }
    breaker.finish();
    formattedContent = std::move(breaker.lines);
    formattedEmoji = std::move(breaker.emoji);
}

}  // namespace kestrow
