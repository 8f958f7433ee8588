#pragma once

// Robert Penner's easing curves. Each runs from `b` at time 0 to `e` at time `d`, and is
// extrapolated for a time `t` outside that span. `s` is the depth of a back curve's overshoot.

namespace kestrow {

[[nodiscard]] double ease_quadIn(double b, double e, double t, double d);
[[nodiscard]] double ease_quadOut(double b, double e, double t, double d);
[[nodiscard]] double ease_quadInOut(double b, double e, double t, double d);
[[nodiscard]] double ease_cubeIn(double b, double e, double t, double d);
[[nodiscard]] double ease_cubeOut(double b, double e, double t, double d);
[[nodiscard]] double ease_cubeInOut(double b, double e, double t, double d);
[[nodiscard]] double ease_expoIn(double b, double e, double t, double d);
[[nodiscard]] double ease_expoOut(double b, double e, double t, double d);
[[nodiscard]] double ease_expoInOut(double b, double e, double t, double d);
[[nodiscard]] double ease_bounceIn(double b, double e, double t, double d);
[[nodiscard]] double ease_bounceOut(double b, double e, double t, double d);
[[nodiscard]] double ease_bounceInOut(double b, double e, double t, double d);
[[nodiscard]] double ease_backIn(double b, double e, double t, double d, double s);
[[nodiscard]] double ease_backOut(double b, double e, double t, double d, double s);
[[nodiscard]] double ease_backInOut(double b, double e, double t, double d, double s);

// Out to `e` by the time `peek`, and back to `b` by the time `total`.
[[nodiscard]] double ease_quadOut_peek(double b, double e, double t, double peek, double total);
[[nodiscard]] double ease_quadInOut_peek(double b, double e, double t, double peek, double total);
[[nodiscard]] double ease_backIn_peek(double b, double e, double t, double peek, double total,
                                      double s);

/// The curve from `a` to `b` over an amount from 0 to 1, resting on `a` and `b` outside that span.
template <class Curve, class... Overshoot>
[[nodiscard]] double clamped_ease(Curve curve, double a, double b, double amount, Overshoot... s) {
    if (amount >= 1) return b;
    if (amount <= 0) return a;
    return curve(a, b, amount, 1, s...);
}

}  // namespace kestrow
