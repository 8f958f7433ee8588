/*
 * Animates a toggle and draws it as a check box or a sliding switch. The menu's input step flips
 * `checked` and writes the press fields; `update` moves the timers, and drawing reads them without
 * changing anything. `checkedTimer` blends the colours and moves the mark or the knob, so a flip
 * shows as a glide although `checked` changes at once. The halo round the knob runs on the time
 * since the press instead.
 */
#include "ui/items/toggle.h"

#include <cmath>
#include <utility>

#include "foundation/color_math.h"
#include "foundation/easing.h"
#include "foundation/frame_clock.h"
#include "foundation/numbers.h"
#include "foundation/sprites.h"
#include "ui/drawing.h"
#include "ui/menu.h"

namespace kestrow {

void oMenuObjectToggle::update() {
    // From 1, set by the menu at a press and at a release, this reaches 0 after a third of a game
    // second.
    clickedFade -= 3 * frameClock.deltaTimeGameS;
    checkedTimer = value_shift(checkedTimer, checked ? 1 : 0, 3 * frameClock.deltaTimeInMenuS);
}

void oMenuObjectToggle::scr_menu_draw_toggle(const Rect& box) const {
    const double side = box.width() / 1.5;
    if (checkbox) {
        drawCheckBox(box.centre(), side);
    } else {
        drawSwitch(box.centre(), side);
    }
}

void oMenuObjectToggle::drawCheckBox(Point centre, double side) const {
    // On whole pixels, so that the thin frame is equally thick all round.
    const Point corner{std::round(centre.x - side / 2), std::round(centre.y - side / 2)};
    const Rect outer{corner.x, corner.y, corner.x + std::round(side), corner.y + std::round(side)};
    // The frame is rounded up to whole pixels: a side of 100 gives 3 on each edge and an inner
    // side of 94.
    const double innerSide = outer.width() - 2 * std::ceil(side / 40);
    draw_rect_color(outer, colors.textColor, 0.5);
    draw_rect_color(Rect::around(outer.centre(), innerSide, innerSide),
                    mixColors(colors.backColor, colors.secondaryColor, checkedTimer), 1);

    // The mark is wiped in from the left while it grows.
    const double size = ease_backOut(0.5, 1, checkedTimer, 1, 1) * side;
    const double scale = size / 77;
    const Point at{centre.x - size / 2.2, centre.y - size / 3.3};
    const Point image = canvas.spriteSize(sCheckMark);
    // Counted in the sprite's own pixels, hence scaled in the clip below. At timer 0 it is 0,
    // which hides the mark although its size starts at half the side.
    const double shown = ease_quadInOut(0, image.x, checkedTimer, 1);
    canvas.drawSpriteClipped(sCheckMark, at, {.scale = scale, .color = colors.backColor},
                             {at.x, at.y, at.x + shown * scale, at.y + image.y * scale});
}

void oMenuObjectToggle::drawSwitch(Point centre, double side) const {
    const double scale = side / canvas.spriteSize(sToggleLine).x * 1.2;
    const Color off = mixColors(colors.textColor, colors.backColor, 0.7);
    canvas.drawSprite(sToggleLine, centre,
                      {.scale = scale,
                       .color = mixColors(off, colors.buttonColor, checkedTimer),
                       .alpha = opacity()});

    // With a side of 100 the knob sits 32 pixels left of the centre when off and 32 right of it
    // when on.
    const Point knob{centre.x + side * 0.32 * ease_quadInOut(-1, 1, checkedTimer, 1), centre.y};
    // Grows from 0 to 1 in the first half second of menu time after the press.
    const double halo = limit01(2 * (parent->menuTime - pressedTime));
    const double haloAlpha = ease_quadInOut_peek(0, 0.2, halo, 0.5, 1) + 0.1 * halo * clickedFade;
    canvas.drawSprite(sCircle, knob,
                      {.scale = scale * ease_quadOut(0.1, 0.5, halo, 1),
                       .color = mixColors(colors.backColor, colors.textColor, 0.6),
                       .alpha = haloAlpha * opacity()});
    canvas.drawSprite(sCircleSmall, knob,
                      {.scale = scale, .color = colors.backColor, .alpha = opacity()});
}

oMenuObjectToggle& scr_menu_create_toggle(oMenuControl& menu, double x, double y, std::string tag,
                                          bool checked) {
    auto& toggle = menu.add<oMenuObjectToggle>(menu.toggles, x, y);
    toggle.tag = std::move(tag);
    toggle.checked = checked;
    // Starts at its end value, so that a toggle created checked doesn't slide into place.
    toggle.checkedTimer = checked ? 1 : 0;
    return toggle;
}

}  // namespace kestrow
