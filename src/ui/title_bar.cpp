/*
 * Keeps a band of a tenth of the screen's height at the top, and converts its place into the
 * menu's units for the buttons on every update. The band is painted before its buttons, either
 * from `overlayDraw` or when the screen calls the drawing method itself.
 */
#include "ui/title_bar.h"

#include "foundation/display.h"
#include "ui/drawing.h"

namespace kestrow {

namespace {

/// In screen heights.
constexpr double bandHeight = 0.1;

}  // namespace

oMenuTitlebar::oMenuTitlebar(oMenuControl& owner)
    : menu(owner), y1(bandHeight * display.guiHeight) {}

void oMenuTitlebar::update() {
    y1 = bandHeight * display.guiHeight;
    if (leftButton) place(*leftButton, false);
    if (rightButton) place(*rightButton, true);
}

void oMenuTitlebar::place(oMenuObjectButton& button, bool atRight) const {
    button.height = bandHeight * menu->height;
    // A height in screen heights becomes a width in menu widths, which keeps the button square.
    button.width = button.height / (menu->width * display.guiRatio());
    const double leftEnd = (x - menu->x) / menu->width;
    // `x` is the button's centre: at a width of 0.2 in a full-width menu, 0.1 or 0.9.
    button.x = atRight ? leftEnd + 1 - button.width / 2 : leftEnd + button.width / 2;
    button.y = button.height / 2 - menu->y / menu->height;
    button.visible = false;
    button.spriteScale = 0.7;
}

void oMenuTitlebar::overlayDraw() {
    if (handlesDraw) scr_menu_titlebar_draw();
}

void oMenuTitlebar::scr_menu_titlebar_draw() const {
    if (!enabled) return;
    const Rect band{x * display.guiWidth, 0, (x + width) * display.guiWidth, y1};
    if (alpha > 0 && drawShadow) drawDropShadow(band, Side::Bottom);
    draw_rect_color(band, colors.primaryColor, alpha);
    if (leftButton) menu_draw_button(*leftButton);
    if (rightButton) menu_draw_button(*rightButton);
}

oMenuTitlebar& scr_menu_create_titlebar(oMenuControl& menu, double depth) {
    oMenuTitlebar& bar = menu.own(instance_create<oMenuTitlebar>(menu));
    bar.depth = depth;
    menu.titlebar = bar;
    return bar;
}

}  // namespace kestrow
