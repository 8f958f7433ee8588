#pragma once

#include <algorithm>
#include <cmath>

namespace kestrow {

struct Point {
    double x = 0;
    double y = 0;

    bool operator==(const Point&) const = default;
};

[[nodiscard]] inline double distance(Point a, Point b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

/// A size in whole pixels.
struct Size {
    int width = 0;
    int height = 0;

    [[nodiscard]] constexpr bool empty() const { return width <= 0 || height <= 0; }
    bool operator==(const Size&) const = default;
};

/// An upright rectangle from its top-left corner to its bottom-right corner.
struct Rect {
    double x0 = 0;
    double y0 = 0;
    double x1 = 0;
    double y1 = 0;

    [[nodiscard]] static constexpr Rect around(Point centre, double width, double height) {
        return {centre.x - width / 2, centre.y - height / 2, centre.x + width / 2,
                centre.y + height / 2};
    }

    [[nodiscard]] constexpr double width() const { return x1 - x0; }
    [[nodiscard]] constexpr double height() const { return y1 - y0; }
    [[nodiscard]] constexpr Point centre() const { return {(x0 + x1) / 2, (y0 + y1) / 2}; }
    [[nodiscard]] constexpr bool hasArea() const { return x1 > x0 && y1 > y0; }
    /// What lies in both; without area when they don't meet.
    [[nodiscard]] constexpr Rect overlap(const Rect& other) const {
        return {std::max(x0, other.x0), std::max(y0, other.y0), std::min(x1, other.x1),
                std::min(y1, other.y1)};
    }
    /// The edges count as inside.
    [[nodiscard]] constexpr bool contains(Point p) const {
        return p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1;
    }
    bool operator==(const Rect&) const = default;
};

}  // namespace kestrow
