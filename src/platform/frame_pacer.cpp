/*
 * Sleeps to deadlines one period apart, so small oversleeps don't add up; a late frame restarts
 * from now.
 */
#include "platform/frame_pacer.h"

#include <algorithm>
#include <thread>

namespace kestrow {

void FramePacer::waitForNextFrame() {
    constexpr auto period = std::chrono::nanoseconds(std::chrono::seconds(1)) / framesPerSecond;
    due_ = std::max(due_ + period, std::chrono::steady_clock::now());
    std::this_thread::sleep_until(due_);
}

}  // namespace kestrow
