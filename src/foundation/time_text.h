#pragma once

#include <string>

#include "platform/calendar.h"

namespace kestrow {

/// A duration in the current language, rounded to its most fitting unit.
[[nodiscard]] std::string scr_formatted_time_left(double seconds);

/// A duration as a stopwatch shows it: "5", "1:05" or "1:02:05".
[[nodiscard]] std::string scr_get_formatted_time(double seconds);

/// With "0" put in front until it is at least `width` characters long.
[[nodiscard]] std::string scr_format_with_zeroes(double number, int width);

/// The date and time in UTC.
[[nodiscard]] DateTime date_from_unix(double seconds);

/// The local time of day.
[[nodiscard]] std::string pretty_print_time_safe(double seconds);

/// The text beside a chat message: its time today, "Yesterday " and its time, or its date.
[[nodiscard]] std::string chat_formatted_date(double milliseconds);

}  // namespace kestrow
