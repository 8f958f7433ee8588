// How a menu turns touches into presses, releases and focus.

#include "foundation/frame_clock.h"
#include "ui/menu.h"
#include "ui/native_text_box.h"

namespace kestrow {

namespace {

/// One frame of one menu's input.
class MenuStep {
public:
    explicit MenuStep(oMenuControl& menu)
        : menu_(menu),
          touches_(menu.inputController->touches),
          live_(menu.active && input_stack_check(menu)) {
        // A menu that is inactive or not in front sees neither press nor release, so the rest of
        // the step finds nothing to act on.
        if (!live_) return;
        for (int i = 0; i < touchCount; ++i) {
            if (touches_[i].touchPressed) pressed_ = i;
            if (touches_[i].touchReleased) released_ = i;
        }
    }

    // The order matters: buttons get the press before text boxes, which take only an unclaimed
    // one. The focus is settled last, because buttons and boxes may set `keepFocus_` on the way.
    void run() {
        pressButton();
        releaseButtons();
        for (const auto& selector : menu_.selectors) {
            if (selector) selector->step(pressed_);
        }
        pressToggles();
        releaseToggles();
        pressTextBoxes();
        releaseTextBoxes();
        // A release anywhere else takes the focus from the text box and hides the keyboard.
        if (released_ && !keepFocus_ && menu_.focusedTextbox) {
            virtual_keyboard_hide();
            menu_.focusedTextbox->unfocus();
        }
    }

private:
    [[nodiscard]] bool unclaimedPress() const {
        return pressed_ && !touches_[*pressed_].touchCompleted;
    }
    // Where the touch went down, not where it is now, so a finger that slides onto an item doesn't
    // press it. Needs `pressed_` to be set.
    [[nodiscard]] Point pressPoint() const {
        return menu_.fractionsOf(touches_[*pressed_].pressGui);
    }

    [[nodiscard]] bool pressIsOn(const oMenuObject& item) const {
        return item.takesTouches() && item.scr_calculate_button_area().contains(pressPoint());
    }

    template <class Item>
    void hold(Item& item) const {
        item.pressed = true;
        item.pressedFinger = pressed_;
        // Dated back to the start of the touch: a touch 0.2 seconds old at menu time 5 gives 4.8.
        item.pressedTime = menu_.menuTime - touches_[*pressed_].touchPressTime;
        item.clickedFade = 1;
    }

    /// Lets go of an item whose touch has ended, be it in this frame or unseen by this menu.
    template <class Item>
    [[nodiscard]] bool letGo(Item& item) const {
        // While the menu isn't live, an item stays held; it is let go in the first live step after
        // its touch has ended.
        if (!live_ || !item.pressedFinger || touches_[*item.pressedFinger].touchPressed)
            return false;
        item.pressed = false;
        item.pressedFinger.reset();
        item.clickedFade = 1;
        return true;
    }

    // Two empty optionals compare equal, so `letGo` must come first: it is true only for an item
    // that had a finger. If fingers 0 and 2 lift in one frame, only 2 counts as released.
    [[nodiscard]] bool releasedOn(const oMenuObject& item, std::optional<int> finger) const {
        return finger == released_ && item.takesTouches() &&
               item.scr_calculate_button_area().contains(
                   menu_.fractionsOf(touches_[*finger].positionGui));
    }

    void pressButton() {
        if (!unclaimedPress()) return;
        const Point point = pressPoint();
        for (const auto& button : menu_.buttons) {
            if (!button || !button->takesTouches() || !button->holds(point)) continue;
            hold(*button);
            // The press relative to the button's own place and size: a point at 0.6 on a button at
            // 0.5 with width 0.2 gives 0.5.
            button->pressedX = (point.x - button->x) / button->width;
            button->pressedY = (point.y - button->y) / button->height;
            touches_[*pressed_].claim(TouchAction::Button);
            keepFocus_ |= button->preventsTextboxUnfocus;
            // The first match in list order takes the press, so overlapping buttons are never
            // pressed together.
            return;
        }
    }

    void releaseButtons() {
        for (const auto& button : menu_.buttons) {
            if (!button) continue;
            // Copied before `letGo`, which empties the field.
            const std::optional<int> finger = button->pressedFinger;
            // A scroll may have taken the touch over.
            if (!letGo(*button) || touches_[*finger].touchAction != TouchAction::Button) continue;
            if (releasedOn(*button, finger)) menu_.selected = button;
            keepFocus_ |= button->preventsTextboxUnfocus;
        }
    }

    /// A toggle neither claims its touch nor minds a claim.
    void pressToggles() const {
        for (const auto& toggle : menu_.toggles) {
            // Runs anew in each frame while the finger is down, which keeps `clickedFade` at 1
            // until it lifts.
            if (toggle && pressed_ && pressIsOn(*toggle)) hold(*toggle);
        }
    }

    void releaseToggles() const {
        for (const auto& toggle : menu_.toggles) {
            if (!toggle) continue;
            const std::optional<int> finger = toggle->pressedFinger;
            if (!letGo(*toggle) || !releasedOn(*toggle, finger)) continue;
            // Flipped before it is selected, so an owner that finds the toggle selected reads the
            // new state.
            toggle->checked = !toggle->checked;
            menu_.selected = toggle;
        }
    }

    void pressTextBoxes() const {
        if (!unclaimedPress()) return;
        for (const auto& box : menu_.textboxes) {
            if (!box || !pressIsOn(*box)) continue;
            box->pressedFinger = pressed_;
            // Makes `unclaimedPress` false for this touch, so that holding the finger down doesn't
            // focus the box again in each frame.
            touches_[*pressed_].touchCompleted = true;
            box->focus();
            box->scr_textbox_mouse_position();
        }
    }

    void releaseTextBoxes() {
        for (const auto& box : menu_.textboxes) {
            // Only the finger matters, not where it lifts, so a drag that selects text may end
            // outside the box without losing the focus.
            if (!box || !released_ || box->pressedFinger != released_) continue;
            box->pressedFinger.reset();
            keepFocus_ = true;
        }
    }

    oMenuControl& menu_;
    std::array<Touch, touchCount>& touches_;
    bool live_;
    // Of several touches, the highest-numbered one counts.
    std::optional<int> pressed_;
    std::optional<int> released_;
    bool keepFocus_ = false;
};

}  // namespace

void scr_menu_step(oMenuControl& menu) {
    menu.menuTime += frameClock.deltaTimeGameS;
    // Results last for one step: an owner that doesn't read them before the next one misses them.
    menu.selected = {};
    menu.updatedSelector = {};
    // Has to come before `MenuStep`, whose constructor asks the input stack whether this menu is
    // in front.
    pruneInputStackTop();
    MenuStep(menu).run();
}

}  // namespace kestrow
