#pragma once

// What the source files of the canvas share, and nothing else needs.

#include <cmath>
#include <numbers>
#include <vector>

#include "platform/batcher.h"
#include "platform/canvas.h"
#include "platform/glyph_cache.h"
#include "platform/sprite_atlas.h"

namespace kestrow {

struct Canvas::State {
    State(Window& window, const std::filesystem::path& imageFolder)
        : batcher(window), atlas(imageFolder) {}

    Batcher batcher;
    SpriteAtlas atlas;
    GlyphCache glyphs;
    Surface screen;
    std::vector<std::shared_ptr<Texture>> outerTargets;
};

/// Scales, turns and moves the points of an image or a text onto the target.
class Placement {
public:
    Placement(Point origin, Scale scale, double degrees)
        : origin_(origin), across_{scale.x, 0}, down_{0, scale.y} {
        if (degrees == 0) return;
        const double sine = std::sin(degrees * std::numbers::pi / 180);
        const double cosine = std::cos(degrees * std::numbers::pi / 180);
        across_ = {scale.x * cosine, -scale.x * sine};
        down_ = {scale.y * sine, scale.y * cosine};
    }

    [[nodiscard]] Point operator()(Point p) const {
        return {origin_.x + p.x * across_.x + p.y * down_.x,
                origin_.y + p.x * across_.y + p.y * down_.y};
    }

    [[nodiscard]] Quad operator()(const Rect& rect) const {
        Quad corners = cornersOf(rect);
        for (Point& corner : corners) corner = (*this)(corner);
        return corners;
    }

private:
    Point origin_;
    Point across_;
    Point down_;
};

}  // namespace kestrow
