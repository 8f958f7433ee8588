#pragma once

// The device's calendar. Moments are seconds since 1970 UTC; one that no calendar can hold is taken
// as the nearest that it can.

#include <string>

namespace kestrow {

enum class TimeZone { Utc, Local };

struct DateTime {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    bool operator==(const DateTime&) const = default;
};

[[nodiscard]] DateTime dateTimeOf(double moment, TimeZone zone);

/// Local hours and minutes, two digits each.
[[nodiscard]] std::string timeOfDayText(double moment);

/// The local date in the short form of the user's locale.
[[nodiscard]] std::string shortDateText(double moment);

}  // namespace kestrow
