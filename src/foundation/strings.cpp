/*
 * Text helpers that work on bytes, except `string_char_pos_last`, which decodes the text to count
 * code points. `string_remove` rests on `string_split` and `replaceFirst` on `string_contains`, so
 * an empty part leaves the text unchanged in both.
 */
#include "foundation/strings.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "platform/utf8.h"

namespace kestrow {

namespace {

constexpr std::size_t nowhere = std::string_view::npos;

}  // namespace

std::vector<std::string> string_split(std::string_view text, std::string_view delimiter) {
    std::vector<std::string> parts;
    // Each round cuts the text off behind a delimiter, so "a,,b" gives "a", "" and "b". An empty
    // delimiter would be found at 0 forever, hence the condition.
    while (!delimiter.empty()) {
        const std::size_t end = text.find(delimiter);
        if (end == nowhere) break;
        parts.emplace_back(text.substr(0, end));
        text.remove_prefix(end + delimiter.size());
    }
    parts.emplace_back(text);
    return parts;
}

std::string string_trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == nowhere) return {};
    // For " ab " the first kept index is 1 and the last 2, so the length is 2 - 1 + 1 = 2.
    return std::string(text.substr(first, text.find_last_not_of(blanks) - first + 1));
}

std::optional<int> string_char_pos_last(std::string_view text, char32_t character) {
    const std::size_t index = decodeUtf8(text).rfind(character);
    if (index == nowhere) return std::nullopt;
    return static_cast<int>(index) + 1;
}

std::string string_remove(std::string_view text, std::string_view part) {
    std::string rest;
    // The joined pieces aren't searched again: removing "ab" from "aabb" leaves "ab".
    for (const std::string& piece : string_split(text, part)) rest += piece;
    return rest;
}

bool string_contains(std::string_view text, std::string_view part) {
    return !part.empty() && text.find(part) != nowhere;
}

std::string string_join_fast(std::span<const std::string_view> texts, std::string_view separator) {
    // For no texts, `texts.size() - 1` below would wrap round to a huge size, and `front` would be
    // undefined.
    if (texts.empty()) return {};
    std::size_t size = separator.size() * (texts.size() - 1);
    for (const std::string_view text : texts) size += text.size();

    std::string joined;
    joined.reserve(size);
    joined += texts.front();
    for (const std::string_view text : texts.subspan(1)) joined.append(separator).append(text);
    return joined;
}

std::string replaceFirst(std::string text, std::string_view part, std::string_view replacement) {
    if (string_contains(text, part)) text.replace(text.find(part), part.size(), replacement);
    return text;
}

std::string numberText(double number) {
    if (number == 0) return "0";  // Never "-0".
    // The largest double has 309 digits before the point. With a sign, the point and two decimals
    // that makes 313 characters, within the 316 here.
    std::array<char, std::numeric_limits<double>::max_exponent10 + 8> digits{};
    const int decimals = number == std::floor(number) ? 0 : 2;
    return {digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), number,
                                         std::chars_format::fixed, decimals)
                               .ptr};
}

std::optional<int> parseInteger(std::string_view text) {
    int value = 0;
    const char* const last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value);
    // `from_chars` stops at the first character that doesn't fit, so "12a" yields 12 without an
    // error; only the check of `end` rejects it. A number beyond `int` does set the error.
    if (error != std::errc() || end != last) return std::nullopt;
    return value;
}

std::string hexText(ByteView bytes) {
    constexpr std::string_view digits = "0123456789ABCDEF";
    std::string text;
    for (const std::uint8_t byte : bytes) {
        // The high half goes first, and a small byte keeps its leading zero: 10 gives "0A".
        text += digits[byte >> 4];
        text += digits[byte & 0xF];
    }
    return text;
}

}  // namespace kestrow
