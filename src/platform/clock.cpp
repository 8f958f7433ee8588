#include "platform/clock.h"

#include <chrono>

namespace kestrow {

namespace {

class SystemClock final : public Clock {
public:
    std::int64_t microseconds() override {
        return (std::chrono::steady_clock::now() - start_) / std::chrono::microseconds(1);
    }

    std::int64_t utcSeconds() override {
        return std::chrono::system_clock::now().time_since_epoch() / std::chrono::seconds(1);
    }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace

std::unique_ptr<Clock> makeSystemClock() {
    return std::make_unique<SystemClock>();
}

}  // namespace kestrow
