#pragma once

#include "platform/bitmap.h"

namespace kestrow::test {

/// The largest difference between the two colours in any channel.
[[nodiscard]] int colorDistance(Color a, Color b);

/// The largest distance between the colours of two pictures of one size.
[[nodiscard]] int largestDifference(const Bitmap& a, const Bitmap& b);

[[nodiscard]] Color colorAt(const Bitmap& picture, Point at);

}  // namespace kestrow::test
