#pragma once

// Base64 in the standard alphabet with "=" padding (RFC 4648).

#include <optional>
#include <string>
#include <string_view>

#include "platform/bytes.h"

namespace kestrow {

/// The number of bytes that a padded text decodes to.
[[nodiscard]] std::size_t base64_get_length(std::string_view text);

[[nodiscard]] std::string base64_buffer_encode(ByteView buffer);

/// Nothing unless the whole text is padded base64.
[[nodiscard]] std::optional<Bytes> base64_buffer_decode(std::string_view text);

}  // namespace kestrow
