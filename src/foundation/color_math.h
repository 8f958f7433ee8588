#pragma once

#include "platform/color.h"

namespace kestrow {

/// Swaps red and blue: turns a colour written as 0xRRGGBB into drawing order, and back.
[[nodiscard]] constexpr Color rgb_to_bgr(Color color) {
    return Color::fromChannels(color.blue(), color.green(), color.red());
}

/// The linear blend of each channel, with `amount` held within 0 to 1.
[[nodiscard]] Color mixColors(Color from, Color to, double amount);

/// The blend of the channels' squares, which stays bright half way between two colours.
[[nodiscard]] Color merge_color_squared(Color from, Color to, double amount);

}  // namespace kestrow
