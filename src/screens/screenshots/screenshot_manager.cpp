/*
 * Collects a scene number from the keys, the number dialog or the touch strip, and stages it in
 * the update. The dialog and the strip leave their number in a shared slot, which is emptied when
 * read and goes before a key. The same object drives the capture and brackets the drawing of the
 * screen for it.
 */
#include "screens/screenshots/screenshot_manager.h"

#include <limits>
#include <string>
#include <utility>

#include "board/view/grid_control.h"
#include "foundation/display.h"
#include "foundation/fonts.h"
#include "foundation/numbers.h"
#include "foundation/theme.h"
#include "platform/host.h"
#include "screens/screenshots/scenes.h"
#include "ui/drawing.h"

namespace kestrow {
namespace {

/// In fractions of the screen.
constexpr Rect touchStrip{0, 0, 0.95, 0.05};
// One less than there are scenes, so the strip cannot reach the restart.
constexpr int scenesOnStrip = 8;

// Runs from F9 down to F1, so the higher scene wins if two keys are pressed in one frame.
std::optional<int> sceneOfPressedKey() {
    for (int scene = screenshotSceneCount - 1; scene >= 0; --scene) {
        const auto key = static_cast<Key>(static_cast<int>(Key::F1) + scene);
        if (host.input.keyPressed(key)) return scene;
    }
    return std::nullopt;
}

bool onStrip(Point pixels) {
    return pixels.x < touchStrip.x1 * display.guiWidth &&
           pixels.y < touchStrip.y1 * display.guiHeight;
}

/// A mouse can be let go outside the window, which must not count as the restart.
int sceneAt(Point pixels) {
    // The whole width is split in eight: at 1080 pixels, x = 500 gives 3.7 and so scene 3, while x
    // = 1300 is held to 7.
    return floorToInt(limit(scenesOnStrip * pixels.x / display.guiWidth, 0, scenesOnStrip - 1));
}

}  // namespace

oScreenshotManager::oScreenshotManager() {
    depth = std::numeric_limits<double>::lowest();
}

void oScreenshotManager::betweenFrames() {
    if (const auto answer = dialog_.poll(host.input); answer >= 0) value = answer;
}

void oScreenshotManager::update() {
    if (host.input.keyPressed(Key::Backspace) && !dialog_.isOpen()) {
        host.input.typed.clear();
        dialog_.open("ss", 0);
    }
    if (host.device.system != OperatingSystem::Windows) followTouchStrip();
    const std::optional<int> scene = value ? std::exchange(value, {}) : sceneOfPressedKey();

    if (host.input.keyPressed(Key::F10)) capture_.start();
    capture_.update();
    if (scene) stageScreenshotScene(*scene, texts_);
    // Comes after the capture, which may have changed the language in this same frame.
    texts_.follow();
}

void oScreenshotManager::followTouchStrip() {
    const Touch& touch = boardView().inputController->touches.front();
    if (touch.touchPressed && onStrip(touch.pressGui)) selecting_ = sceneAt(touch.positionGui);
    if (touch.touchReleased && selecting_) {
        value = sceneAt(touch.releaseGui);
        selecting_.reset();
    }
}

void oScreenshotManager::overlayBegin() {
    Capture::beginDrawing();
}

void oScreenshotManager::overlayDraw() {
    if (!selecting_) return;
    canvas.setFont(fonts.fontLightBigInput);
    canvas.setAlign(HAlign::Left, VAlign::Middle);
    draw_text_scaled_colored(100, 100, std::to_string(*selecting_), 1, colors.textColor, 1);
}

void oScreenshotManager::overlayEnd() {
    Capture::endDrawing();
    // Drawn after the picture's target is closed, so the dialog does not appear in it.
    dialog_.draw(fonts.medium);
}

}  // namespace kestrow
