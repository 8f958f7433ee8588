/*
 * Walks through the languages, giving each a run of frames in which the screen is drawn into an
 * offscreen surface, saved once as a PNG and then left for the next language. The flag set while a
 * capture runs is what makes the two drawing hooks redirect the output. When the last language is
 * done, the first state of the surface and the user's language come back.
 */
#include "screens/screenshots/capture.h"

#include "board/view/grid_control.h"
#include "foundation/display.h"
#include "foundation/localization.h"
#include "foundation/log.h"
#include "foundation/settings.h"
#include "foundation/theme.h"
#include "platform/files.h"
#include "platform/host.h"
#include "ui/drawing.h"

namespace kestrow {
namespace {

// The frames before the picture is saved let the camera and the layouts settle.
constexpr int savingFrame = 13;
constexpr int lastFrame = 15;

// Counts up from 0 until a name is unused, so earlier pictures stay: with 1080x1920_0.png present,
// the next is 1080x1920_1.png.
std::filesystem::path firstFreePath() {
    const auto folder = host.saveArea / "screenies" / settings.currentLanguage;
    const std::string stem =
        std::to_string(Capture::size.width) + "x" + std::to_string(Capture::size.height) + "_";
    for (int number = 0;; ++number) {
        auto path = folder / (stem + std::to_string(number) + ".png");
        if (!fileExists(path)) return path;
    }
}

void savePicture() {
    const std::filesystem::path path = firstFreePath();
    const std::optional<Bitmap> picture = canvas.readSurface(screenshot.screenshotSurf);
    log(picture && savePng(*picture, path) ? "Saved " : "Could not save ", path.string());
}

}  // namespace

void Capture::start() {
    // A restart during a capture must not store the language being photographed as the one to
    // return to.
    if (screenshotTimer == 0) startLanguage = settings.currentLanguage;
    showLanguage(0);
}

void Capture::showLanguage(std::size_t index) {
    screenshotTimer = 1;
    languageIndex = index;
    useLanguage(languages.at(index).code);
}

void Capture::update() {
    if (screenshotTimer == 0) return;
    screenshot.takingScreenshot = true;
    ensureSurface(screenshot.screenshotSurf, size);
    canvas.setScreenSize(size);
    boardView().camera->forceCheck = oCamera::forcedChecks;

    // The count begins at 1, so the twelfth update saves and the fourteenth moves on.
    ++screenshotTimer;
    if (screenshotTimer == savingFrame) savePicture();
    if (screenshotTimer < lastFrame) return;
    if (languageIndex + 1 < languages.size()) {
        showLanguage(languageIndex + 1);
    } else {
        finish();
    }
}

void Capture::finish() {
    screenshotTimer = 0;
    screenshot = {};
    useLanguage(startLanguage);
}

void Capture::beginDrawing() {
    if (!screenshot.takingScreenshot) return;
    canvas.pushTarget(screenshot.screenshotSurf);
    canvas.clear(colors.backColor, 1);
}

void Capture::endDrawing() {
    if (!screenshot.takingScreenshot) return;
    // Ripples and masks leave the alpha channel in any state.
    canvas.setChannels(Channels::AlphaOnly);
    // Only alpha is written here, which makes the picture opaque and leaves its colours as drawn.
    canvas.fillRect({0, 0, size.width, size.height}, white, 1);
    canvas.setChannels(Channels::All);
    canvas.popTarget();
}

}  // namespace kestrow
