#pragma once

#include <vector>

#include "files.h"

namespace kestrow::assets {

/// A colour multiplied by its alpha, all from 0 to 1, so that pixels can simply be averaged.
struct Pixel {
    double red = 0, green = 0, blue = 0, alpha = 0;

    void add(const Pixel& other, double weight) {
        red += other.red * weight;
        green += other.green * weight;
        blue += other.blue * weight;
        alpha += other.alpha * weight;
    }
};

struct Area {
    int x = 0, y = 0, width = 0, height = 0;
};

/// A picture in the making. It starts out transparent.
class Bitmap {
public:
    Bitmap(int width, int height)
        : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height) {}

    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }
    [[nodiscard]] Pixel& at(int x, int y) { return pixels_[y * width_ + x]; }
    [[nodiscard]] const Pixel& at(int x, int y) const { return pixels_[y * width_ + x]; }
    /// The pixel nearest to (x, y), which may lie outside.
    [[nodiscard]] const Pixel& nearest(int x, int y) const;

    /// Each new pixel is the mean of the area that it covers.
    [[nodiscard]] Bitmap resized(int width, int height) const;
    /// A Gaussian blur that takes the edge pixels to go on for ever.
    [[nodiscard]] Bitmap blurred(double deviation) const;
    /// With `border` more pixels on every side, which repeat the edge.
    [[nodiscard]] Bitmap extruded(int border) const;
    /// What `area` holds beyond the edges is transparent.
    [[nodiscard]] Bitmap cropped(Area area) const;
    /// The smallest area that holds everything visible.
    [[nodiscard]] Area visibleArea() const;

    /// Lays `picture` over this one, with its top left corner at (x, y).
    void draw(const Bitmap& picture, int x, int y);

    /// Writes straight alpha. Transparent pixels take the colour of their neighbours, so that
    /// filtering gives no dark fringes.
    void savePng(const Path& path) const;

private:
    int width_;
    int height_;
    std::vector<Pixel> pixels_;
};

}  // namespace kestrow::assets
