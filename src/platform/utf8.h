#pragma once

// Texts are UTF-8 and are counted in code points. Whatever is not valid UTF-8 becomes U+FFFD.

#include <string>
#include <string_view>

namespace kestrow {

[[nodiscard]] std::u32string decodeUtf8(std::string_view text);
[[nodiscard]] std::string encodeUtf8(std::u32string_view codePoints);
[[nodiscard]] std::string repairUtf8(std::string_view text);
[[nodiscard]] int countCodePoints(std::string_view text);

}  // namespace kestrow
