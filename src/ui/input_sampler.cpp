#include "ui/input_sampler.h"

#include <utility>

#include "foundation/frame_clock.h"
#include "platform/canvas.h"
#include "platform/host.h"

namespace kestrow {

namespace {

/// The screen layer is stretched over the window whenever their sizes differ.
Point onScreenLayer(Point inWindow) {
    const Size window = host.window->size();
    const Size layer = canvas.screenSize();
    if (window.empty() || window == layer) return inWindow;
    return {inWindow.x * layer.width / window.width, inWindow.y * layer.height / window.height};
}

void sample(Touch& touch, bool down) {
    const bool wasDown = std::exchange(touch.touchPressed, down);
    touch.touchReleased = wasDown && !down;
    if (down && !wasDown) {
        touch.press = touch.position;
        touch.pressGui = touch.positionGui;
        touch.touchPressTime = 0;
        touch.touchCompleted = false;
    }
    if (!wasDown) touch.touchAction = TouchAction::Free;
    if (down) touch.touchPressTime += frameClock.deltaTimeGameS;
    if (touch.touchReleased) {
        touch.release = touch.position;
        touch.releaseGui = touch.positionGui;
    }
}

}  // namespace

oInput::oInput(ScreenToWorld toWorld) : toWorld_(std::move(toWorld)) {}

void oInput::beforeUpdate() {
    for (int i = 0; i < touchCount; ++i) {
        Touch& touch = touches[i];
        touch.positionGui = onScreenLayer(host.input.touchPosition(i));
        touch.position = toWorld_(touch.positionGui);
        sample(touch, host.input.touchHeld(i));
    }
}

}  // namespace kestrow
