/*
 * Records quads and clears in drawing order, as batches and a list of vertices, and compares the
 * finished frame with the one before to decide whether to render. Quads that would change nothing
 * are dropped before they reach the lists. Ending a frame swaps the two lists, so the finished one
 * becomes the one to compare with and the older one is emptied for reuse.
 */
#include "platform/batcher.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/window.h"

namespace kestrow {

namespace {

/// Further out than this, a coordinate is a mistake or no number at all.
constexpr double farthest = 1e7;

/// Rounds to a sixteenth of a pixel. Eased values approach their targets for ever; this lets the
/// frames become equal once the motion is too small to see.
float snapped(double coordinate) {
    constexpr double steps = 16;
    // The cast cuts toward zero, so the half is added away from zero: 2.3 becomes 37.3, then 37,
    // then 2.3125. `onTarget` has already bounded the coordinate, so the product fits 32 bits.
    const auto nearest =
        static_cast<std::int32_t>(coordinate * steps + (coordinate < 0 ? -0.5 : 0.5));
    return static_cast<float>(nearest / steps);
}

}  // namespace

std::uint32_t tintOf(Color color, double alpha) {
    const auto opacity =
        static_cast<std::uint32_t>(alpha > 0 ? std::min(alpha, 1.0) * 255 + 0.5 : 0);
    // Premultiplies and rounds to the nearest: 200 at opacity 128 gives 25727 / 255 = 100.
    const auto scaled = [&](int channel) { return (channel * opacity + 127) / 255; };
    return scaled(color.red()) | scaled(color.green()) << 8 | scaled(color.blue()) << 16 |
           opacity << 24;
}

bool Batcher::onTarget(const Quad& corners) const {
    // Starts inside out, so that the first corner sets all four sides.
    Rect bounds{farthest, farthest, -farthest, -farthest};
    for (const Point& corner : corners) {
        // Written as a negation because comparisons with NaN are false, which makes NaN fail here
        // too.
        if (!(std::abs(corner.x) < farthest && std::abs(corner.y) < farthest)) return false;
        bounds = {std::min(bounds.x0, corner.x), std::min(bounds.y0, corner.y),
                  std::max(bounds.x1, corner.x), std::max(bounds.y1, corner.y)};
    }
    return bounds.x1 > 0 && bounds.y1 > 0 && bounds.x0 < target->size.width &&
           bounds.y0 < target->size.height;
}

void Batcher::add(const std::shared_ptr<Texture>& texture, const Rect& source, const Quad& corners,
                  std::uint32_t tint) {
    // An all-zero tint leaves the target as it was only under the normal blend. With `blendKeep`,
    // for one, it erases.
    if (!target || (tint == 0 && blend == blendNormal) || !onTarget(corners)) return;

    std::vector<Batch>& batches = current_.batches;
    if (batches.empty() || batches.back().texture != texture || batches.back().target != target ||
        batches.back().blend != blend || batches.back().channels != channels) {
        batches.push_back(
            {.target = target, .texture = texture, .blend = blend, .channels = channels});
    }
    ++batches.back().quads;

    const Quad texels = cornersOf(source);
    for (std::size_t i = 0; i < corners.size(); ++i) {
        current_.vertices.push_back({snapped(corners[i].x), snapped(corners[i].y),
                                     static_cast<float>(texels[i].x),
                                     static_cast<float>(texels[i].y), tint});
    }
}

void Batcher::clear(std::uint32_t tint) {
    if (target)
        current_.batches.push_back({.target = target, .channels = channels, .clearTo = tint});
}

Bitmap Batcher::read(const std::shared_ptr<Texture>& texture) {
    if (!current_.batches.empty()) {
        window_.render(current_);
        // Emptied so that nothing is drawn twice. The list then holds just the rest of the frame,
        // so `endFrame` can't rely on comparing it and renders regardless.
        current_ = {};
        renderedEarly_ = true;
    }
    return window_.readPixels(texture);
}

bool Batcher::sameAsPrevious() const {
    const std::vector<Vertex>& vertices = current_.vertices;
    // The batches are compared first because the vertex counts are not: each quad counted in a
    // batch has added four vertices.
    return current_.batches == previous_.batches &&
           (vertices.empty() || std::memcmp(vertices.data(), previous_.vertices.data(),
                                            vertices.size() * sizeof(Vertex)) == 0);
}

void Batcher::endFrame(const std::shared_ptr<Texture>& screen) {
    const bool changed = renderedEarly_ || !sameAsPrevious();
    if (changed) window_.render(current_);
    if (screen && (changed || window_.needsRepaint())) window_.show(screen);

    std::swap(current_, previous_);
    current_.batches.clear();
    current_.vertices.clear();
    renderedEarly_ = false;
}

}  // namespace kestrow
