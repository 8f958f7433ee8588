/*
 * Moves a menu column and its title bar in from the right edge, and out again once fadeOut is set.
 * Each update advances the fade before it places anything, and passes the outcome of the menu's
 * step to the derived class in afterUpdate(). The sheet behind the items is drawn from the same
 * fade, but spreads to the whole screen while the column stops in the centre.
 */
#include "screens/slide_in_screen.h"

#include "foundation/easing.h"
#include "foundation/sprites.h"
#include "screens/column.h"
#include "ui/drawing.h"
#include "ui/fade.h"

namespace kestrow {
namespace {

/// The screen's width, in pixels, for which its shadow is drawn at scale 1.
constexpr double shadowBaseWidth = 120;

}  // namespace

SlideInScreen::SlideInScreen(double fadeOutRate)
    : menu(scr_menu_create(1, 0, 1, 1, *this)),
      titlebar(scr_menu_create_titlebar(*menu, depth - 2)),
      exitButton(createIconButton(*menu, sIconBack, "back")),
      fadeOutRate_(fadeOutRate) {
    scr_scrollable_init(1);
    titlebar->leftButton = exitButton;
    titlebar->x = menu->x;
    titlebar->update();
}

void SlideInScreen::driveMenu() {
    menu->handlesStep = false;
    // Called in the derived constructor's body, this already reaches that class's refresh(), so
    // whatever refresh() uses must be set up before.
    update();
    titlebar->update();
}

void SlideInScreen::update() {
    menu->width = columnWidth();
    if (!stepFade(fadeIn, fadeOut, {.closing = fadeOutRate_})) {
        destroy();
        return;
    }
    menu->fullscreen = fadeIn >= 1;
    refresh();
    scr_scrollable_update(*menu);
    place();
    if (!menu->handlesStep) scr_menu_step(*menu);
    // Selecting the back button sends the back key down the same path as a tap.
    if (menu_check_back(*menu)) menu->selected = exitButton;
}

void SlideInScreen::place() const {
    // The column ends centred: a width of 0.6 puts its left edge at 0.2.
    menu->x = ease_quadOut(1, 0.5 - menu->width / 2, fadeIn, 1);
    menu->y = -menuOffsetY;
    titlebar->x = ease_quadInOut(menu->x, 0, fadeIn, 1);
}

void SlideInScreen::afterUpdate() {
    const std::string tag = selectedTag(*menu);
    // Set before choose(), so a derived class can still take it back.
    if (tag == "back") fadeOut = true;
    if (!tag.empty()) choose(tag);
    if (const auto* selector = scr_menu_get_updated_selector(*menu)) turned(*selector);
}

void SlideInScreen::overlayDraw() {
    if (!input_stack_should_draw(*menu)) return;
    Rect sheet = display.screen();
    sheet.x0 = ease_quadInOut(menu->x * display.guiWidth, 0, fadeIn, 1);
    drawDropShadow(sheet, Side::Left, 1, sheet.width() / shadowBaseWidth);
    draw_rect_color(sheet, colors.backColor, 1);
}

}  // namespace kestrow
