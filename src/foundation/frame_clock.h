#pragma once

#include <chrono>
#include <cstdint>

namespace kestrow {

/// The clock of deadlines and timers: seconds since the program started, the machine's sleep
/// included. Unlike the device's clock, which the player may set back or which may jump, it only
/// moves forward; and unlike the frame's time stamps it is read afresh at every call, so that what
/// happens between frames, after the program was stopped for a while, is timed from when it
/// happens.
struct RunClock {
    using rep = double;
    using period = std::ratio<1>;
    using duration = std::chrono::duration<rep, period>;
    using time_point = std::chrono::time_point<RunClock>;
    static constexpr bool is_steady = true;

    [[nodiscard]] static time_point now();
};

/// A moment by `RunClock`.
using RunTime = RunClock::time_point;
/// A span of time by `RunClock`, in seconds.
using RunSeconds = RunClock::duration;

/// The times by which everything moves. They hold still from one before-update to the next.
struct FrameClock {
    // The last frame's duration, one second at most.
    double deltaTimeGameUS = 0.1;
    double deltaTimeGame = 0.0001;  ///< Milliseconds.
    double deltaTimeGameS = 0.0000001;

    // The same for menus. While menu animations are off it is so long that they end in one frame.
    double deltaTimeInMenuUS = 0.1;
    double deltaTimeInMenu = 0.0001;  ///< Milliseconds.
    double deltaTimeInMenuS = 0.0000001;

    // Time since 1970 UTC. The first two follow the server's clock once it is known.
    double currentTimeStamp = 0;  ///< Seconds.
    double currentTimeStampMS = 0;
    double currentLocalTimeStamp = 0;  ///< The device's second with a running fraction.

    /// The frames' durations added up: `RunClock` as it stood at this frame, for what moves with
    /// the frames, such as a fade, and should not jump with the device's clock.
    RunTime frameRunTime;

    /// Game seconds since the main scene settled.
    double timeSinceBoot = 0;

    /// Sets all three time stamps.
    void startAt(double timestamp);
    /// Moves on by one frame, at the end of which the device's clock reads `deviceSecond`.
    void advance(std::int64_t frameMicroseconds, double deviceSecond, bool menuAnimations);
};

inline FrameClock frameClock;

/// The device's date and time in whole seconds since 1970 UTC.
[[nodiscard]] double get_timestamp();

}  // namespace kestrow
