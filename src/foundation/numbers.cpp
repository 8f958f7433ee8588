/*
 * Rounding, wrapping and easing arithmetic. The integer conversions share `saturated`, the two
 * merges walk their points through `alongPath`, and the angle functions take the shorter way from
 * `turnToward`.
 */
#include "foundation/numbers.h"

#include <cmath>
#include <limits>

namespace kestrow {

namespace {

int saturated(double whole) {
    using Limits = std::numeric_limits<int>;
    // Casting NaN or a value outside `int` is undefined. NaN is caught first because `limit` would
    // turn it into the lowest `int`, not 0.
    return std::isnan(whole) ? 0 : static_cast<int>(limit(whole, Limits::min(), Limits::max()));
}

/// The shortest turn from `angle` to `target`, from -180 to below 180.
double turnToward(double angle, double target) {
    // From 350 to 10: -340 + 180 is -160, which wraps to 200, and 200 - 180 leaves a turn of 20.
    return mod_negative(target - angle + 180, 360) - 180;
}

double alongPath(double amount, std::initializer_list<double> points,
                 double (*between)(double, double, double)) {
    // `amount` has to be below 1, or `leg + 1` would lie past the last point; both callers cap it.
    // With three points, 0.75 gives position 1.5: leg 1, half covered.
    const double position = amount * static_cast<double>(points.size() - 1);
    const int leg = floorToInt(position);
    return between(points.begin()[leg], points.begin()[leg + 1], position - leg);
}

}  // namespace

int roundToInt(double value) {
    return saturated(std::round(value));
}

int floorToInt(double value) {
    return saturated(std::floor(value));
}

double lerp_time(double value, double target, double rate, double time) {
    return mix(value, target, limit01(1 - std::pow(1 - rate, time)));
}

double value_shift(double value, double target, double step) {
    return value < target ? std::fmin(value + step, target) : std::fmax(value - step, target);
}

double mod_negative(double a, double b) {
    return a - std::floor(a / b) * b;
}

double value_suppress(double x, double k) {
    return std::copysign(std::log2(std::abs(x) * k + 1) / k, x);
}

double values_merge(double amount, std::initializer_list<double> values) {
    return alongPath(limit(amount, 0, 0.999999), values, mix);
}

double angle_shift(double angle, double target, double step) {
    angle = std::fmod(angle, 360);
    target = std::fmod(target, 360);
    const double turn = turnToward(angle, target);
    // The result isn't wrapped: from 350 toward 10 by 15 it is 365, which the `fmod` of a next
    // call brings back to 5.
    if (std::abs(turn) < step) return target;
    return turn < 0 ? angle - step : angle + step;
}

double angle_lerp(double angle, double target, double amount) {
    return angle_shift(angle, target, std::abs(turnToward(angle, target)) * amount);
}

double angle_lerp_time(double angle, double target, double remaining, double time) {
    return angle_lerp(angle, target, limit01(1 - std::pow(remaining, time)));
}

double angles_merge(double amount, std::initializer_list<double> angles) {
    return alongPath(limit(amount, 0, 0.999999999), angles, angle_lerp);
}

}  // namespace kestrow
