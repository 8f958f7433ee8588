#include "ui/items/item.h"

#include <algorithm>
#include <utility>

#include "foundation/display.h"
#include "foundation/localization.h"
#include "ui/drawing.h"
#include "ui/menu.h"

namespace kestrow {

oMenuObject::oMenuObject(oMenuControl& menu, double atX, double atY)
    : Object(UpdateStage::Items),
      parent(menu),
      x(atX),
      y(atY),
      width(menu.aWidth),
      height(menu.aHeight),
      font(menu.aFont),
      halign(menu.aHalign),
      valign(menu.aValign) {}

Rect oMenuObject::pixelBox() const {
    const oMenuControl& menu = *parent;
    return Rect::around({menu_object_get_x(menu, *this), menu_object_get_y(menu, *this)},
                        menu_object_get_width(menu, *this),
                        menu.height * height * display.guiHeight);
}

void oMenuObject::setPixelBox(const Rect& pixels) {
    const Point centre = parent->fractionsOf(pixels.centre());
    const Rect menuBox = parent->pixelBox();
    x = centre.x;
    y = centre.y;
    width = pixels.width() / menuBox.width();
    height = pixels.height() / menuBox.height();
}

double oMenuObject::opacity() const {
    return alpha * parent->alpha;
}

void oMenuObject::useTextStyle() const {
    canvas.setFont(font);
    canvas.setAlign(halign, valign);
}

void Caption::setFixedText(std::string text) {
    section = std::move(text);
    disableLocalization = true;
}

std::string Caption::captionText() const {
    return disableLocalization ? section : localize(section, key);
}

void Caption::drawUnderscore(const std::string& text, Point anchor, double scale, const Rect& box,
                             Color color, double alpha) {
    const double textWidth = canvas.font().width(text);
    const double fitted = fittedScale(textWidth, scale, box.width());
    const double top = anchor.y + canvas.font().lineHeight() * fitted / 2;
    // Thinner than a pixel, the bar would come and go as it moves.
    const double thickness = std::max(1.0, 0.04 * box.height());
    draw_rect_color({anchor.x, top, anchor.x + textWidth * fitted, top + thickness}, color,
                    0.8 * alpha);
}

}  // namespace kestrow
