#pragma once

#include <algorithm>

#include "foundation/frame_clock.h"

namespace kestrow {

/// How much of a fade passes in a menu second.
struct FadeRates {
    double opening = 3;
    double closing = 3.5;
};

/// One frame of something that opens and closes: `timer` rises to 1, or falls while `closing`.
/// False once it has closed, and its owner should go.
[[nodiscard]] inline bool stepFade(double& timer, bool closing, FadeRates rates = {}) {
    const double seconds = frameClock.deltaTimeInMenuS;
    timer =
        closing ? timer - rates.closing * seconds : std::min(timer + rates.opening * seconds, 1.0);
    return !closing || timer >= 0;
}

}  // namespace kestrow
