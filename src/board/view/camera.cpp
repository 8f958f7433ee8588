/*
 * Keeps the part of the world that the board shows, and converts between world and screen
 * positions. Before an update it looks for changes of the window every few frames; after it, the
 * view is fitted to the field, the image detail is chosen and a redraw is requested if the view
 * has moved. Width is the leading measure, from which the height follows by the window's ratio.
 * Moves and zooms may leave the field for a moment, as `afterUpdate` brings the view back.
 */
#include "board/view/camera.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "board/symbols.h"
#include "board/view/grid_control.h"
#include "foundation/display.h"
#include "foundation/frame_clock.h"
#include "foundation/log.h"
#include "foundation/numbers.h"
#include "foundation/settings.h"
#include "platform/canvas.h"
#include "platform/host.h"

namespace kestrow {
namespace {

constexpr int framesBetweenChecks = 5;
// How long the board is redrawn in every update after the start and after a reset.
constexpr double redrawSeconds = 3;
constexpr double startingUnitsPerPixel = 3;

bool measuredAs(Size size, double width, double height) {
    return size.width == width && size.height == height;
}

void noteWindowPosition() {
    const Point position = host.window->position();
    // Settings are written only when the position has changed, as this runs at every check.
    if (host.device.onPhone() || position == display.lastWindow) return;
    display.lastWindow = position;
    scr_save_save();
}

/// Where a span of `length` starts: within the field if it fits, else centred on it.
double placeWithin(double start, double length, double fieldStart, double fieldLength) {
    // A span of 140 over a field from 0 to 100 starts at -20, with equal margins on both sides.
    if (length >= fieldLength) return fieldStart + (fieldLength - length) / 2;
    return limit(start, fieldStart, fieldStart + fieldLength - length);
}

}  // namespace

// The saved sizes are copied from the window sizes, which must therefore be declared before them
// in the class.
oCamera::oCamera(oGridControl& board)
    : width(startingUnitsPerPixel * display.guiWidth),
      height(startingUnitsPerPixel * display.guiHeight),
      windowWidth(display.guiWidth),
      windowHeight(display.guiHeight),
      board_(board),
      savedWindowWidth(windowWidth),
      savedWindowHeight(windowHeight),
      timer(redrawSeconds) {
    beforeUpdate();
}

void oCamera::beforeUpdate() {
    if (steps >= framesBetweenChecks) {
        steps = 0;
        check();
    }
    ++steps;
    timer -= frameClock.deltaTimeGameS;
    if (timer > 0) board_->updateDrawing = true;
}

void oCamera::check() {
    const Size window = host.window->size();
    if (window.empty()) return;  // Minimised.
    // `forceCheck` counts the checks still to be forced. Each ends in `reset`, which takes one
    // off, so 2 forces two checks in a row.
    const bool forced = forceCheck > 0;
    if (forced || !measuredAs(window, display.windowWidth, display.windowHeight) ||
        !measuredAs(canvas.screenSize(), display.guiWidth, display.guiHeight)) {
        measureDisplay();
    }
    noteWindowPosition();
    if (forced || windowWidth != savedWindowWidth || windowHeight != savedWindowHeight) reset();
}

void oCamera::measureDisplay() const {
    if (!screenshot.takingScreenshot) canvas.setScreenSize(host.window->size());
    display.measure();
    display.enforceWindowPosition();
    // Dropped at the last forced check, after the position has been enforced once more.
    if (forceCheck == 1) display.forceWindow.reset();
}

void oCamera::reset() {
    // The surface has the window's size in pixels, so a change of size needs a new one.
    if (board_->surf.exists()) board_->surf.create(surfaceSize());
    savedWindowWidth = windowWidth;
    savedWindowHeight = windowHeight;
    height = width * windowHeight / windowWidth;
    log("reset cam");
    board_->updateDrawing = true;
    timer = redrawSeconds;
    if (forceCheck > 0) --forceCheck;
}

// Fitting comes first, because the detail level depends on the final width and the redraw on the
// final rectangle.
void oCamera::afterUpdate() {
    fitToField();
    chooseDetailLevel();
    redrawIfMoved();
}

void oCamera::fitToField() {
    const Rect field = board_->field();
    // The width at which the whole field is visible. A field of 1000 by 800 at ratio 2 needs 1600,
    // so its height fits too.
    const double widest = std::max(field.width(), field.height() * ratio());
    width = std::min(width, widest);
    height = width / ratio();
    // A requested centre is used once. It is applied before the limits below, so near the field's
    // edge the view stops short of it.
    if (const std::optional<Point> centre = std::exchange(wantedCentre_, std::nullopt)) {
        x = centre->x - width / 2;
        y = centre->y - height / 2;
    }
    x = placeWithin(x, width, field.x0, field.width());
    y = placeWithin(y, height, field.y0, field.height());
}

void oCamera::chooseDetailLevel() const {
    // Three world units to a pixel give log2(3) / 1.5, about 1.06, so step 1: frame 2 at scale 2.
    // The limits keep the frame between 0 and 3.
    const int step = std::clamp(roundToInt(std::log2(width / display.guiWidth) / 1.5), -1, 2);
    detailLevel = {.mipMap = step + 1, .mipMapScale = std::exp2(step)};
}

/// Single cells can only be drawn over a picture that was taken from the same place.
void oCamera::redrawIfMoved() {
    const Rect shown{x, y, x + width, y + height};
    if (shown != lastShown_) board_->updateDrawing = true;
    lastShown_ = shown;
}

double oCamera::ratio() const {
    // A negative `windowHeightMod` makes the visible part lower. The minimum of 1 keeps the
    // divisor positive when it outweighs the window's height.
    return windowWidth / std::max(1.0, windowHeight + windowHeightMod);
}

Point oCamera::toWorld(Point screen) const {
    return {x + (screen.x - windowX) / scale(), y + (screen.y - windowY) / scale()};
}

Point oCamera::toScreen(Point world) const {
    return {windowX + (world.x - x) * scale(), windowY + (world.y - y) * scale()};
}

bool oCamera::covers(Point screen) const {
    // Tests the whole window, including the strip that `windowHeightMod` takes off the view.
    return Rect{windowX, windowY, windowX + windowWidth, windowY + windowHeight}.contains(screen);
}

Size oCamera::surfaceSize() const {
    return {roundToInt(windowWidth), roundToInt(windowHeight)};
}

// Stretches the view over the whole GUI, without the window's offset that `toScreen` adds: the
// left edge gives 0, the right edge `guiWidth`.
double oCamera::coord_to_gui_x(double worldX) const {
    return (worldX - x) * display.guiWidth / width;
}

double oCamera::coord_to_gui_y(double worldY) const {
    return (worldY - y) * display.guiHeight / height;
}

void oCamera::setWindow(const Rect& rectangle) {
    windowX = rectangle.x0;
    windowY = rectangle.y0;
    // At least 1, as both sizes are used as divisors. The next check notices the change and
    // resets.
    windowWidth = std::max(1.0, rectangle.width());
    windowHeight = std::max(1.0, rectangle.height());
}

void oCamera::zoomAround(Point anchor, double newWidth) {
    // The closest zoom is half a world unit to a pixel up to 144 dpi, and less on denser screens:
    // a quarter at 288.
    const double narrowest = windowWidth * std::min(0.5, 72 / display.dpi);
    // The anchor's shares of the view have to be taken before the size changes, so that it stays
    // put on screen. With `x` 0 and width 1000, an anchor at 250 and a new width of 500 give `x`
    // 125, and the anchor is still a quarter across.
    const double across = (anchor.x - x) / width;
    const double down = (anchor.y - y) / height;
    width = std::max(narrowest, newWidth);
    height = width / ratio();
    x = anchor.x - width * across;
    y = anchor.y - height * down;
}

}  // namespace kestrow
