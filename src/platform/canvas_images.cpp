// The canvas's rectangles, sprites, pictures and surfaces.

#include <cmath>

#include "platform/canvas.h"
#include "platform/canvas_state.h"

namespace kestrow {

namespace {

/// Rectangles are filled from a white sprite, so that they batch with the other sprites.
constexpr Sprite solid{"box"};

Rect boundsOf(Size size) {
    return {0, 0, static_cast<double>(size.width), static_cast<double>(size.height)};
}

}  // namespace

void Canvas::fillRect(const Rect& rect, Color color, double alpha) {
    // All four corners sample the same point, the centre of the stored white image, so its edges
    // can't bleed in however large the rectangle is. The colour comes from the tint alone.
    const Point texel = state_->atlas.frame(solid, 0).stored.front().centre();
    state_->batcher.add(state_->atlas.texture(), Rect::around(texel, 0, 0), cornersOf(rect),
                        tintOf(color, alpha));
}

Point Canvas::spriteSize(Sprite sprite, int frame) const {
    // The extent is the frame's unscaled size, whichever stored image is used for drawing.
    const Rect& extent = state_->atlas.frame(sprite, frame).extent;
    return {extent.width(), extent.height()};
}

void Canvas::drawSprite(Sprite sprite, Point at, const Look& look) {
    const SpriteAtlas::Frame& frame = state_->atlas.frame(sprite, look.frame);
    // The source is chosen by scale but the corners come from the extent, so the choice affects
    // sharpness and not the place or size on the target.
    state_->batcher.add(state_->atlas.texture(), frame.sourceFor(look.scale),
                        Placement(at, look.scale, look.angle)(frame.extent),
                        tintOf(look.color, look.alpha));
}

void Canvas::drawSpriteClipped(Sprite sprite, Point at, const Look& look, const Rect& clip) {
    const SpriteAtlas::Frame& frame = state_->atlas.frame(sprite, look.frame);
    const Quad corners = Placement(at, look.scale, 0)(frame.extent);
    // Without rotation, two opposite corners describe the whole image, which is why the look's
    // angle is not used here.
    const Rect whole{corners[0].x, corners[0].y, corners[2].x, corners[2].y};
    const Rect shown = whole.overlap(clip);
    if (!shown.hasArea()) return;

    const Rect& source = frame.sourceFor(look.scale);
    // Maps a place on the target back into the source, so that clipping cuts the image instead of
    // squeezing it. If the image covers 50 to 150 and its source 0 to 40, a clip starting at 75
    // gives 25 / 100 * 40 = 10.
    const auto u = [&](double x) {
        return source.x0 + (x - whole.x0) / whole.width() * source.width();
    };
    const auto v = [&](double y) {
        return source.y0 + (y - whole.y0) / whole.height() * source.height();
    };
    state_->batcher.add(state_->atlas.texture(),
                        {u(shown.x0), v(shown.y0), u(shown.x1), v(shown.y1)}, cornersOf(shown),
                        tintOf(look.color, look.alpha));
}

void Canvas::drawSpriteQuad(Sprite sprite, const std::array<Point, 4>& corners, Color color,
                            double alpha) {
    const SpriteAtlas::Frame& frame = state_->atlas.frame(sprite, 0);
    // By the width alone, so that a long strip and the corner that it meets use the same
    // resolution.
    const Scale scale = distance(corners[0], corners[1]) / frame.extent.width();
    // The corners are passed on as they are, so they must come in the order of `Quad` for the
    // image to lie the right way round.
    state_->batcher.add(state_->atlas.texture(), frame.sourceFor(scale), corners,
                        tintOf(color, alpha));
}

void Canvas::drawPicturePart(const Picture& picture, const Rect& part, const Rect& over) {
    // Below half its size, filtering would skip some of the picture's pixels.
    const bool small = over.width() < part.width() / 2;
    // The halved picture has half the coordinates, so the part is halved with it: 100 to 300
    // becomes 50 to 150. That part is 200 wide, so the switch happens when it is drawn less than
    // 100 wide. The height plays no role.
    const Rect source = small ? Rect{part.x0 / 2, part.y0 / 2, part.x1 / 2, part.y1 / 2} : part;
    state_->batcher.add(small ? picture.halved_ : picture.whole_, source, cornersOf(over),
                        tintOf(white, 1));
}

void Canvas::drawSurface(const Surface& surface, Point at, double alpha) {
    if (!surface.exists()) return;
    const Rect source = boundsOf(surface.size());
    // Whole pixels keep an unscaled surface's texels in line with the target's: a place of 10.4
    // becomes 10.
    const Placement place({std::round(at.x), std::round(at.y)}, 1, 0);
    state_->batcher.add(surface.texture_, source, place(source), tintOf(white, alpha));
}

void Canvas::drawSurfacePart(const Surface& surface, const Rect& part) {
    // Cut to the surface first, so that no texels outside it are asked for. The same rectangle
    // then serves as source and as place.
    const Rect shown = part.overlap(boundsOf(surface.size()));
    if (!surface.exists() || !shown.hasArea()) return;
    state_->batcher.add(surface.texture_, shown, cornersOf(shown), tintOf(white, 1));
}

}  // namespace kestrow
