#pragma once

// Identifiers of matches and users: 32 upper-case hexadecimal digits in groups of 8, 4, 4, 4 and
// 12, which travel as 16 bytes.

#include <string>
#include <string_view>

#include "foundation/buffer.h"

namespace kestrow {

/// A new random identifier, in the form of a version-4 UUID.
[[nodiscard]] std::string guid_generate();

/// Always writes 16 bytes, so that a text that is no identifier can't shift the fields after it.
void buffer_write_guid(BufferWriter& buffer, std::string_view identifier);
[[nodiscard]] std::string buffer_read_guid(BufferReader& buffer);

}  // namespace kestrow
