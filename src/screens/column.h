#pragma once

#include "foundation/display.h"

namespace kestrow {

/// The width of a column of content, in screen heights, at its widest.
inline constexpr double widestColumnRatio = 0.6;

/// The width, in screen widths, of the column in which a screen lays out its content: all of a
/// narrow screen, and 0.6 of the height of a wider one.
[[nodiscard]] inline double columnWidth() {
    return display.guiRatio() > widestColumnRatio ? widestColumnRatio / display.guiRatio() : 1;
}

}  // namespace kestrow
