/*
 * Makes random identifiers and converts them between their dashed text and 16 raw bytes. Reading
 * and generating share `guidText`, so both give the same grouping.
 */
#include "foundation/guid.h"

#include <array>

#include "foundation/random.h"
#include "foundation/strings.h"

namespace kestrow {

namespace {

constexpr std::size_t guidBytes = 16;

std::string guidText(ByteView bytes) {
    std::string text = hexText(bytes);
    // Inserted from the back, so that the earlier positions still count digits alone.
    for (const std::size_t digitsBefore : {20, 16, 12, 8}) text.insert(digitsBefore, 1, '-');
    return text;
}

int digitValue(char digit) {
    // The mask keeps the result to four bits for any character, and gives lower-case letters their
    // right value too: 'a' yields 42, which becomes 10.
    return (digit <= '9' ? digit - '0' : digit - 'A' + 10) & 0xF;
}

}  // namespace

std::string guid_generate() {
    std::array<std::uint8_t, guidBytes> bytes{};
    for (std::uint8_t& byte : bytes) byte = static_cast<std::uint8_t>(randomInteger(0, 0xFF));
    bytes[6] = (bytes[6] & 0x0F) | 0x40;  // The version.
    bytes[8] = (bytes[8] & 0x3F) | 0x80;  // The variant.
    return guidText(bytes);
}

void buffer_write_guid(BufferWriter& buffer, std::string_view identifier) {
    std::string digits = string_remove(identifier, "-");
    // Cuts or pads with zeros to 32 digits, which also keeps `digits[i + 1]` in range.
    digits.resize(2 * guidBytes, '0');
    for (std::size_t i = 0; i < digits.size(); i += 2) {
        buffer.u8(
            static_cast<std::uint8_t>(digitValue(digits[i]) << 4 | digitValue(digits[i + 1])));
    }
}

std::string buffer_read_guid(BufferReader& buffer) {
    return guidText(buffer.bytes(guidBytes));
}

}  // namespace kestrow
