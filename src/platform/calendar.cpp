#include "platform/calendar.h"

#include <algorithm>
#include <array>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <utility>

namespace kestrow {

namespace {

/// The user may have travelled since the last call. The system's zone takes a file access to check,
/// which a long chat would pay thousands of times in one frame, so it is checked once a second.
void followTimeZone() {
    static std::time_t lastCheck = 0;
    const bool named = std::getenv("TZ") != nullptr;
    const std::time_t now = named ? 0 : std::time(nullptr);
    if (std::exchange(lastCheck, now) != now || named) tzset();
}

std::tm brokenDown(double moment, TimeZone zone) {
    constexpr double yearOne = -62135596800;
    constexpr double endOfYear9999 = 253402300799;
    const double held = std::isnan(moment) ? 0 : std::clamp(moment, yearOne, endOfYear9999);
    const auto seconds = static_cast<std::time_t>(std::floor(held));
    std::tm parts{};
    if (zone == TimeZone::Utc) {
        gmtime_r(&seconds, &parts);
    } else {
        followTimeZone();
        localtime_r(&seconds, &parts);
    }
    return parts;
}

std::string localText(double moment, const char* format) {
    static const locale_t userLocale = [] {
        const locale_t chosen = newlocale(LC_TIME_MASK, "", nullptr);
        return chosen != nullptr ? chosen : newlocale(LC_TIME_MASK, "C", nullptr);
    }();
    const std::tm parts = brokenDown(moment, TimeZone::Local);
    std::array<char, 128> text{};
    return {text.data(), strftime_l(text.data(), text.size(), format, &parts, userLocale)};
}

}  // namespace

DateTime dateTimeOf(double moment, TimeZone zone) {
    const std::tm parts = brokenDown(moment, zone);
    return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday,
            parts.tm_hour,        parts.tm_min,     parts.tm_sec};
}

std::string timeOfDayText(double moment) {
    return localText(moment, "%H:%M");
}

std::string shortDateText(double moment) {
    return localText(moment, "%x");
}

}  // namespace kestrow
