/*
 * Turns the animation values of one cell into a place, size, angle and colours, and draws its
 * square and symbol. A pose starts from the cell's centre in pixels; ripple, press, flash, edge,
 * highlight and build-up then scale, turn or shift it in sequence, so that several can run at
 * once. The square is drawn first and the symbol over it, from the same pose. The painter only
 * reads the cell values, which must outlive it, while the frame's shared data is copied at
 * construction.
 */
#include "board/view/cell_painter.h"

#include <cmath>
#include <numbers>

#include "board/view/world.h"
#include "foundation/color_math.h"
#include "foundation/easing.h"
#include "foundation/numbers.h"
#include "foundation/settings.h"
#include "foundation/sprites.h"
#include "foundation/theme.h"
#include "platform/canvas.h"

namespace kestrow {
namespace {

using std::numbers::pi;

// The ripple's front is its clock raised to `rippleSpeedUp`, and each cell of distance takes
// `rippleLag` off it.
constexpr double rippleSpeedUp = 1.2;
constexpr double rippleLag = 0.35;

constexpr double dimmedScale = 0.85;
constexpr double dimmedAlpha = 0.75;
constexpr double highlightedScale = 1.09;
constexpr double stillMarkScale = 1.06;

/// The degrees by which a cell rocks while the ripple passes it.
double rippleTurn(double passed) {
    // The three spans, 0.2, 0.55 and 0.25, add up to 1, and each starts at the angle where the one
    // before ended, so the rocking has no jumps.
    if (passed < 0.2) return ease_quadInOut(0, 5, passed, 0.2);
    if (passed < 0.75) return ease_quadInOut(5, -5, passed - 0.2, 0.55);
    return ease_quadInOut(-5, 0, passed - 0.75, 0.25);
}

/// A winning cell ducks, and then springs up.
double risingScale(double highlight) {
    if (highlight < 0.7) return ease_quadOut_peek(1, 0.9, highlight / 0.7, 0.5, 1);
    return ease_backInOut(1, highlightedScale, (highlight - 0.7) / 0.3, 1, 6);
}

// Read backwards, since the highlight falls during a reset: from the highlighted scale down to
// 1.03 at 0.3, then to 1 at 0.
double sinkingScale(double highlight) {
    if (highlight > 0.3) return ease_backOut(1.03, highlightedScale, highlight - 0.3, 0.7, 6);
    return ease_expoIn(1, 1.03, highlight, 0.3);
}

/// A winning cell makes a quarter turn, which is over at this highlight.
constexpr double spinEnd = 0.8;

double spin(double highlight) {
    return ease_backInOut(0, 90, highlight / spinEnd, 1, 2);
}

void drawImage(Sprite sprite, Point at, double scale, double angle, Color color, double alpha = 1) {
    canvas.drawSprite(sprite, at,
                      {.frame = detailLevel.mipMap,
                       .scale = scale * detailLevel.mipMapScale,
                       .angle = angle,
                       .color = color,
                       .alpha = alpha});
}

}  // namespace

// Solves seconds^1.2 = 0.35 * cellsAway, the moment when applyRipple's value leaves 0. Four cells
// away that is 1.4^(1/1.2), about 1.32 seconds.
double rippleArrival(double cellsAway) {
    return std::pow(rippleLag * cellsAway, 1 / rippleSpeedUp);
}

/// Where and how a cell is drawn. Each animation adds its share.
struct CellPainter::Pose {
    Point centre;
    double scale = 1;
    double angle = 0;
    double alpha = 1;

    // The symbol, relative to its square.
    Point symbolOffset;
    double symbolScale = 1;
    double symbolAngle = 0;
};

// The front is the same for all cells, so it is worked out once. A clock at or below zero gives 0,
// because a negative base with a broken exponent would make pow return NaN.
CellPainter::CellPainter(const CellStates& cells, const Frame& frame)
    : cells_(cells),
      frame_(frame),
      rippleFront_(frame.ripple && frame.ripple->seconds > 0
                       ? std::pow(frame.ripple->seconds, rippleSpeedUp)
                       : 0) {}

void CellPainter::scr_draw_cell(Cell cell, bool mask) const {
    const Point world = cellCentre(cell);
    Pose pose{.centre = {(world.x - frame_.corner.x) * frame_.scale,
                         (world.y - frame_.corner.y) * frame_.scale},
              .scale = frame_.scale};
    // Comes before the return below, so that a cell that is now hidden is still erased, and uses
    // the pose before any animation has shrunk it.
    if (mask) drawImage(sCellMask, pose.centre, pose.scale, 0, colors.backColor);
    if (cells_.sizeEaseGrid[cell] >= 1) return;

    const double rippled = applyRipple(cell, pose);
    if (const double press = cells_.pieceEaseGrid[cell]; press != 0) {
        // The scale is smallest, 0.95, at the value where a held cell rests; after release the
        // press runs on to 1 and the scale returns.
        pose.scale *= ease_quadInOut_peek(1, 0.95, press, CellStates::heldPress, 1);
        pose.angle += 5 * press;
    }
    applyFlashWobble(cell, pose);
    applyEdge(cell, pose);
    // Everything below needs a piece: symbolAt takes any slot but Cross for the second player's.
    if (cells_.pieceTypeGrid[cell] == Slot::None) {
        drawImage(sCell, pose.centre, pose.scale, pose.angle, colors.unmarkedColor, pose.alpha);
        return;
    }

    applyHighlight(cell, pose);
    if (const double built = cells_.createGrid[cell]; built < 1) {
        const double dip = ease_quadInOut_peek(1, 0.9, built, 0.6, 1);
        pose.scale *= dip;
        pose.angle += 40 * (1 - dip);
    }
    drawImage(sCell, pose.centre, pose.scale, pose.angle, pieceBackground(cell, rippled),
              pose.alpha);
    drawSymbol(cell, pose);
}

/// Returns how far the ripple has passed the cell; from 1 on, the cell's flash has no colour.
double CellPainter::applyRipple(Cell cell, Pose& pose) const {
    if (!frame_.ripple) return 0;
    // Winning cells are never dimmed. The plain seconds serve only to fade their flash colour
    // within the first second.
    if (cells_.victoryGrid[cell] != 0) return frame_.ripple->seconds;
    // After 2 seconds the front is 2^1.2, about 2.3. A cell four away takes off 1.4, so the ripple
    // has passed it by about 0.9.
    const double passed =
        limit01(rippleFront_ - rippleLag * cellDistance(asPoint(frame_.ripple->origin), cell));
    if (passed >= 1) {
        pose.scale *= dimmedScale;
        pose.alpha *= dimmedAlpha;
    } else if (passed > 0) {
        const double shrunk = ease_backOut(1, dimmedScale, passed, 1, 2);
        pose.angle += rippleTurn(passed);
        pose.scale *= shrunk;
        pose.alpha *= shrunk;
    }
    return passed;
}

/// In cycles. The odd factors keep neighbours out of step.
double CellPainter::flashPhase(Cell cell) const {
    return 315.234 * cell.x + 123 * cell.y + frame_.runSeconds;
}

void CellPainter::applyFlashWobble(Cell cell, Pose& pose) const {
    const double flash = cells_.lastPieceGrid[cell];
    if (flash <= 0) return;
    if (!settings.tweenEnabled) {
        pose.scale *= stillMarkScale;
        return;
    }
    const double phase = flashPhase(cell);
    const double strength = frame_.ripple ? flash / 2 : flash;
    // At full strength the scale swings between 0.875 and 1.025 once a second, while the tilt
    // swings by 2 degrees either way at 1.75 times that rate.
    pose.scale *= mix(1, 0.95 + 0.075 * std::sin(2 * pi * phase), strength);
    pose.angle += 2 * strength * std::sin(3.5 * pi * phase + 4);
}

void CellPainter::applyEdge(Cell cell, Pose& pose) const {
    const double gone = cells_.sizeEaseGrid[cell];
    if (gone <= 0) return;
    pose.scale *= 1 - gone;
    pose.angle += 40 * gone;
    const Point middle = gridCentre(cells_.pieceTypeGrid);
    const double outward = std::atan2(cell.y - middle.y, cell.x - middle.x);
    // The scale already holds the factor 1 - gone, so the shift is nothing at both ends and
    // largest halfway: 90 * 0.5 * 0.5 = 22.5 world units. Scaling after this line would lose that.
    const double shift = 90 * gone * pose.scale;
    pose.centre.x += shift * std::cos(outward);
    pose.centre.y += shift * std::sin(outward);
}

void CellPainter::applyHighlight(Cell cell, Pose& pose) const {
    const double highlight = cells_.victoryGrid[cell];
    if (highlight <= 0) return;
    // During a reset the cell only shrinks back, without the turn.
    if (highlight >= 1 || frame_.resetting) {
        pose.scale *= highlight >= 1 ? highlightedScale : sinkingScale(highlight);
        return;
    }
    pose.scale *= risingScale(highlight);
    if (highlight >= spinEnd) return;

    pose.angle += spin(highlight);
    // The symbol swings out by the speed of the turn, measured over the last 0.1 of highlight: 20
    // degrees in that span give 4 world units. It settles back as the turn slows.
    const double swing = 0.2 * std::abs(spin(highlight) - spin(highlight - 0.1)) * pose.scale;
    pose.symbolOffset = {swing * std::cos(radians(pose.angle)),
                         -swing * std::sin(radians(pose.angle))};
    if (symbolAt(cell).pieceTypeRotateable) return;

    // The symbol shrinks away in mid-turn, and comes back turned so that it ends upright.
    if (highlight > 0.4) pose.symbolAngle = pose.angle - 180;
    // The size reaches 0 at 0.25 + 0.15 = 0.4, just where the symbol's angle switches, which hides
    // the jump. It is full again at 0.55.
    if (highlight > 0.25 && highlight < 0.55) {
        pose.symbolScale = ease_quadOut_peek(1, 0, highlight - 0.25, 0.15, 0.3);
    }
}

const SymbolData& CellPainter::symbolAt(Cell cell) const {
    const bool first = cells_.pieceTypeGrid[cell] == Slot::Cross;
    return symbolData(first ? frame_.symbols.player1 : frame_.symbols.player2);
}

Color CellPainter::pieceBackground(Cell cell, double rippled) const {
    const SlotColors player = slotColors(cells_.pieceTypeGrid[cell]);
    const double built = cells_.createGrid[cell];
    // The colour changes over within a fifth of the build-up, once the symbol's delay is past: 0.1
    // after it, the mix is 0.5.
    const Color back = built >= 1 ? player.back
                                  : mixColors(colors.unmarkedColor, player.back,
                                              5 * (built - symbolAt(cell).pieceTypeColorDelay));
    const double flash = cells_.lastPieceGrid[cell];
    if (flash <= 0 || rippled >= 1) return back;
    const double pulse = 0.4 + 0.3 * std::sin(2 * pi * flashPhase(cell));
    // The pulse lies between 0.1 and 0.7. The limit also turns a build-up that is still negative,
    // and so delayed, into no flash.
    return merge_color_squared(back, player.flash, limit01(pulse * flash * (1 - rippled) * built));
}

void CellPainter::drawSymbol(Cell cell, const Pose& pose) const {
    const SymbolData& symbol = symbolAt(cell);
    const Point at{pose.centre.x + pose.symbolOffset.x, pose.centre.y + pose.symbolOffset.y};
    const double scale = pose.scale * pose.symbolScale;
    const double angle = pose.angle + pose.symbolAngle;
    const Color color = slotColors(cells_.pieceTypeGrid[cell]).piece;
    // While the piece builds up, the symbol's own function draws it at that stage; the finished
    // sprite takes over at 1.
    if (const double built = cells_.createGrid[cell]; built < 1) {
        symbol.pieceTypeInScript(at, scale, angle, built, color);
    } else {
        drawImage(symbol.pieceTypeSprite, at, scale, angle, color);
    }
}

}  // namespace kestrow
