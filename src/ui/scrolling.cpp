/*
 * Turns vertical drags into an offset for a screen's content. An update lets touches become
 * scrolls, takes the pan speed from them, adds that speed to the scroll offset, lets it decay, and
 * then sums scroll and keyboard lift into `menuOffsetY`. Touches are measured in pixels and
 * offsets in screen heights, so the speed is divided by `guiHeight` on the way.
 */
#include "ui/scrolling.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "foundation/containers.h"
#include "foundation/display.h"
#include "foundation/frame_clock.h"
#include "foundation/numbers.h"
#include "platform/host.h"
#include "ui/menu.h"
#include "ui/native_text_box.h"

namespace kestrow {

namespace {

/// A scroll takes a free touch, or takes one over from a button.
bool startsScroll(const Touch& touch) {
    const bool available = touch.touchAction == TouchAction::Button ||
                           (touch.touchAction == TouchAction::Free && !touch.touchCompleted);
    return touch.touchPressed && available && touch.touchPressTime > 0.05 &&
           std::abs(touch.positionGui.y - touch.pressGui.y) > get_scroll_dpi() / 2;
}

}  // namespace

void Scrollable::scr_scrollable_init(double contentHeight) {
    *this = {};
    menuHeight = contentHeight;
}

void Scrollable::scr_scrollable_update(const oMenuControl& menu, bool keyboardLift) {
    if (!input_stack_check(menu)) return;
    if (menuHeight > menu.height) {
        for (Touch& touch : menu.inputController->touches) {
            if (startsScroll(touch)) {
                touch.claim(TouchAction::Scroll);
                // Starts from the press, so the first step includes what the finger moved before
                // the claim.
                lastPanY = touch.pressGui.y;
            }
            if (touch.touchAction == TouchAction::Scroll) followScroll(touch);
        }
    }
    if (keyboardLift) scr_textscroll_update(menu);

    menuScrollOffsetY =
        limit(menuScrollOffsetY + panSpeedY / display.guiHeight, 0, menuHeight - menu.height);
    panSpeedY = lerp_time(panSpeedY, 0, 0.8, 2.5 * frameClock.deltaTimeGameS);
    menuOffsetY = menuScrollOffsetY + menuTextOffsetY;
}

void Scrollable::followScroll(const Touch& touch) {
    // Positive when the finger moves up: from 500 to 490 gives 10, which raises the offset.
    panSpeedY = std::exchange(lastPanY, touch.positionGui.y) - touch.positionGui.y;
    pushSample(panDiffsY, panSpeedY);
    if (touch.touchReleased) panSpeedY = flingSpeed(panDiffsY);
}

void Scrollable::scr_textscroll_update(const oMenuControl& menu) {
    const double keyboard = get_virtual_keyboard_height() / display.guiHeight;
    const bool lifts = keyboard > 0 && menu.focusedTextbox;
    // With a keyboard of 0.4, a box at 0.9 needs a lift of 0.3, and one at 0.5 needs none.
    const double target = lifts ? std::max(0.0, menu.focusedTextbox->y - (1 - keyboard)) : 0;
    menuTextOffsetY = lerp_time(menuTextOffsetY, target, 0.8, 5 * frameClock.deltaTimeGameS);
}

// The search skips the oldest movement, while the average includes it: {2, 10, 8, 6, 4} gives (10
// + 6) / 2 = 8. Sizes are compared without sign, but the sign is kept.
double flingSpeed(const std::array<double, 5>& movements) {
    // A finger slows as it lifts, so the fastest recent movement counts for half.
    const double fastest =
        *std::max_element(movements.begin(), movements.end() - 1,
                          [](double a, double b) { return std::abs(a) < std::abs(b); });
    return (fastest + array_average(movements)) / 2;
}

double get_scroll_dpi() {
    return host.device.onPhone() ? display.dpi / 7 : 20;
}

}  // namespace kestrow
