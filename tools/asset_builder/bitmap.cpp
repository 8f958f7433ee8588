/*
 * Resizes, blurs, combines and saves pictures whose pixels are fractions multiplied by alpha.
 * Resizing and blurring differ only in their filters, which list the weighted old pixels behind
 * each new one; the same pass then runs over the rows and, after a transposition, over the
 * columns. Colours become bytes with straight alpha only when a picture is saved, so the steps
 * before that add no byte rounding to them.
 */
#include "bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace kestrow::assets {
namespace {

struct Tap {
    // May lie outside the picture, because the filter pass reads through `nearest`.
    int source = 0;
    double weight = 0;
};

/// For each new pixel along one axis, the old pixels that it is mixed from.
using Filter = std::vector<std::vector<Tap>>;

// Weights each old pixel by the share of the new one that it covers. From 5 pixels to 2 the span
// is 2.5, so the first new pixel takes 0.4, 0.4 and 0.2 of pixels 0, 1 and 2. `newSize` must be
// above zero.
Filter areaFilter(int oldSize, int newSize) {
    const double span = static_cast<double>(oldSize) / newSize;
    Filter filter(newSize);
    for (int i = 0; i < newSize; ++i) {
        const double from = i * span;
        const double to = from + span;
        for (int source = static_cast<int>(from); source < to; ++source) {
            const double covered = std::min(to, source + 1.0) - std::max(from, source + 0.0);
            filter[i].push_back({source, covered / span});
        }
    }
    return filter;
}

// Cuts the bell off at three deviations and divides by the total, so that the weights add up to 1
// and a flat area keeps its value. The deviation must be above zero, as the bell divides by it.
Filter gaussianFilter(int size, double deviation) {
    const int reach = static_cast<int>(std::ceil(3 * deviation));
    const auto bell = [&](int offset) { return std::exp(-std::pow(offset / deviation, 2) / 2); };
    double total = 0;
    for (int offset = -reach; offset <= reach; ++offset) total += bell(offset);

    Filter filter(size);
    for (int i = 0; i < size; ++i) {
        for (int offset = -reach; offset <= reach; ++offset) {
            filter[i].push_back({i + offset, bell(offset) / total});
        }
    }
    return filter;
}

/// Filters the rows and writes them as columns, so that two passes cover both axes.
Bitmap filteredAndTransposed(const Bitmap& picture, const Filter& filter) {
    Bitmap result(picture.height(), static_cast<int>(filter.size()));
    for (int row = 0; row < result.width(); ++row) {
        for (int i = 0; i < result.height(); ++i) {
            for (const Tap& tap : filter[i]) {
                result.at(row, i).add(picture.nearest(tap.source, row), tap.weight);
            }
        }
    }
    return result;
}

Bitmap filtered(const Bitmap& picture, const Filter& across, const Filter& down) {
    // The first pass turns a width x height picture into one of height x new width, so `down` then
    // meets the old columns as rows. The second transposition restores the orientation.
    return filteredAndTransposed(filteredAndTransposed(picture, across), down);
}

Uint8 toByte(double fraction) {
    return static_cast<Uint8>(std::lround(std::clamp(fraction, 0.0, 1.0) * 255));
}

SDL_Color straightColor(const Bitmap& picture, int x, int y) {
    Pixel color = picture.at(x, y);
    const Uint8 alpha = toByte(color.alpha);
    if (alpha == 0) {
        // The sum of the nine pixels is divided by its own alpha below, which gives their mean
        // colour weighted by opacity. `alpha` was taken before, so the pixel stays transparent:
        // beside one opaque red pixel it is saved as 255, 0, 0, 0.
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) color.add(picture.nearest(x + dx, y + dy), 1);
        }
    }
    if (color.alpha <= 0) return {};
    return {toByte(color.red / color.alpha), toByte(color.green / color.alpha),
            toByte(color.blue / color.alpha), alpha};
}

}  // namespace

const Pixel& Bitmap::nearest(int x, int y) const {
    return at(std::clamp(x, 0, width_ - 1), std::clamp(y, 0, height_ - 1));
}

Bitmap Bitmap::resized(int width, int height) const {
    return filtered(*this, areaFilter(width_, width), areaFilter(height_, height));
}

Bitmap Bitmap::blurred(double deviation) const {
    return filtered(*this, gaussianFilter(width_, deviation), gaussianFilter(height_, deviation));
}

Bitmap Bitmap::extruded(int border) const {
    Bitmap result(width_ + 2 * border, height_ + 2 * border);
    for (int y = 0; y < result.height_; ++y) {
        for (int x = 0; x < result.width_; ++x) result.at(x, y) = nearest(x - border, y - border);
    }
    return result;
}

Bitmap Bitmap::cropped(Area area) const {
    Bitmap result(area.width, area.height);
    // The negative offset brings the corner of the area to (0, 0), and `draw` clips the rest.
    result.draw(*this, -area.x, -area.y);
    return result;
}

Area Bitmap::visibleArea() const {
    // The bounds start inside out, so a picture with nothing visible leaves `right` at 0 and gives
    // an empty area. `right` and `bottom` lie one past the last visible pixel.
    int left = width_, top = height_, right = 0, bottom = 0;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            // Alpha that would be saved as 0 counts as clear, so the faintest tail of a blur does
            // not widen the area.
            if (toByte(at(x, y).alpha) == 0) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = std::max(bottom, y + 1);
        }
    }
    return right > left ? Area{left, top, right - left, bottom - top} : Area{};
}

void Bitmap::draw(const Bitmap& picture, int x, int y) {
    for (int row = std::max(y, 0); row < std::min(y + picture.height_, height_); ++row) {
        for (int column = std::max(x, 0); column < std::min(x + picture.width_, width_); ++column) {
            Pixel mixed = picture.at(column - x, row - y);
            // The lower pixel shows through by what the upper one leaves open: alpha 0.5 over 0.5
            // gives 0.5 + 0.5 * 0.5 = 0.75.
            mixed.add(at(column, row), 1 - mixed.alpha);
            at(column, row) = mixed;
        }
    }
}

void Bitmap::savePng(const Path& path) const {
    std::vector<SDL_Color> colors;
    colors.reserve(pixels_.size());
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) colors.push_back(straightColor(*this, x, y));
    }

    std::filesystem::create_directories(path.parent_path());
    // The surface borrows the memory of `colors`, which must outlive it. A row takes four bytes to
    // a pixel.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(colors.data(), width_, height_, 32,
                                                              width_ * 4, SDL_PIXELFORMAT_RGBA32);
    const bool saved = surface && IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!saved) throw std::runtime_error("cannot write " + path.string() + ": " + SDL_GetError());
}

}  // namespace kestrow::assets
