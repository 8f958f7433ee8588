/*
 * Blends two colours by applying one function to red, green and blue in turn, with the amount
 * limited beforehand.
 */
#include "foundation/color_math.h"

#include <cmath>

#include "foundation/numbers.h"

namespace kestrow {

namespace {

template <class Blender>
Color perChannel(Color from, Color to, Blender blend) {
    return Color::fromChannels(blend(from.red(), to.red()), blend(from.green(), to.green()),
                               blend(from.blue(), to.blue()));
}

}  // namespace

Color mixColors(Color from, Color to, double amount) {
    return perChannel(
        from, to, [t = limit01(amount)](double a, double b) { return roundToInt(mix(a, b, t)); });
}

Color merge_color_squared(Color from, Color to, double amount) {
    return perChannel(from, to, [t = limit01(amount)](double a, double b) {
        // Half way from 0 to 255 this is the root of 32512.5, about 180.3, cut to 180; the linear
        // blend has 127.5 before rounding.
        return static_cast<int>(std::sqrt(mix(a * a, b * b, t)));
    });
}

}  // namespace kestrow
