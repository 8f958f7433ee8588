#pragma once

#include "foundation/display.h"

namespace kestrow {

/// The width, in screen widths, of the column in which a screen lays out its content: all of a
/// narrow screen, and 0.6 of the height of a wider one.
[[nodiscard]] inline double columnWidth() {
    constexpr double widestRatio = 0.6;
    return display.guiRatio() > widestRatio ? widestRatio / display.guiRatio() : 1;
}

}  // namespace kestrow
