#pragma once

#include <cstdint>
#include <memory>

namespace kestrow {

/// Where the program gets the time from.
class Clock {
public:
    virtual ~Clock() = default;

    /// Time since the program started, the machine's sleep included. Never runs backwards.
    [[nodiscard]] virtual std::int64_t microseconds() = 0;
    /// The device's date and time in whole seconds since 1970 UTC.
    [[nodiscard]] virtual std::int64_t utcSeconds() = 0;

    /// The run clock: whole milliseconds since the program started.
    [[nodiscard]] std::int64_t milliseconds() { return microseconds() / 1000; }
};

[[nodiscard]] std::unique_ptr<Clock> makeSystemClock();

}  // namespace kestrow
