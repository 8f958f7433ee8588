// How a button looks: its shape, the ripple and the squish of a press, its caption and its icon.

#include <algorithm>
#include <cmath>

#include "foundation/color_math.h"
#include "foundation/easing.h"
#include "foundation/numbers.h"
#include "foundation/sprites.h"
#include "ui/drawing.h"
#include "ui/items/button.h"
#include "ui/menu.h"

namespace kestrow {

namespace {

/// The size, in pixels, of a button that an icon at scale 1 fills.
constexpr double iconBase = 265;
constexpr Color rippleGrey{0x808080};
/// How far a held filled button is tinted toward the press colour.
constexpr double heldTint = 0.15;
constexpr double widestCaption = 0.87;

Scale iconScaleOf(const Rect& box, double factor = 1) {
    return {factor * box.width() / iconBase, factor * box.height() / iconBase};
}

/// Fades a colour toward a grey that lies `greyness` of the way from the background to the text.
Color greyed(Color color, double greyness, double amount) {
    return mixColors(color, mixColors(colors.backColor, colors.textColor, greyness), 0.95 * amount);
}

}  // namespace

void oMenuObjectButton::scr_menu_draw_button(const Rect& box) const {
    const Rect shape = squished(box);
    if (filled) {
        drawFilled(shape);
    } else if (clickedFade >= 0) {
        drawBarePress(shape);
    }
    if (!circular() && !section.empty()) drawCaption(shape);
    drawIcon(shape);
}

double oMenuObjectButton::pressAge() const {
    return parent->menuTime - pressedTime;
}

double oMenuObjectButton::squish() const {
    const double strength = pressStrength();
    if (!circular() || strength <= 0) return 1;
    const double progress = limit01(4 * pressAge()) * 0.8 + limit01(4 - 4 * strength) * 0.2;
    return ease_quadInOut_peek(1, 0.96, progress, 0.8, 1);
}

Rect oMenuObjectButton::squished(const Rect& box) const {
    const double factor = squish();
    return Rect::around(box.centre(), box.width() * factor, box.height() * factor);
}

Point oMenuObjectButton::ripplePoint(const Rect& box) const {
    return {box.centre().x + pressedX * box.width(), box.centre().y + pressedY * box.height()};
}

double oMenuObjectButton::rippleScale() const {
    const double fullRadius = 10 * (circular() ? iconBase : itemBaseWidth) * width;
    return ease_quadIn(0, fullRadius, pressAge(), 1) / circleImageRadius;
}

void oMenuObjectButton::drawShape(const Rect& box, Color fill) const {
    if (circular()) {
        canvas.drawSprite(sCircle, box.centre(),
                          {.scale = iconScaleOf(box), .color = fill, .alpha = opacity()});
    } else {
        draw_rounded_corner_box(box, fill, opacity());
    }
}

void oMenuObjectButton::drawFilled(const Rect& box) const {
    if (circular() && hasShadow) {
        const double darkness = (2 - std::pow(squish(), 20)) * 0.5;
        canvas.drawSprite(sCircleShadow, box.centre(),
                          {.scale = iconScaleOf(box), .alpha = darkness * opacity()});
    }

    const Color fill = greyed(scr_get_color(color), 0.1, disabledTimer);
    const double strength = pressStrength();
    const double age = pressAge();
    if (strength > 0 && age < 1) {
        drawShape(box, fill);
        drawFilledRipple(
            box, mixColors(fill, parent->pressColorFilled, mix(0.5, heldTint, age) * strength));
    } else {
        drawShape(box, mixColors(fill, parent->pressColorFilled, heldTint * strength));
    }
}

// The target's alpha is made to hold where the shape and the ripple overlap, and the tint is then
// filled in through it.
void oMenuObjectButton::drawFilledRipple(const Rect& box, Color tint) const {
    const Point centre = ripplePoint(box);
    const double scale = rippleScale();
    const double diameter = 2 * circleImageRadius * scale;
    const Rect reach = Rect::around(centre, diameter, diameter).overlap(box);
    if (!reach.hasArea()) return;

    canvas.setChannels(Channels::AlphaOnly);
    canvas.setBlend(blendReplace);
    canvas.fillRect(reach, black, 0);
    canvas.setBlend(blendNormal);
    drawShape(box, white);
    canvas.setBlend(blendKeep);
    canvas.drawSpriteClipped(sCircle, centre, {.scale = scale}, reach);

    canvas.setChannels(Channels::All);
    canvas.setBlend(blendInsideMask);
    canvas.fillRect(reach, tint, 1);
    canvas.setBlend(blendNormal);
}

void oMenuObjectButton::drawBarePress(const Rect& box) const {
    const Color tint = pressColor ? scr_get_color(*pressColor) : rippleGrey;
    const double age = pressAge();
    const double tintAlpha = mix(0.3, 0.05, limit01(age)) * pressStrength() * opacity();
    if (age >= 1) {
        const Scale stretch{box.width() / itemBaseWidth, box.height() / itemBaseHeight};
        canvas.drawSprite(sSmallBoxStraight, box.centre(),
                          {.scale = stretch, .color = tint, .alpha = tintAlpha});
    } else {
        canvas.drawSpriteClipped(sCircle, ripplePoint(box),
                                 {.scale = rippleScale(), .color = tint, .alpha = tintAlpha}, box);
    }
}

void oMenuObjectButton::drawCaption(const Rect& box) const {
    useTextStyle();
    const std::string text = captionText();
    const double wanted =
        std::min(box.height() / itemBaseHeight, box.width() / itemBaseWidth) * textScale;
    const double scale = fittedScale(font.width(text), wanted, widestCaption * box.width());
    const Color ink =
        greyed(filled ? colors.buttonTextColor : colors.textColor, 0.5, disabledTimer);

    Point anchor = box.centre();
    if (halign == HAlign::Left) anchor.x = box.x0 + textOffsetX * box.width();
    if (halign == HAlign::Right) anchor.x = box.x1 - textOffsetX * box.width();
    draw_text_scaled_colored(anchor.x, anchor.y + 0.05 * box.height(), text, scale, ink, opacity());
    if (underscore) drawUnderscore(text, anchor, scale, box, ink, opacity());
}

void oMenuObjectButton::drawIcon(const Rect& box) const {
    const Color ink = forceColor.value_or(scr_get_color(spriteColor));
    const Scale scale = iconScaleOf(box, spriteScale);
    if (script) script(box.centre().x, box.centre().y, scale.y, ink, opacity(), scriptTime);
    if (sprite) {
        canvas.drawSprite(*sprite, box.centre(),
                          {.frame = spriteIndex,
                           .scale = scale,
                           .angle = spriteRotation,
                           .color = ink,
                           .alpha = opacity()});
    }
}

}  // namespace kestrow
