#include "foundation/time_text.h"

#include <array>
#include <chrono>
#include <cmath>

#include "foundation/frame_clock.h"
#include "foundation/localization.h"
#include "foundation/strings.h"

namespace kestrow {

namespace {

struct Unit {
    std::string_view key;
    double inUnitsBefore;  ///< Its length, counted in the unit before it.
    double shownBelow;
    /// Of the unit before it, in this unit. Where it is given, the amount is multiplied by it in
    /// place of the division, whose rounding would keep fifty years of 365.2422 days below 50.
    double perUnitBefore = 0;
};

constexpr std::array<Unit, 12> units{{
    {"second", 1, 90},
    {"minute", 60, 90},
    {"hour", 60, 72},
    {"day", 24, 14},
    {"week", 7, 10},
    {"month", 30.0 / 7, 30},
    {"year", 0, 50, 0.08213727767492365},  // 30 / 365.2422: a year is 12.17474 months.
    {"decade", 10, 50},
    {"century", 10, 50},
    {"millennium", 10, 5000},
    {"million_year", 1000, 5000},
    {"billion_year", 1000, 5000},
}};

/// The day on the device's calendar. Days are compared, since not all of them are 24 hours long.
std::chrono::sys_days localDayOf(double seconds) {
    const DateTime date = dateTimeOf(seconds, TimeZone::Local);
    return std::chrono::year(date.year) / date.month / date.day;
}

}  // namespace

std::string scr_formatted_time_left(double seconds) {
    double amount = seconds;
    for (const Unit& unit : units) {
        amount =
            unit.perUnitBefore != 0 ? amount * unit.perUnitBefore : amount / unit.inUnitsBefore;
        if (amount < unit.shownBelow) return localize_digit("time", unit.key, std::round(amount));
    }
    return localize_digit("time", "heat_death", std::round(amount));
}

std::string scr_get_formatted_time(double seconds) {
    const double hours = std::floor(seconds / 3600);
    const double minutes = std::floor(std::fmod(seconds, 3600) / 60);
    const double rest = std::floor(std::fmod(seconds, 60));
    const auto field = [](double value) { return ":" + scr_format_with_zeroes(value, 2); };
    if (hours > 0) return numberText(hours) + field(minutes) + field(rest);
    if (minutes > 0) return numberText(minutes) + field(rest);
    return numberText(rest);
}

std::string scr_format_with_zeroes(double number, int width) {
    std::string text = numberText(number);
    while (std::ssize(text) < width) text.insert(0, 1, '0');
    return text;
}

DateTime date_from_unix(double seconds) {
    return dateTimeOf(seconds, TimeZone::Utc);
}

std::string pretty_print_time_safe(double seconds) {
    return timeOfDayText(seconds);
}

std::string chat_formatted_date(double milliseconds) {
    const double seconds = milliseconds / 1000;
    const auto daysAgo = (localDayOf(get_timestamp()) - localDayOf(seconds)).count();
    if (daysAgo == 0) return pretty_print_time_safe(seconds);
    if (daysAgo == 1) return "Yesterday " + pretty_print_time_safe(seconds);
    return shortDateText(seconds);
}

}  // namespace kestrow
