// Input without a purpose.

#include "foundation/display.h"
#include "foundation/numbers.h"
#include "monkey/monkey.h"

namespace kestrow::monkey {
namespace {

// Turns dice rolls into touches, keys and text for the host's input, running frames in between so
// that the program also meets half-finished gestures. Places come from anywhere() or
// somewhereLikely(), and most gestures end by running frames or leave that to whatever is done
// next. Fingers put down by moveOneFinger() or pinch() can stay held into later actions, so a
// gesture may start while others are under way.
constexpr Key keys[] = {Key::Backspace, Key::Backspace, Key::Backspace, Key::Tab,  Key::LineFeed,
                        Key::Enter,     Key::Enter,     Key::End,       Key::Home, Key::Left,
                        Key::Right,     Key::Delete,    Key::A,         Key::C,    Key::V,
                        Key::X,         Key::F1,        Key::F10};

Point along(Point from, Point to, double part) {
    return {mix(from.x, to.x, part), mix(from.y, to.y, part)};
}

}  // namespace

/// A held mouse also reports places outside the window.
Point Monkey::anywhere() {
    // One time in ten the range grows by 500 on each side, so a display 540 wide then gives x from
    // -500 to 1040.
    const double beyond = dice_.oneIn(10) ? 500 : 0;
    return dice_.within({-beyond, -beyond, display.guiWidth + beyond, display.guiHeight + beyond});
}

Point Monkey::somewhereLikely() {
    // The item is null when the dice skip the choice, one time in three, or when chooseItem()
    // gives none. Both cases fall back to anywhere().
    const oMenuObject* item = dice_.oneIn(3) ? nullptr : chooseItem();
    return item != nullptr ? dice_.within(item->pixelBox()) : anywhere();
}

int Monkey::anyFinger() {
    return dice_.between(0, touchCount - 1);
}

void Monkey::tap(Point at, int finger) {
    host.input.touchDown(finger, at);
    // Usually one frame passes between down and up. One time in eight it is 0 to 10, and with 0
    // both reach the program in the same frame.
    wait(dice_.oneIn(8) ? dice_.between(0, 10) : 1);
    host.input.touchUp(finger, at);
    frame();
}

void Monkey::pressKey(Key key) {
    host.input.keyDown(key);
    frame();
    // No frame follows, so the release takes effect in whichever frame the caller runs next.
    host.input.keyUp(key);
}

void Monkey::type(std::string_view text) {
    if (host.device.onPhone()) {
        test::TestHost::textFields().type(text);
    } else {
        host.input.type(text);
    }
    frame();
}

void Monkey::letGo() {
    for (int finger = 0; finger < touchCount; ++finger) {
        if (!host.input.touchHeld(finger)) continue;
        // Lifted where it already is, so that letting go adds no movement. The frame after it
        // makes several fingers leave one by one.
        host.input.touchUp(finger, host.input.touchPosition(finger));
        frame();
    }
}

void Monkey::tapAnywhere() {
    const Point at = anywhere();
    tap(at, anyFinger());
}

/// Also the same thing twice, as a double tap.
void Monkey::tapTwoThings() {
    const Point first = somewhereLikely();
    const Point second = dice_.oneIn(3) ? first : somewhereLikely();
    host.input.touchDown(0, first);
    frame();
    host.input.touchDown(1, second);
    // With zero frames here, the second press and the first release fall into one frame; with zero
    // below, both releases do.
    wait(dice_.between(0, 2));
    host.input.touchUp(0, first);
    wait(dice_.between(0, 2));
    host.input.touchUp(1, second);
}

/// A finger that is put down stays there while other things go on.
void Monkey::moveOneFinger() {
    const int finger = anyFinger();
    if (!host.input.touchHeld(finger)) {
        host.input.touchDown(finger, somewhereLikely());
    } else {
        host.input.touchMove(finger, anywhere());
    }
}

void Monkey::drag() {
    const Point from = somewhereLikely();
    const Point far = anywhere();
    // Besides the free line there is a level one, which keeps the start's y, and an upright one,
    // which keeps its x.
    const Point to = dice_.pick({far, Point{far.x, from.y}, Point{from.x, far.y}});
    host.input.touchDown(0, from);
    const int steps = dice_.between(1, 12);
    for (int step = 1; step <= steps; ++step) {
        frame();
        // The factor 1.0 avoids whole-number division, which would give 0 until the last step.
        // With 4 steps the parts are 0.25, 0.5, 0.75 and 1, so the finger arrives at `to` before
        // it is lifted there.
        host.input.touchMove(0, along(from, to, 1.0 * step / steps));
    }
    wait(dice_.pick({1, 1, 6}));
    host.input.touchUp(0, to);
}

/// The fingers may begin or end in one and the same place.
void Monkey::pinch() {
    const Point still = anywhere();
    const Point from = dice_.oneIn(6) ? still : anywhere();
    const Point to = dice_.oneIn(6) ? still : anywhere();
    host.input.touchDown(0, still);
    host.input.touchDown(1, from);
    const int steps = dice_.between(1, 10);
    for (int step = 1; step <= steps; ++step) {
        frame();
        host.input.touchMove(1, along(from, to, 1.0 * step / steps));
    }
    frame();
    // One time in four the fingers stay down for the next action. Otherwise letGo() lifts all held
    // fingers, also those from an earlier moveOneFinger().
    if (!dice_.oneIn(4)) letGo();
}

void Monkey::turnWheel() {
    const int direction = dice_.pick({-1, 1});
    // Moves the pointer without a touchDown, so the wheel turns over a random place.
    host.input.touchMove(0, anywhere());
    for (int notches = dice_.between(1, 12); notches > 0; --notches) {
        host.input.turnWheel(direction);
        frame();
    }
}

void Monkey::hitKey() {
    if (host.device.onPhone() && dice_.oneIn(3)) {
        MemoryTextFields& keyboard = test::TestHost::textFields();
        dice_.oneIn(2) ? keyboard.submit() : keyboard.hideKeyboard();
        return;
    }
    const Key modifier = dice_.pick({Key::Shift, Key::Control});
    if (dice_.oneIn(2)) host.input.keyDown(modifier);
    pressKey(host.device.onPhone() ? Key::Backspace : dice_.pick(keys));
    // Sent whether or not the modifier went down, so no branch is needed and it can't stay held
    // after this action.
    host.input.keyUp(modifier);
}

void Monkey::typeNonsense() {
    type(dice_.text());
}

void Monkey::paste() {
    driver_.desktop.clipboard = dice_.text();
    // Control must be down before pressKey() runs its frame, and up only after it, or the program
    // would see a plain V.
    host.input.keyDown(Key::Control);
    pressKey(Key::V);
    host.input.keyUp(Key::Control);
}

}  // namespace kestrow::monkey
