#pragma once

// Small arithmetic that is safe for any input, and the approaches by which animations move.

#include <initializer_list>
#include <numbers>

namespace kestrow {

/// The value held within `low` to `high`. NaN gives `low`, and so does a `high` below `low`.
[[nodiscard]] constexpr double limit(double value, double low, double high) {
    if (value > high) value = high;
    return value > low ? value : low;
}

[[nodiscard]] constexpr double limit01(double value) {
    return limit(value, 0, 1);
}

/// The linear interpolation, which runs on beyond both ends.
[[nodiscard]] constexpr double mix(double from, double to, double amount) {
    return from + (to - from) * amount;
}

[[nodiscard]] constexpr double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

// These stop at the ends of `int`'s range, and give 0 for NaN.
[[nodiscard]] int roundToInt(double value);
[[nodiscard]] int floorToInt(double value);

/// Covers the fraction `rate` of the remaining distance in each unit of `time`.
[[nodiscard]] double lerp_time(double value, double target, double rate, double time);

/// Moves by `step` toward the target without passing it.
[[nodiscard]] double value_shift(double value, double target, double step);

/// The floored modulo: from 0 to below `b` for a positive `b`, also for a negative `a`.
[[nodiscard]] double mod_negative(double a, double b);

/// A signed logarithmic squashing that grows like `x` near 0 and slowly for large `x`.
[[nodiscard]] double value_suppress(double x, double k);

/// The point at `amount`, from 0 to 1, of the piecewise-linear path through two or more values.
[[nodiscard]] double values_merge(double amount, std::initializer_list<double> values);

// The same for angles in degrees, which take the shorter way round.
[[nodiscard]] double angle_shift(double angle, double target, double step);
[[nodiscard]] double angle_lerp(double angle, double target, double amount);
/// Unlike in `lerp_time`, `remaining` is the fraction that is left after each unit of time.
[[nodiscard]] double angle_lerp_time(double angle, double target, double remaining, double time);
[[nodiscard]] double angles_merge(double amount, std::initializer_list<double> angles);

}  // namespace kestrow
