/*
 * Converts between UTF-8 and code points with the utf8 library. Counting and repairing both go
 * through decodeUtf8, so they agree on how many replacement characters a broken text holds.
 */
#include "platform/utf8.h"

#include <utf8.h>

#include <iterator>

namespace kestrow {

namespace {

constexpr char32_t replacementCharacter = 0xFFFD;

bool isContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string codePoints;
    const char* at = text.data();
    const char* const end = at + text.size();
    while (at != end) {
        const char* const invalid = utf8::find_invalid(at, end);
        utf8::unchecked::utf8to32(at, invalid, std::back_inserter(codePoints));
        if (invalid == end) break;
        // A broken sequence gives one replacement, however many continuation bytes trail it: E2 82
        // 41 stops at E2, skips 82 and goes on at 41, giving U+FFFD and A.
        codePoints += replacementCharacter;
        at = invalid + 1;
        while (at != end && isContinuation(*at)) ++at;
    }
    return codePoints;
}

std::string encodeUtf8(std::u32string_view codePoints) {
    std::string text;
    for (const char32_t c : codePoints) {
        // Surrogates and values above 0x10FFFF have no UTF-8 form.
        const bool valid = c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
        utf8::unchecked::append(valid ? c : replacementCharacter, std::back_inserter(text));
    }
    return text;
}

std::string repairUtf8(std::string_view text) {
    if (utf8::is_valid(text.begin(), text.end())) return std::string(text);
    return encodeUtf8(decodeUtf8(text));
}

int countCodePoints(std::string_view text) {
    return static_cast<int>(decodeUtf8(text).size());
}

}  // namespace kestrow
