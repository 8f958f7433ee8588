/*
 * Compares number helpers, easing curves and colour mixing with values worked out by hand. The
 * numeric tests list calls with their expected results, and one shared loop checks them within a
 * small tolerance; colours are compared exactly.
 */
#include "foundation/numbers.h"

#include <gtest/gtest.h>

#include <cmath>

#include "foundation/color_math.h"
#include "foundation/easing.h"

namespace kestrow {
namespace {

// Keeps the source text of a call beside its result, since the value alone would not tell which
// line of a long table failed.
struct Case {
    Case(const char* text, double value, double wanted)
        : call(text), actual(value), expected(wanted) {}

    const char* call;
    double actual;
    double expected;
};
/// A case that names its own call, so that a failure says which one it was.
#define CASE(call, expected) Case(#call, call, expected)

void check(std::initializer_list<Case> cases) {
    for (const Case& one : cases) EXPECT_NEAR(one.actual, one.expected, 1e-6) << one.call;
}

TEST(Numbers, Approaches) {
    // A rate applies per unit of time and compounds: 0.2 over 2 units leaves 0.8 * 0.8 = 0.64 of
    // the way, hence 3.6. Angles take the short way round and are not wrapped afterwards, so 350
    // toward 30 passes 370. A merge amount of 1 is held just below 1, which keeps it inside the
    // last pair and gives 19.99998. Where the limits cross, or the value is no number, the lower
    // limit wins.
    check({
        CASE(lerp_time(0, 10, 0.2, 2), 3.6),
        CASE(lerp_time(0, 10, 1, 0.1), 10),
        CASE(lerp_time(4, 10, 0.2, 0), 4),
        CASE(value_shift(5, 3, 10), 3),
        CASE(value_shift(1, 3, 0.5), 1.5),
        CASE(mod_negative(-1, 3), 2),
        CASE(value_suppress(-3, 1), -2),
        CASE(value_suppress(6, 0.5), 4),
        CASE(values_merge(0.75, {0, 10, 30}), 20),
        CASE(values_merge(1, {0, 10, 20}), 19.99998),
        CASE(angle_shift(350, 10, 5), 355),
        CASE(angle_shift(350, 10, 30), 10),
        CASE(angle_shift(-30, 300, 5), -35),
        CASE(angle_lerp_time(10, 350, 0.25, 1), -5),
        CASE(angles_merge(0.25, {350, 30, 90}), 370),
        CASE(limit(std::nan(""), 2, 3), 2),
        CASE(limit(5, 0, -1), 0),
        CASE(roundToInt(1e300), 2147483647),
    });
}

// Each family is checked at a point on both sides of its middle, worked out by hand.
TEST(Numbers, EasingCurves) {
    // The arguments are start, end, time and duration. A bare curve does not stop at its duration:
    // quadOut at twice the time is back at 0, which is why clamped_ease holds 1.2 at 1. The peek
    // forms rise until the given moment and fall over the rest, so 0.65 is halfway down between
    // 0.3 and 1.
    check({
        CASE(ease_quadIn(0, 10, 0.5, 1), 2.5),
        CASE(ease_quadOut(0, 10, 0.5, 1), 7.5),
        CASE(ease_quadOut(0, 10, 2, 1), 0),
        CASE(ease_quadInOut(10, 20, 1, 4), 11.25),
        CASE(ease_quadInOut(10, 20, 3, 4), 18.75),
        CASE(ease_cubeIn(0, 8, 0.5, 1), 1),
        CASE(ease_cubeOut(0, 8, 0.5, 1), 7),
        CASE(ease_cubeInOut(0, 16, 0.75, 1), 15),
        CASE(ease_expoIn(0, 1024, 0, 1), 1),
        CASE(ease_expoOut(0, 1024, 1, 1), 1023),
        CASE(ease_expoInOut(0, 64, 0.75, 1), 63),
        CASE(ease_backIn(0, 1, 0.5, 1, 2), -0.125),
        CASE(ease_backOut(0, 1, 0.5, 1, 2), 1.125),
        CASE(ease_backInOut(0, 1, 0.25, 1, 2), -0.128125),
        CASE(ease_backInOut(0, 1, 0.75, 1, 2), 1.128125),
        CASE(ease_bounceOut(0, 1, 0.2, 1), 0.3025),
        CASE(ease_bounceOut(0, 1, 1.5, 2.75), 0.75),
        CASE(ease_bounceOut(0, 1, 2.25, 2.75), 0.9375),
        CASE(ease_bounceOut(0, 1, 1, 1), 1),
        CASE(ease_bounceIn(0, 1, 0.8, 1), 0.6975),
        CASE(ease_bounceInOut(0, 2, 0.6, 1), 1.3025),
        CASE(ease_quadOut_peek(0, 1, 0.3, 0.3, 1), 1),
        CASE(ease_quadInOut_peek(0, 1, 0.65, 0.3, 1), 0.5),
        CASE(ease_backIn_peek(0, 1, 0.75, 0.5, 1, 2), 1.125),
        CASE(clamped_ease(ease_quadOut, 1, 2, 1.2), 2),
        CASE(clamped_ease(ease_backOut, 0, 1, 0.5, 2), 1.125),
    });
}

TEST(Numbers, Colours) {
    EXPECT_EQ(rgb_to_bgr(Color{0x123456}), Color{0x563412});
    // Mixes the squares of the channels: the root of half of 255 * 255 is about 180, or B4, where
    // a plain mean gives 80.
    EXPECT_EQ(merge_color_squared(black, white, 0.5), Color{0xB4B4B4});
    // A negative amount counts as 0 and leaves the first colour.
    EXPECT_EQ(merge_color_squared(Color{0x123456}, white, -1), Color{0x123456});
    EXPECT_EQ(mixColors(Color{0x000010}, Color{0x200030}, 0.5), Color{0x100020});
}

}  // namespace
}  // namespace kestrow
