/*
 * Shows a small list of buttons that unfolds from an anchor point and folds up again when a tap
 * lands outside it. The buttons are items of the owning menu, while the list places, fades and
 * draws them itself. Each update turns one fade value into the entries' places and the box's size.
 * The outside-tap test, which comes earlier in the frame, uses the box from the update before.
 */
#include "ui/drop_down_list.h"

#include <algorithm>

#include "foundation/display.h"
#include "foundation/easing.h"
#include "foundation/frame_clock.h"
#include "foundation/numbers.h"
#include "ui/drawing.h"
#include "ui/fade.h"

namespace kestrow {

namespace {

// In screen heights.
constexpr double entryHeight = 0.055;
constexpr double margin = 0.04;
// 5 * 0.055 + 0.04 = 0.315 of the screen's height, however many entries there are.
constexpr double boxWidth = 5 * entryHeight + margin;

}  // namespace

oMenuList::oMenuList(oMenuControl& owner, Point anchor, const std::vector<ListEntry>& entries)
    : menu(owner), x(anchor.x), y(anchor.y) {
    for (const ListEntry& entry : entries) {
        oMenuObjectButton& button =
            scr_menu_create_button(owner, 0, 0, entry.section, entry.key, entry.tag);
        // Hidden from the menu's own drawing, because overlayDraw() has to draw the buttons after
        // the box, or it would cover them.
        button.visible = false;
        button.alpha = 0;
        button.halign = HAlign::Left;
        button.textOffsetX = 0.09;
        button.textScale = 0.9;
        buttons.emplace_back(button);
    }
}

void oMenuList::cleanUp() {
    // The menu may be gone before the list; otherwise its items have to be taken out, since they
    // were added to it.
    if (!menu) return;
    for (const auto& button : buttons) scr_menu_remove_item(*menu, button);
}

// Before the updates, so that the board sees the closing tap claimed.
void oMenuList::beforeUpdate() {
    closeOnOutsideTap();
}

void oMenuList::update() {
    if (!stepFade(fadeTimer, fadeOut, {.opening = 3.5, .closing = 3.5})) {
        destroy();
        return;
    }

    const Point anchor{menu->x + x * menu->width, menu->y + y * menu->height};
    // The list opens towards the roomier side: an anchor at 0.8 across and 0.3 down opens to the
    // left and downwards.
    const Point direction{anchor.x < 0.5 ? 1.0 : -1.0, anchor.y < 0.5 ? 1.0 : -1.0};
    placeEntries(direction);
    growBox({anchor.x * display.guiWidth, anchor.y * display.guiHeight}, direction);
}

void oMenuList::closeOnOutsideTap() {
    for (Touch& touch : menu->inputController->touches) {
        // A tap is judged by where it was pressed, not where it was let go, and counts only once
        // the cooldown has fallen below 0.
        if (touchCooldown >= 0 || !touch.touchReleased || box.contains(touch.pressGui)) continue;
        fadeOut = true;
        touch.touchCompleted = true;  // Buttons still take it; the board leaves it alone.
    }
    touchCooldown -= frameClock.deltaTimeGameS;
}

// The entries appear one after the other, starting at the anchor.
void oMenuList::placeEntries(Point direction) const {
    const auto count = static_cast<double>(buttons.size());
    const bool upward = direction.y < 0;
    // Half the margin separates the entries from the anchor. Three entries opening upwards from
    // 0.8 start at 0.8 - 0.165 - 0.02 = 0.615 and end at 0.78.
    const double top = (upward ? y - count * entryHeight : y) + direction.y * margin / 2;
    double index = 0;
    for (const auto& button : buttons) {
        button->width = boxWidth / display.guiRatio();
        button->height = entryHeight;
        button->x = x + direction.x * button->width / 2;
        button->y = top + (index + 0.5) * entryHeight;
        // Nothing shows in the first half of the fade; then each entry takes an equal share. With
        // four entries, at 0.625 the one nearest the anchor is opaque and the next is just
        // starting. Upwards, the count runs from the last entry.
        button->alpha = limit01((2 * fadeTimer - 1) * count - (upward ? count - 1 - index : index));
        button->enabled = !fadeOut;
        ++index;
    }
}

// The box first stretches sideways as a thin strip, and then unrolls.
void oMenuList::growBox(Point anchor, Point direction) {
    const double across = clamped_ease(ease_quadInOut, 0, 1, 2 * fadeTimer);
    // Both halves meet at 0.1 of the height when the fade is 0.5, so the box doesn't jump.
    const double down =
        fadeTimer < 0.5 ? 0.1 * across : ease_quadInOut(0.1, 1, fadeTimer - 0.5, 0.5);
    const double boxHeight = static_cast<double>(buttons.size()) * entryHeight + margin;
    const Point far{anchor.x + direction.x * boxWidth * display.guiHeight * across,
                    anchor.y + direction.y * boxHeight * display.guiHeight * down};
    // Opening left or upwards puts the far corner before the anchor, so the corners are sorted to
    // keep the box's sides in order.
    box = {std::min(anchor.x, far.x), std::min(anchor.y, far.y), std::max(anchor.x, far.x),
           std::max(anchor.y, far.y)};
}

void oMenuList::overlayDraw() {
    draw_rect_color(box, colors.secondBackColor, 1);
    drawCardShadows(box, 0.0005 * display.guiHeight, 0.7);
    for (const auto& button : buttons) menu_draw_button(*button);
}

oMenuList& scr_menu_create_list(oMenuControl& menu, double x, double y, double depth,
                                const std::vector<ListEntry>& entries) {
    oMenuList& list = menu.own(instance_create<oMenuList>(menu, Point{x, y}, entries));
    list.depth = depth;
    return list;
}

}  // namespace kestrow
