#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bytes.h"

namespace kestrow {

/// The parts between the delimiters, always including the last, which may be empty. An empty
/// delimiter gives the whole text.
[[nodiscard]] std::vector<std::string> string_split(std::string_view text,
                                                    std::string_view delimiter);

/// Without the spaces, tabs and line breaks at both ends.
[[nodiscard]] std::string string_trim(std::string_view text);

/// The position of the character's last occurrence, counted in code points from 1.
[[nodiscard]] std::optional<int> string_char_pos_last(std::string_view text, char32_t character);

/// With every occurrence of the part removed.
[[nodiscard]] std::string string_remove(std::string_view text, std::string_view part);

/// An empty part never occurs.
[[nodiscard]] bool string_contains(std::string_view text, std::string_view part);

/// Joins the texts with a single allocation.
[[nodiscard]] std::string string_join_fast(std::span<const std::string_view> texts,
                                           std::string_view separator);

/// With the first occurrence of the part replaced.
[[nodiscard]] std::string replaceFirst(std::string text, std::string_view part,
                                       std::string_view replacement);

/// A whole number as it is, any other with two decimals.
[[nodiscard]] std::string numberText(double number);

/// The number that the whole text spells, if it does.
[[nodiscard]] std::optional<int> parseInteger(std::string_view text);

/// Two upper-case hexadecimal digits for each byte.
[[nodiscard]] std::string hexText(ByteView bytes);

}  // namespace kestrow
