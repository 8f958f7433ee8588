#include "ui/items/button.h"

#include <cmath>
#include <utility>

#include "foundation/frame_clock.h"
#include "foundation/numbers.h"
#include "ui/menu.h"

namespace kestrow {

void oMenuObjectButton::update() {
    clickedFade -= frameClock.deltaTimeGameS;
    if (disabled) enabled = false;
    disabledTimer = value_shift(disabledTimer, disabled ? 1 : 0, 2 * frameClock.deltaTimeGameS);
}

bool oMenuObjectButton::holds(Point point) const {
    return scr_calculate_button_area().contains(point);
}

void oMenuObjectButton::setAvailable(bool available) {
    enabled = available;
    disabled = !available;
}

void oMenuObjectButton::startGreyed() {
    setAvailable(false);
    disabledTimer = 1;
}

oMenuObjectButtonCircle::oMenuObjectButtonCircle(oMenuControl& menu, double atX, double atY)
    : oMenuObjectButton(menu, atX, atY) {
    filled = true;
    color = ColorSlot::Secondary;
}

bool oMenuObjectButtonCircle::holds(Point point) const {
    return std::hypot((point.x - x) / width, (point.y - y) / height) < 0.5;
}

oMenuObjectButton& scr_menu_create_button(oMenuControl& menu, double x, double y,
                                          std::string section, std::string key, std::string tag,
                                          bool filled) {
    auto& button = menu.add<oMenuObjectButton>(menu.buttons, x, y);
    button.section = std::move(section);
    button.key = std::move(key);
    button.tag = std::move(tag);
    button.filled = filled;
    return button;
}

oMenuObjectButton& scr_menu_create_button_circle(oMenuControl& menu, double x, double y,
                                                 Sprite sprite, std::string tag) {
    auto& button = menu.add<oMenuObjectButtonCircle>(menu.buttons, x, y);
    button.sprite = sprite;
    button.tag = std::move(tag);
    return button;
}

oMenuObjectButton& createIconButton(oMenuControl& menu, Sprite icon, std::string tag) {
    oMenuObjectButton& button = scr_menu_create_button(menu, 0, 0, "", "", std::move(tag));
    button.sprite = icon;
    button.width = button.height = 0;
    return button;
}

void menu_draw_button(const oMenuObjectButton& button) {
    button.scr_menu_draw_button(button.pixelBox());
}

double menu_button_get_pressed_x(const oMenuControl& menu, const oMenuObjectButton& button) {
    return menu_object_get_x(menu, button) + button.pixelBox().width() * button.pressedX;
}

double menu_button_get_pressed_y(const oMenuControl& menu, const oMenuObjectButton& button) {
    return menu_object_get_y(menu, button) + button.pixelBox().height() * button.pressedY;
}

}  // namespace kestrow
