/*
 * Draws texts, boxes, shadows, masked surfaces and an animated icon at once on the canvas's
 * current target. Boxes and shadows are first rounded to whole pixels and then put together from a
 * few images, which are scaled, turned or mirrored to serve every side and corner. The fitting
 * text functions share one rule for shrinking and report the width they drew. Helpers that change
 * the alignment or the blend set it again before they return.
 */
#include "ui/drawing.h"

#include <algorithm>
#include <cmath>

#include "emoji/emoji_text.h"
#include "foundation/easing.h"
#include "foundation/sprites.h"

namespace kestrow {

namespace {

// The lengths of the images that are stretched along a side.
constexpr double dropShadowLength = 256;
constexpr double shadowEdgeLength = 1126;

Rect onWholePixels(const Rect& box) {
    return {std::round(box.x0), std::round(box.y0), std::round(box.x1), std::round(box.y1)};
}

Rect inset(const Rect& box, double by) {
    return {box.x0 + by, box.y0 + by, box.x1 - by, box.y1 - by};
}

// One side of a rectangle as an image needs it: where to put it, how far to stretch it, and which
// way it faces. Angles run anticlockwise from the right, so the top is 90.
struct Edge {
    Point middle;
    double length;
    double outward;  ///< Degrees.
};

/// On whole pixels, where a filled rectangle's edge ends up, so that no gap shows beside a shadow.
Edge edgeOf(const Rect& rect, Side side) {
    const Rect box = onWholePixels(rect);
    const Point centre = box.centre();
    switch (side) {
        case Side::Right: return {{box.x1, centre.y}, box.height(), 0};
        case Side::Top: return {{centre.x, box.y0}, box.width(), 90};
        case Side::Left: return {{box.x0, centre.y}, box.height(), 180};
        // Bottom is returned after the switch, so that every path through the function returns a
        // value.
        case Side::Bottom: break;
    }
    return {{centre.x, box.y1}, box.width(), 270};
}

/// Draws an image of a top-right corner outward from all four corners of a rectangle.
void drawCorners(Sprite corner, const Rect& r, Look look) {
    // The order, top right, top left, bottom left, bottom right, matches the quarter turn added
    // after each corner. Changing one without the other would turn the images the wrong way.
    for (const Point at : {Point{r.x1, r.y0}, {r.x0, r.y0}, {r.x0, r.y1}, {r.x1, r.y1}}) {
        canvas.drawSprite(corner, at, look);
        look.angle += 90;
    }
}

void drawThroughMask(const Surface& surface, Sprite mask, Point at, double scale, Blend blend) {
    // The target's alpha serves as the stencil: it is cleared to 0 and the mask is drawn into it
    // without touching the colours. The surface is then blended by that alpha, so the steps can't
    // change places.
    canvas.setChannels(Channels::AlphaOnly);
    canvas.clear(black, 0);
    canvas.drawSprite(mask, at, {.scale = scale});
    canvas.setChannels(Channels::All);
    canvas.setBlend(blend);
    canvas.drawSurface(surface, {0, 0});
    canvas.setBlend(blendNormal);
}

}  // namespace

void draw_text_scaled_colored(double x, double y, std::string_view text, double scale, Color color,
                              double alpha) {
    canvas.drawText({x, y}, text, {.scale = scale, .color = color, .alpha = alpha});
}

void draw_text_ext_scaled_colored(double x, double y, std::string_view text, double width,
                                  double scale, Color color, double alpha) {
    // The text wraps before it is scaled, so a width of 400 at scale 0.5 gives lines of up to 200
    // pixels.
    draw_text_scaled_colored(x, y, canvas.font().wrap(text, width), scale, color, alpha);
}

double fittedScale(double width, double scale, double maxWidth) {
    // A width of 300 at scale 1 with a limit of 150 gives 0.5; a text that fits keeps its scale.
    // The test for a width above 0 also keeps an empty text from dividing by zero.
    return width > 0 && width * scale > maxWidth ? maxWidth / width : scale;
}

double draw_text_scaled_colored_fit(double x, double y, std::string_view text, double scale,
                                    Color color, double alpha, double maxWidth) {
    const double width = canvas.font().width(text);
    const double fitted = fittedScale(width, scale, maxWidth);
    draw_text_scaled_colored(x, y, text, fitted, color, alpha);
    return width * fitted;
}

double draw_text_scaled_colored_emoji_batched_fit(double x, double y, std::string_view text,
                                                  double scale, Color color, double alpha,
                                                  double maxWidth) {
    const double width = string_width_emoji(text);
    const double fitted = fittedScale(width, scale, maxWidth);
    // The text is drawn left-aligned, and centring is done here by moving x back half the fitted
    // width: 200 wide at scale 0.5 and centred on 100, it starts at 50. The caller's alignment is
    // put back afterwards.
    const HAlign halign = canvas.halign();
    canvas.setAlign(HAlign::Left, canvas.valign());
    draw_text_scaled_colored_emoji_batched(halign == HAlign::Centre ? x - width * fitted / 2 : x, y,
                                           text, fitted, color, alpha);
    canvas.setAlign(halign, canvas.valign());
    return width * fitted;
}

void draw_rect_color(const Rect& rect, Color color, double alpha) {
    canvas.fillRect(rect, color, alpha);
}

void draw_rounded_corner_box(const Rect& box, Color color, double alpha) {
    constexpr double cornerImageRadius = 64;
    const Rect outer = onWholePixels(box);
    // The radius follows the shorter side: 270 pixels give the image's own 64, and 135 give 32,
    // drawn at scale 0.5. It is rounded so that the inner edges stay on whole pixels and the
    // pieces meet without gaps.
    const double radius =
        std::round(cornerImageRadius * std::min(outer.width(), outer.height()) / 270);
    const Rect inner = inset(outer, radius);

    drawCorners(sButtonCorner, inner,
                {.scale = radius / cornerImageRadius, .color = color, .alpha = alpha});
    // The strips above and below leave out the corners, and the last rectangle fills the whole
    // width between them. None of them overlap, so a translucent colour isn't laid on twice.
    draw_rect_color({inner.x0, outer.y0, inner.x1, inner.y0}, color, alpha);
    draw_rect_color({inner.x0, inner.y1, inner.x1, outer.y1}, color, alpha);
    draw_rect_color({outer.x0, inner.y0, outer.x1, inner.y1}, color, alpha);
}

void draw_rounded_shadow_box(const Rect& box, Color color, double alpha) {
    const Rect outer = onWholePixels(box);
    // The border grows with the shorter side: 490 pixels give 76, and 245 give 38.
    const Rect inner = inset(outer, std::round(76 * std::min(outer.width(), outer.height()) / 490));
    // Each pair goes from the outer edge to the inner one. For the right and the bottom that runs
    // backwards, which mirrors the image.
    const std::array columns{std::pair(outer.x0, inner.x0), std::pair(outer.x1, inner.x1)};
    const std::array rows{std::pair(outer.y0, inner.y0), std::pair(outer.y1, inner.y1)};

    // Each image runs from the outside at its left, and its top, to the inside.
    for (const auto& [outX, inX] : columns) {
        for (const auto& [outY, inY] : rows) {
            canvas.drawSpriteQuad(sShadowBoxCorner,
                                  {{{outX, outY}, {inX, outY}, {inX, inY}, {outX, inY}}}, color,
                                  alpha);
        }
        canvas.drawSpriteQuad(
            sShadowBoxSide,
            {{{outX, inner.y0}, {inX, inner.y0}, {inX, inner.y1}, {outX, inner.y1}}}, color, alpha);
    }
    for (const auto& [outY, inY] : rows) {
        // Here the corners are listed down the side first, which lays the image's left-to-right
        // direction from the outside to the inside vertically.
        canvas.drawSpriteQuad(
            sShadowBoxSide,
            {{{inner.x0, outY}, {inner.x0, inY}, {inner.x1, inY}, {inner.x1, outY}}}, color, alpha);
    }
    draw_rect_color(inner, color, alpha);
}

void drawDropShadow(const Rect& panel, Side side, double alpha, double thickness) {
    const Edge edge = edgeOf(panel, side);
    canvas.drawSprite(sDropShadow, edge.middle,
                      {.scale = {thickness, edge.length / dropShadowLength},
                       .angle = edge.outward,
                       .alpha = alpha});
}

void drawCardShadow(const Rect& card, Side side, double thickness, double alpha) {
    const Edge edge = edgeOf(card, side);
    canvas.drawSprite(sShadowEdge, edge.middle,
                      {.scale = {edge.length / shadowEdgeLength, thickness},
                       .angle = edge.outward - 90,
                       .alpha = alpha});
}

void drawCardShadows(const Rect& card, double thickness, double alpha) {
    for (const Side side : {Side::Top, Side::Bottom, Side::Left, Side::Right}) {
        drawCardShadow(card, side, thickness, alpha);
    }
    // The side images end at the card's corners, so these fill the gaps between them, at the same
    // thickness.
    drawCorners(sShadowCorner, onWholePixels(card), {.scale = thickness, .alpha = alpha});
}

void scr_draw_surface_masked(const Surface& surface, Sprite mask, double x, double y,
                             double scale) {
    drawThroughMask(surface, mask, {x, y}, scale, blendInsideMask);
}

void scr_draw_surface_masked_reverse(const Surface& surface, Sprite mask, double x, double y,
                                     double scale) {
    drawThroughMask(surface, mask, {x, y}, scale, blendOutsideMask);
}

void scr_draw_close_animation(double x, double y, double scale, Color color, double alpha,
                              double time) {
    constexpr double barDistance = 43;
    // The outer bars close in on the middle during the first half, and all three turn from 0.4 on,
    // so the two movements overlap briefly. At scale 1 and time 0.25 the eased distance is 43 *
    // 0.75 = 32.25. Two bars end at 315 degrees and coincide, the third at 225, which makes the
    // cross.
    const Scale stretch{ease_quadInOut(1, 1.25, time, 1) * scale,
                        ease_quadInOut(1, 1.06, time, 1) * scale};
    const double apart = clamped_ease(ease_quadIn, barDistance * scale, 0, time / 0.5);
    const double turned = clamped_ease(ease_quadOut, 0, 1, (time - 0.4) / 0.6);
    for (const auto& [offset, finalAngle] : {std::pair(-apart, 315), {0, 315}, {apart, 225}}) {
        canvas.drawSprite(
            sNavbar, {x, y + offset},
            {.scale = stretch, .angle = finalAngle * turned, .color = color, .alpha = alpha});
    }
}

void surf_set_target(const Surface& surface) {
    canvas.pushTarget(surface);
}

void surf_reset_target() {
    canvas.popTarget();
}

bool ensureSurface(Surface& surface, Size size) {
    // A change of size makes the surface anew, so callers can't count on its earlier contents
    // then.
    if (!surface.exists() || surface.size() != size) surface.create(size);
    return surface.exists();
}

}  // namespace kestrow
