#pragma once

#include <cstdint>

namespace kestrow {

/// A 24-bit colour in drawing order: red in the lowest byte, blue in the highest.
struct Color {
    std::uint32_t value = 0;

    [[nodiscard]] static constexpr Color fromChannels(int red, int green, int blue) {
        return {static_cast<std::uint32_t>(red | green << 8 | blue << 16)};
    }

    [[nodiscard]] constexpr int red() const { return static_cast<int>(value & 0xFF); }
    [[nodiscard]] constexpr int green() const { return static_cast<int>(value >> 8 & 0xFF); }
    [[nodiscard]] constexpr int blue() const { return static_cast<int>(value >> 16 & 0xFF); }
    bool operator==(const Color&) const = default;
};

inline constexpr Color white{0xFFFFFF};
inline constexpr Color black{0x000000};

}  // namespace kestrow
