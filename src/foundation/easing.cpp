/*
 * Computes values that move from `b` to `e` along a curve. The plain functions divide the time `t`
 * by the duration `d`, bend that fraction and mix the two ends by the result; the `peek` forms
 * join two such moves, there and back. Nothing here limits the fraction, so callers keep `t`
 * within the duration, and `d` must not be zero.
 */
#include "foundation/easing.h"

#include <cmath>

#include "foundation/numbers.h"

namespace kestrow {

namespace {

// Each family is one curve that starts slowly and runs from (0, 0) to (1, 1). Its other two forms
// follow from that one.

double quad(double u) {
    return u * u;
}

double cube(double u) {
    return u * u * u;
}

double expo(double u) {
    // Starts at 2^-10, about 0.001, and not exactly at 0; it ends at exactly 1.
    return std::exp2(10 * (u - 1));
}

auto back(double s) {
    // Dips below 0 before it rises. With s = 1 and u = 0.25 it gives 0.0625 * (0.5 - 1) =
    // -0.03125, and it is back at 0 when u is 0.5.
    return [s](double u) { return u * u * ((s + 1) * u - s); };
}

/// Four parabolic arcs, each higher than the one before.
double bounce(double u) {
    constexpr double unit = 1 / 2.75;
    const double v = 1 - u;
    const auto arc = [v](double centre, double floor) {
        // 7.5625 is 2.75 squared, so the distance from the centre counts in `unit`s. The second
        // arc ends 0.5 units from its centre, where 0.25 + 0.75 makes 1 and the result 0. The
        // other arcs meet their neighbours at 0 in the same way.
        return 1 - (7.5625 * quad(v - centre * unit) + floor);
    };
    if (v < unit) return arc(0, 0);
    if (v < 2 * unit) return arc(1.5, 0.75);
    if (v < 2.5 * unit) return arc(2.25, 0.9375);
    return arc(2.625, 0.984375);
}

template <class Curve>
double out(Curve in, double u) {
    // Turns the curve half round, so that it ends slowly: `quad` at 0.25 becomes 1 - 0.5625 =
    // 0.4375.
    return 1 - in(1 - u);
}

template <class Curve>
double inOut(Curve in, double u) {
    // Two half-size copies meet at (0.5, 0.5). For `quad`, 0.75 gives 0.5 + 0.75 / 2 = 0.875.
    return u < 0.5 ? in(2 * u) / 2 : 0.5 + out(in, 2 * u - 1) / 2;
}

template <class Ease, class... Overshoot>
double thereAndBack(Ease ease, double b, double e, double t, double peek, double total,
                    Overshoot... s) {
    // The way back swaps the ends and restarts the clock: with a peek of 2 and a total of 5, time
    // 3 is 1 of 3 on the return. `total` must be greater than `peek`.
    return t < peek ? ease(b, e, t, peek, s...) : ease(e, b, t - peek, total - peek, s...);
}

}  // namespace

double ease_quadIn(double b, double e, double t, double d) {
    return mix(b, e, quad(t / d));
}

double ease_quadOut(double b, double e, double t, double d) {
    return mix(b, e, out(quad, t / d));
}

double ease_quadInOut(double b, double e, double t, double d) {
    return mix(b, e, inOut(quad, t / d));
}

double ease_cubeIn(double b, double e, double t, double d) {
    return mix(b, e, cube(t / d));
}

double ease_cubeOut(double b, double e, double t, double d) {
    return mix(b, e, out(cube, t / d));
}

double ease_cubeInOut(double b, double e, double t, double d) {
    return mix(b, e, inOut(cube, t / d));
}

double ease_expoIn(double b, double e, double t, double d) {
    return mix(b, e, expo(t / d));
}

double ease_expoOut(double b, double e, double t, double d) {
    return mix(b, e, out(expo, t / d));
}

double ease_expoInOut(double b, double e, double t, double d) {
    return mix(b, e, inOut(expo, t / d));
}

double ease_bounceIn(double b, double e, double t, double d) {
    return mix(b, e, bounce(t / d));
}

double ease_bounceOut(double b, double e, double t, double d) {
    return mix(b, e, out(bounce, t / d));
}

double ease_bounceInOut(double b, double e, double t, double d) {
    return mix(b, e, inOut(bounce, t / d));
}

double ease_backIn(double b, double e, double t, double d, double s) {
    return mix(b, e, back(s)(t / d));
}

double ease_backOut(double b, double e, double t, double d, double s) {
    return mix(b, e, out(back(s), t / d));
}

double ease_backInOut(double b, double e, double t, double d, double s) {
    // `inOut` halves the curve's height and so its dip; the greater `s` makes up for that. With s
    // = 1.70158 the dip stays at about a tenth of the way, as in `ease_backIn`.
    return mix(b, e, inOut(back(1.525 * s), t / d));
}

double ease_quadOut_peek(double b, double e, double t, double peek, double total) {
    return thereAndBack(ease_quadOut, b, e, t, peek, total);
}

double ease_quadInOut_peek(double b, double e, double t, double peek, double total) {
    return thereAndBack(ease_quadInOut, b, e, t, peek, total);
}

double ease_backIn_peek(double b, double e, double t, double peek, double total, double s) {
    return thereAndBack(ease_backIn, b, e, t, peek, total, s);
}

}  // namespace kestrow
