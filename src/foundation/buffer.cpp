/*
 * Turns numbers, texts and raw bytes into little-endian fields and back. Reading always passes
 * through `BufferReader::bytes`, which checks the length before it moves the view forward, so a
 * field that is cut short throws and isn't consumed.
 */
#include "foundation/buffer.h"

#include "foundation/numbers.h"
#include "platform/utf8.h"

namespace kestrow {

ByteView BufferReader::bytes(std::size_t count) {
    if (count > rest_.size()) throw DecodeError("the data ends too soon");
    const ByteView taken = rest_.first(count);
    rest_ = rest_.subspan(count);
    return taken;
}

std::string BufferReader::text() {
    // Without a zero byte `find` returns the largest possible size, which makes `bytes` throw.
    std::string value = repairUtf8(asText(bytes(asText(rest_).find('\0'))));
    // Steps over the zero byte.
    u8();
    return value;
}

std::uint64_t BufferReader::number(std::size_t size) {
    std::uint64_t value = 0;
    int shift = 0;
    for (const std::uint64_t byte : bytes(size)) {
        // The lowest byte comes first: 0x34, 0x12 gives 0x1234. The bytes are widened to 64 bits
        // so that shifts up to 56 lose nothing.
        value |= byte << shift;
        shift += 8;
    }
    return value;
}

BufferWriter& BufferWriter::bytes(ByteView value) {
    bytes_.insert(bytes_.end(), value.begin(), value.end());
    return *this;
}

BufferWriter& BufferWriter::text(std::string_view value) {
    return bytes(asBytes(value.substr(0, value.find('\0')))).u8(0);
}

BufferWriter& BufferWriter::number(std::uint64_t value, std::size_t size) {
    for (; size > 0; --size, value >>= 8) bytes_.push_back(static_cast<std::uint8_t>(value));
    return *this;
}

void buffer_write_buffer(BufferWriter& target, ByteView source) {
    target.bytes(source);
}

Bytes buffer_read_buffer(BufferReader& source, std::size_t count) {
    const ByteView bytes = source.bytes(count);
    return {bytes.begin(), bytes.end()};
}

void buffer_write_u64(BufferWriter& buffer, double value) {
    // The largest double below 2^64. Converting 2^64 itself would be undefined.
    constexpr double largestThatFits = 0x1.fffffffffffffp63;
    buffer.u64(static_cast<std::uint64_t>(limit(value, 0, largestThatFits)));
}

double buffer_read_u64(BufferReader& buffer) {
    // Above 2^53 a double can't hold every whole number, so low bits may be rounded away.
    return static_cast<double>(buffer.u64());
}

}  // namespace kestrow
