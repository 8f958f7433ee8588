#pragma once

// Typed little-endian reading and writing of bytes, for the files and the protocol.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/bytes.h"

namespace kestrow {

/// Bytes from outside are too few or make no sense.
class DecodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads fields from bytes that it does not own. Reading past the end throws `DecodeError`.
class BufferReader {
public:
    explicit BufferReader(ByteView bytes) : rest_(bytes) {}

    std::uint8_t u8() { return static_cast<std::uint8_t>(number(1)); }
    std::int8_t s8() { return static_cast<std::int8_t>(number(1)); }
    std::uint16_t u16() { return static_cast<std::uint16_t>(number(2)); }
    std::uint32_t u32() { return static_cast<std::uint32_t>(number(4)); }
    std::int32_t s32() { return static_cast<std::int32_t>(number(4)); }
    std::uint64_t u64() { return number(8); }
    bool flag() { return u8() != 0; }
    /// A text up to its zero byte, as valid UTF-8.
    std::string text();
    ByteView bytes(std::size_t count);

    [[nodiscard]] std::size_t remaining() const { return rest_.size(); }

private:
    std::uint64_t number(std::size_t size);

    ByteView rest_;
};

/// Appends fields to a buffer that grows.
class BufferWriter {
public:
    BufferWriter& u8(std::uint8_t value) { return number(value, 1); }
    BufferWriter& s8(std::int8_t value) { return u8(static_cast<std::uint8_t>(value)); }
    BufferWriter& u16(std::uint16_t value) { return number(value, 2); }
    BufferWriter& u32(std::uint32_t value) { return number(value, 4); }
    BufferWriter& s32(std::int32_t value) { return u32(static_cast<std::uint32_t>(value)); }
    BufferWriter& u64(std::uint64_t value) { return number(value, 8); }
    BufferWriter& flag(bool value) { return u8(value ? 1 : 0); }
    /// The text and a zero byte. A zero byte inside the text ends it there.
    BufferWriter& text(std::string_view value);
    BufferWriter& bytes(ByteView value);

    [[nodiscard]] const Bytes& written() const { return bytes_; }

private:
    BufferWriter& number(std::uint64_t value, std::size_t size);

    Bytes bytes_;
};

void buffer_write_buffer(BufferWriter& target, ByteView source);
[[nodiscard]] Bytes buffer_read_buffer(BufferReader& source, std::size_t count);

/// Times are held as ordinary numbers. The fraction is dropped, and a negative value writes 0.
void buffer_write_u64(BufferWriter& buffer, double value);
[[nodiscard]] double buffer_read_u64(BufferReader& buffer);

}  // namespace kestrow
