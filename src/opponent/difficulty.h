#pragma once

#include <cstdint>
#include <string>

namespace kestrow {

enum class Difficulty : std::uint8_t { Easy = 0, Normal = 1, Hard = 2 };

/// The computer's name at a level, as an inline localization key.
[[nodiscard]] std::string scr_ai_get_name(Difficulty level);

/// How many moves the search looks beyond the computer's own.
[[nodiscard]] int searchDepth(Difficulty level);

}  // namespace kestrow
