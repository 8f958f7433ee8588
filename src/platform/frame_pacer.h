#pragma once

#include <chrono>

namespace kestrow {

/// Several motions move a fixed way each frame, so the rate is the same on every display.
inline constexpr int framesPerSecond = 60;

/// Holds a loop to `framesPerSecond`.
class FramePacer {
public:
    /// Sleeps until the next frame is due. Time lost to a slow frame is not made up for.
    void waitForNextFrame();

private:
    std::chrono::steady_clock::time_point due_ = std::chrono::steady_clock::now();
};

}  // namespace kestrow
