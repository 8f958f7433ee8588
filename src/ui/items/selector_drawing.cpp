// How a selector looks: its entries fading toward both ends, between two guide lines.

#include <cmath>

#include "foundation/color_math.h"
#include "foundation/localization.h"
#include "foundation/numbers.h"
#include "foundation/sprites.h"
#include "foundation/theme.h"
#include "ui/drawing.h"
#include "ui/items/selector.h"

namespace kestrow {

namespace {

constexpr int neighboursShown = 3;
/// An entry at the side, relative to the one in the middle.
constexpr double smallestEntry = 0.7;

// A piece-style entry is a cell at detail level 1; the two small symbols on the default style are
// level 2, which is half the size.
constexpr double pieceScale = 0.65;
constexpr int cellLevel = 1;
constexpr int smallLevel = 2;

/// 0 for player 2's colours in the middle, 1 for player 1's from half way out.
double sideTint(double selectedVal) {
    // The colours change between 0.75, which gives 0, and 0.5, which gives 1. Outside that the
    // line runs on, to -1 at 1 and 3 at 0, so the mix has to hold at its ends.
    return 3 - 4 * selectedVal;
}

// Expects a scale that already includes pieceScale.
void drawPieceCell(Point at, double scale, double selectedVal) {
    canvas.drawSprite(sCell, at,
                      {.frame = cellLevel,
                       .scale = scale,
                       .color = mixColors(colors.pieceOBackColor, colors.pieceXBackColor,
                                          sideTint(selectedVal))});
}

}  // namespace

// The entries are drawn into a separate surface because the mask erases: on the screen it would
// also remove what lies behind the selector. The opacity is applied once, to the finished surface,
// so entries and scripts draw at full strength. The guide lines come last and outside the surface,
// where the mask can't fade them.
void oMenuObjectSelector::draw(const Rect& box) {
    if (!ensureSurface(surf, {roundToInt(box.width()), roundToInt(box.height())})) return;
    surf_set_target(surf);
    scr_menu_draw_selector_data(surf.size());
    scr_menu_draw_selector_mask();
    surf_reset_target();
    canvas.drawSurface(surf, {box.x0, box.y0}, opacity());
    scr_menu_draw_selector_lines(box);
}

void oMenuObjectSelector::scr_menu_draw_selector_data(Size size) {
    const double w = size.width;
    const double h = size.height;
    // Without this the entries of the last frame would remain under the new ones.
    canvas.clear(black, 0);
    useTextStyle();
    // One line of text takes 0.4 of the height: at height 100 and line height 40 the scale is 80 /
    // 80 = 1.
    const double scale = 0.8 * h / (2 * font.lineHeight());
    const double spacing = font.width(standardSeperation) * scale + w / 10;
    // followDrag divides by this, so a drag uses the spacing of the latest draw.
    entrySeperation = spacing / w;

    // At a spacing of a fifth of the width, the third neighbour is centred 0.6 widths out, past
    // the edge at 0.5. A short list repeats: with 3 entries, the places -3, 0 and 3 show the same
    // one.
    for (int i = -neighboursShown; i <= neighboursShown; ++i) {
        const SelectorEntry& entry = data[wrapped(selectedNum() + i)];
        // positionX and selectedIndex nearly cancel out. At -7.2 with index 7, the middle entry
        // stands 0.2 spacings to the left and its right neighbour 0.8 to the right.
        const double offset = (positionX + selectedIndex + i) * spacing;
        const double closeness = limit(1 - std::abs(offset) / w, smallestEntry, 1);
        if (entry.script) {
            // Closeness runs from 0.7 to 1 and is stretched to 0 to 1 for the script: 0.85 becomes
            // 0.5.
            entry.script(w / 2 + offset, h / 2, scale * closeness,
                         (closeness - smallestEntry) / (1 - smallestEntry));
        } else {
            draw_text_scaled_colored(w / 2 + offset, h / 2, localize_inline(entry.text),
                                     scale * closeness, colors.textColor, 1);
        }
    }
}

void oMenuObjectSelector::scr_menu_draw_selector_mask() const {
    const Point size{static_cast<double>(surf.size().width),
                     static_cast<double>(surf.size().height)};
    const Point image = canvas.spriteSize(sSelectorMask);
    canvas.setBlend(blendErase);
    // The second pass is mirrored by a negative width, so one image serves both ends. The blend
    // mode belongs to the canvas and must be set back afterwards, or later drawing would erase
    // too.
    for (const double mirror : {1, -1}) {
        canvas.drawSprite(sSelectorMask, {size.x / 2, size.y / 2},
                          {.scale = {mirror * size.x / image.x, size.y / image.y}});
    }
    canvas.setBlend(blendNormal);
}

void oMenuObjectSelector::scr_menu_draw_selector_lines(const Rect& box) const {
    const Look look{.scale = box.width() / canvas.spriteSize(sSelectorLine).x,
                    .color = colors.textColor,
                    .alpha = 0.5 * opacity()};
    for (const double side : {-1, 1}) {
        // On a whole pixel, so that both lines look alike.
        const double lineY = std::round(box.centre().y + side * box.height() / linesMod);
        canvas.drawSprite(sSelectorLine, {box.centre().x, lineY}, look);
    }
}

void scr_selector_draw_piece(double x, double y, double scale, double selectedVal, Sprite symbol) {
    drawPieceCell({x, y}, scale * pieceScale, selectedVal);
    canvas.drawSprite(
        symbol, {x, y},
        {.frame = cellLevel,
         .scale = scale * pieceScale,
         .color = mixColors(colors.pieceOColor, colors.pieceXColor, sideTint(selectedVal))});
}

// Only the cell's tint follows selectedVal; the two symbols keep their colours. Their offsets are
// multiplied by the scale, so the arrangement holds its proportions as the entry shrinks.
void scr_selector_draw_piece_default(double x, double y, double scale, double selectedVal) {
    const double s = scale * pieceScale;
    drawPieceCell({x, y}, s, selectedVal);
    canvas.drawSprite(sRing, {x - 25 * s, y - 25 * s},
                      {.frame = smallLevel, .scale = 1.1 * s, .color = colors.pieceOColor});
    canvas.drawSprite(sCross, {x + 25 * s, y + 25 * s},
                      {.frame = smallLevel, .scale = 1.1 * s, .color = colors.pieceXColor});
}

}  // namespace kestrow
