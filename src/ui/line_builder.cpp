/*
 * Joins characters into words and words into lines while adding up their widths, so that the
 * caller can ask `overflows` as it goes and call `endLine` where it wants a break.
 */
#include "ui/line_builder.h"

#include <utility>

#include "platform/utf8.h"

namespace kestrow {

// With a line of 100 and a space of 5, the limit is 95.
LineBuilder::LineBuilder(const Font& font, double lineWidth)
    : font_(font), limit_(lineWidth - font.width(U' ')) {}

void LineBuilder::add(char32_t character) {
    if (character == U' ' || character == U'\n') {
        endWord();
    } else {
        word_.text += character;
        word_.width += font_.width(character);
    }
}

void LineBuilder::addGap(std::u32string_view text, double width) {
    endWord();
    line_.text += text;
    line_.width += width;
}

void LineBuilder::endWord() {
    // An empty word still adds its space here, so repeated spaces inside a line are kept.
    if (!lineIsEmpty()) {
        line_.text += U' ';
        line_.width += font_.width(U' ');
    }
    line_.text += word_.text;
    line_.width += word_.width;
    word_ = {};
}

void LineBuilder::endLine() {
    lines_.push_back(encodeUtf8(std::exchange(line_, {}).text));
}

std::vector<std::string> LineBuilder::finish() {
    if (!word_.text.empty()) endWord();
    if (!lineIsEmpty()) endLine();
    return std::move(lines_);
}

}  // namespace kestrow
