/*
 * Draws the three piece symbols at any stage of their build-up, and supplies their data and
 * colours. A caller looks up a symbol's entry and calls the drawing function in it with a growing
 * progress; at 1 the parts have reached their places. The cross is made of two strokes in turn,
 * the ring of arcs from a few fixed images, and the cat of separate parts or, at coarse detail,
 * one image. Nothing is remembered between calls, but the cat reads the shared `detailLevel`,
 * which has to match the zoom before it is drawn.
 */
#include "board/symbols.h"

#include <array>
#include <iterator>

#include "foundation/easing.h"
#include "foundation/numbers.h"
#include "foundation/sprites.h"
#include "foundation/theme.h"
#include "platform/canvas.h"

namespace kestrow {
namespace {

/// In the order of `Symbol`.
constexpr std::array<SymbolData, 3> symbolTable{{
    {sCross, scr_draw_cross_progress, 3, true, 0.5},
    {sRing, scr_draw_ring_progress, 3, true, 0.5},
    {sCat, scr_draw_cat_progress, 1, false, 0.2},
}};

/// How far from its place a stroke or a ring starts, in world units.
constexpr double flyInDistance = 40;
/// The degrees by which it is still turned then.
constexpr double flyInTurn = 10;

/// A stroke grows as it comes in from the upper left (`side` -1) or the upper right (1).
void drawStroke(Point at, double scale, double angle, double grown, double side, Color color) {
    // Falls to 0 as the stroke grows. Half grown, it is 20 world units away on both axes, has half
    // its length and is still turned by 5 degrees.
    const double offset = flyInDistance * scale * (1 - grown);
    canvas.drawSprite(sCrossStroke, {at.x + side * offset, at.y - offset},
                      {.scale = {scale * grown, scale},
                       .angle = angle + flyInTurn * (1 - grown),
                       .color = color});
}

/// The share of the ring that each frame of `sRingSegment` covers.
constexpr std::array ringSegments{1.0 / 2, 1.0 / 4, 1.0 / 8, 1.0 / 16};

// A share equal to a segment moves on to the next smaller one: 0.6 gives the half, but 0.5 the
// quarter. The smallest is returned for anything less, so the caller must decide when to stop.
int largestSegmentWithin(double share) {
    int frame = 0;
    while (frame + 1 < std::ssize(ringSegments) && share <= ringSegments[frame]) ++frame;
    return frame;
}

// Delay is in progress, the offset in pixels and the turn in degrees.
struct CatPart {
    double delay;
    double overshoot;
    Point offset;
    double turn;
};

}  // namespace

void scr_draw_cross_progress(Point at, double scale, double angle, double progress, Color color) {
    // Shrinks from 1.2 to 1, with a dip around progress 0.6 that is gone again at the end.
    scale *= ease_quadOut(1.2, 1, progress, 1) - ease_quadInOut_peek(0, 0.2, progress, 0.6, 1);
    // The first stroke takes the first half of the progress and the second the rest. At 0.75 the
    // first is complete and the second half grown.
    drawStroke(at, scale, angle + 135, limit01(2 * progress), -1, color);
    if (progress > 0.5) drawStroke(at, scale, angle + 45, 2 * (progress - 0.5), 1, color);
}

void scr_draw_ring_progress(Point at, double scale, double angle, double progress, Color color) {
    constexpr double overlap = 0.99;  // Leaves no seam between two segments.
    const double drawn = ease_quadIn(0, 1, progress, 1);
    const double toGo = 1 - progress;
    const double offset = flyInDistance * scale * toGo;
    // Covers the drawn share with ever smaller arcs, each turned by what is already covered. A
    // full ring takes a half, a quarter, an eighth and two sixteenths. Stopping below half of the
    // smallest arc keeps the error within 1/32 of the ring.
    for (double left = drawn; left >= ringSegments.back() / 2;) {
        const int frame = largestSegmentWithin(left);
        canvas.drawSprite(sRingSegment, {at.x - 0.2 * offset, at.y - 0.1 * offset},
                          {.frame = frame,
                           .scale = scale * (1 + 0.2 * toGo),
                           .angle = angle + flyInTurn * toGo + overlap * 360 * (left - drawn),
                           .color = color,
                           .alpha = 2 * progress});
        left -= ringSegments[frame];
    }
}

void scr_draw_cat_progress(Point at, double scale, double angle, double progress, Color color) {
    const auto [level, levelScale] = detailLevel;
    // Cancels the frame's own resolution, so the cat keeps its size when the detail level changes.
    const double imageScale = scale * levelScale;
    // Levels without images of the parts use the finished cat, which grows as a whole.
    if (level >= std::ssize(sCatParts)) {
        canvas.drawSprite(sCat, at,
                          {.frame = level,
                           .scale = imageScale * ease_backOut(0, 1, progress, 1, 1),
                           .angle = angle,
                           .color = color});
        return;
    }

    // In progress. The last parts start at 0.3 and are full-sized at 0.9; the slide goes on until
    // 1.
    constexpr double growTime = 0.6;
    const double earTurn = ease_backOut(60, 0, limit(progress, 0, growTime), growTime, 1);
    const double slide = ease_backOut(26 * scale, 0, limit(progress - 0.3, 0, 0.7), 0.7, 1);
    // The order is that of the frames in the sprite and also the drawing order, so later parts
    // cover earlier ones.
    const CatPart parts[] = {
        {0, 1, {}, earTurn},                // Left ear.
        {0.03, 1, {}, -earTurn},            // Right ear.
        {0.1, 1, {}, 0},                    // Head.
        {0.101, 1.2, {}, 0},                // Eyes.
        {0.2, 1, {0, slide}, 0.2 * slide},  // Muzzle.
        {0.3, 1, {slide, 0}, 0},            // Right whiskers.
        {0.3, 1, {-slide, 0}, 0},           // Left whiskers.
    };
    int frame = 0;
    for (const CatPart& part : parts) {
        // Stays 0 until the part's turn comes, which keeps its scale at 0.
        const double age = limit(progress - part.delay, 0, growTime);
        canvas.drawSprite(sCatParts[level], {at.x + part.offset.x, at.y + part.offset.y},
                          {.frame = frame++,
                           .scale = imageScale * ease_backOut(0, 1, age, growTime, part.overshoot),
                           .angle = angle + part.turn,
                           .color = color});
    }
}

const SymbolData& symbolData(Symbol symbol) {
    // The first symbol has the value 1. A value of 0 wraps round to a huge index, and `at` throws
    // for it as for one past the table.
    return symbolTable.at(static_cast<std::size_t>(symbol) - 1);
}

// Any slot other than `Cross` gets the second player's colours. They are copies, so they have to
// be fetched again after a change of theme.
SlotColors slotColors(Slot slot) {
    if (slot == Slot::Cross) {
        return {colors.pieceXBackColor, colors.pieceXColor, colors.pieceXFlashColor};
    }
    return {colors.pieceOBackColor, colors.pieceOColor, colors.pieceOFlashColor};
}

}  // namespace kestrow
