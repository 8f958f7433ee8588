/*
 * Measures and breaks text by scaling a typeface's per-em measures by one pixel size. Resized
 * copies share the typeface and differ only in that size. Wrapping and the width of a text both
 * add up single-character widths, so they agree on what fits.
 */
#include "platform/font.h"

#include <algorithm>
#include <cmath>

#include "platform/typeface.h"
#include "platform/utf8.h"

namespace kestrow {

std::optional<Font> Font::load(const std::filesystem::path& file, double points) {
    Font font;
    font.typeface_ = Typeface::load(file);
    if (!font.typeface_) return std::nullopt;
    return font.resized(points);
}

Font Font::resized(double points) const {
    constexpr double pixelsPerPoint = 96.0 / 72;
    Font font = *this;
    // The em is a whole number of pixels: 10 points are 13.33 pixels, which become 13.
    font.em_ = std::round(points * pixelsPerPoint);
    return font;
}

double Font::lineHeight() const {
    return typeface_ ? std::floor(typeface_->lineHeight() * em_) : 0;
}

double Font::width(char32_t character) const {
    return typeface_ ? typeface_->advance(character) * em_ : 0;
}

double Font::width(std::string_view text) const {
    double widest = 0;
    double line = 0;
    for (const char32_t character : decodeUtf8(text)) {
        line = character == U'\n' ? 0 : line + width(character);
        widest = std::max(widest, line);
    }
    return widest;
}

std::string Font::wrap(std::string_view text, double maxWidth) const {
    std::u32string characters = decodeUtf8(text);
    // Breaking overwrites a space in place and never changes the length of `characters`, so this
    // pointer stays valid.
    char32_t* lastSpace = nullptr;
    double line = 0;
    double word = 0;
    for (char32_t& character : characters) {
        if (character == U'\n') {
            lastSpace = nullptr;
            line = word = 0;
            continue;
        }
        line += width(character);
        word += width(character);
        if (character == U' ') {
            lastSpace = &character;
            word = 0;
        } else if (line > maxWidth && lastSpace != nullptr) {
            *lastSpace = U'\n';
            lastSpace = nullptr;
            // The unfinished word moves down whole, so the new line starts with its width. A word
            // with no space before it on its line runs past the limit.
            line = word;
        }
    }
    return encodeUtf8(characters);
}

}  // namespace kestrow
