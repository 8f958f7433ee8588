/*
 * Compares colours and pictures by their largest channel difference, so (10, 20, 30) and (12, 15,
 * 30) are 5 apart.
 */
#include "support/pixels.h"

#include <algorithm>
#include <cstdlib>

namespace kestrow::test {

int colorDistance(Color a, Color b) {
    return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                     std::abs(a.blue() - b.blue())});
}

// Walks the first picture's size, so the second must be at least as large. Empty pictures give 0.
int largestDifference(const Bitmap& a, const Bitmap& b) {
    int largest = 0;
    for (int y = 0; y < a.size.height; ++y) {
        for (int x = 0; x < a.size.width; ++x)
            largest = std::max(largest, colorDistance(a.colorAt(x, y), b.colorAt(x, y)));
    }
    return largest;
}

// The casts drop the fraction, so x = 3.9 reads column 3.
Color colorAt(const Bitmap& picture, Point at) {
    return picture.colorAt(static_cast<int>(at.x), static_cast<int>(at.y));
}

}  // namespace kestrow::test
