#include "platform/clock.h"

#include <chrono>
#include <ctime>

namespace kestrow {

namespace {

/// Unlike the standard steady clock this one runs on while the machine sleeps, so that the time
/// stamps which follow the frames' durations are still right when it wakes.
std::chrono::nanoseconds sinceBoot() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

class SystemClock final : public Clock {
public:
    std::int64_t microseconds() override {
        return (sinceBoot() - start_) / std::chrono::microseconds(1);
    }

    std::int64_t utcSeconds() override {
        return std::chrono::system_clock::now().time_since_epoch() / std::chrono::seconds(1);
    }

private:
    std::chrono::nanoseconds start_ = sinceBoot();
};

}  // namespace

std::unique_ptr<Clock> makeSystemClock() {
    return std::make_unique<SystemClock>();
}

}  // namespace kestrow
