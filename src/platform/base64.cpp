/*
 * Converts between bytes and base64 text through a bit accumulator. Encoding adds eight bits and
 * takes six at a time, decoding the reverse, and `bits` counts those not yet used. Used bits stay
 * above them until they are shifted out, and the mask or the cast removes them from each result.
 */
#include "platform/base64.h"

#include <algorithm>

namespace kestrow {

namespace {

constexpr std::string_view alphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int bitsPerDigit = 6;
constexpr unsigned digitMask = 0x3F;

}  // namespace

std::size_t base64_get_length(std::string_view text) {
    const std::size_t padded = text.size() * 3 / 4;
    const auto padding = static_cast<std::size_t>(std::count(text.begin(), text.end(), '='));
    // "TQ==" gives 3 - 2 = 1. The minimum keeps malformed text such as "====" from wrapping below
    // zero.
    return padded - std::min(padded, padding);
}

std::string base64_buffer_encode(ByteView buffer) {
    std::string text;
    text.reserve((buffer.size() + 2) / 3 * 4);
    unsigned pending = 0;
    int bits = 0;
    for (const std::uint8_t byte : buffer) {
        pending = pending << 8 | byte;
        for (bits += 8; bits >= bitsPerDigit; bits -= bitsPerDigit) {
            text += alphabet[pending >> (bits - bitsPerDigit) & digitMask];
        }
    }
    // One byte leaves two bits over, which move up by four so that zeros fill the digit.
    if (bits > 0) text += alphabet[pending << (bitsPerDigit - bits) & digitMask];
    while (text.size() % 4 != 0) text += '=';
    return text;
}

std::optional<Bytes> base64_buffer_decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    Bytes bytes;
    bytes.reserve(base64_get_length(text));
    // A third "=" stays in the text and is refused below, as it isn't in the alphabet.
    for (int i = 0; i < 2 && text.ends_with('='); ++i) text.remove_suffix(1);

    unsigned pending = 0;
    int bits = 0;
    for (const char digit : text) {
        const std::size_t value = alphabet.find(digit);
        if (value == std::string_view::npos) return std::nullopt;
        pending = pending << bitsPerDigit | static_cast<unsigned>(value);
        bits += bitsPerDigit;
        if (bits >= 8) {
            bits -= 8;
            bytes.push_back(static_cast<std::uint8_t>(pending >> bits));
        }
    }
    return bytes;
}

}  // namespace kestrow
