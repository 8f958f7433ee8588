#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/draw_list.h"

namespace kestrow {

class Window;

/// Top-left, top-right, bottom-right and bottom-left, as the source sees them.
using Quad = std::array<Point, 4>;

[[nodiscard]] constexpr Quad cornersOf(const Rect& r) {
    return {{{r.x0, r.y0}, {r.x1, r.y0}, {r.x1, r.y1}, {r.x0, r.y1}}};
}

/// A colour and an opacity as a vertex carries them.
[[nodiscard]] std::uint32_t tintOf(Color color, double alpha);

/// Gathers a frame's quads into batches, starting a new one only when the texture or the state
/// changes, and has the window render them unless the frame before was the same.
class Batcher {
public:
    explicit Batcher(Window& window) : window_(window) {}

    void add(const std::shared_ptr<Texture>& texture, const Rect& source, const Quad& corners,
             std::uint32_t tint);
    void clear(std::uint32_t tint);

    /// What a target holds after all that has been added.
    [[nodiscard]] Bitmap read(const std::shared_ptr<Texture>& texture);
    void endFrame(const std::shared_ptr<Texture>& screen);
    [[nodiscard]] int lastDrawCalls() const { return static_cast<int>(previous_.batches.size()); }

    // The state of what is added next. Without a target it is dropped.
    std::shared_ptr<Texture> target;
    Blend blend;
    Channels channels = Channels::All;

private:
    [[nodiscard]] bool onTarget(const Quad& corners) const;
    [[nodiscard]] bool sameAsPrevious() const;

    Window& window_;
    DrawList current_;
    DrawList previous_;
    bool renderedEarly_ = false;  ///< A part of this frame had to be rendered for reading.
};

}  // namespace kestrow
