// Taps, pans, pinches and the mouse wheel.

#include <algorithm>
#include <cmath>

#include "board/view/grid_control.h"
#include "board/view/world.h"
#include "foundation/containers.h"
#include "foundation/display.h"
#include "foundation/frame_clock.h"
#include "foundation/numbers.h"
#include "foundation/settings.h"
#include "platform/host.h"
#include "ui/menu.h"
#include "ui/scrolling.h"

namespace kestrow {
namespace {

constexpr double longestTap = 2;  // Seconds.
constexpr double shortestPan = 0.06;
constexpr double wheelZoom = 0.2;  // Of the shown width, for each notch.

double fingerDistance(int first, int second) {
    return distance(host.input.touchPosition(first), host.input.touchPosition(second));
}

/// How far a touch moves before it pans, in pixels.
double panThreshold() {
    return host.device.onPhone() ? display.dpi / 7 : 15;
}

bool pinches(const Touch& touch) {
    return touch.touchAction == TouchAction::PinchFirst ||
           touch.touchAction == TouchAction::PinchSecond;
}

}  // namespace

bool oGridControl::hasInput() const {
    return screenMenu && input_stack_check(*screenMenu);
}

void oGridControl::handleTouches() {
    auto& touches = inputController->touches;
    for (int finger = 0; finger < touchCount; ++finger) {
        if (touches[finger].touchAction != TouchAction::Free) continue;
        pressOrTap(touches[finger]);
        if (!touches[finger].touchPressed) continue;
        startPinch(finger);
        startPan(touches[finger]);
    }
    for (const Touch& touch : touches) {
        if (touch.touchAction == TouchAction::BoardPan) pan(touch);
    }
    for (int finger = 0; finger < touchCount; ++finger) {
        if (pinches(touches[finger])) pinch(finger);
    }
    glide();
}

/// The cell that the touch would play if it were let go now. A zoomed board goes on beneath the
/// title bar and the players panel, where it can't be seen.
std::optional<Cell> oGridControl::aimedCell(const Touch& touch) const {
    const Cell cell = cellAt(touch.position);
    const bool aimed = touch.touchPressTime < longestTap && pressedWellAfterShowing(touch) &&
                       camera->covers(touch.positionGui) && inside_grid(cell) &&
                       coord_inside_squares(touch.position) && cell == cellAt(touch.press);
    return aimed ? std::optional(cell) : std::nullopt;
}

/// A press that went down before the board was shown, or less than a double click's time after, was
/// meant for the button that showed it: the play-again button and the main menu's accept lie over
/// the board, and a double click, or an impatient second tap, puts its second press where the board
/// now is.
bool oGridControl::pressedWellAfterShowing(const Touch& touch) const {
    // Both clocks run on the same game seconds, so their difference is how long after the showing
    // the touch went down; below zero, it was held already.
    return sinceShown - touch.touchPressTime >= doubleClickSeconds;
}

void oGridControl::pressOrTap(const Touch& touch) {
    const std::optional<Cell> cell = aimedCell(touch);
    if (!cell || !userMayMove(*game_)) return;
    if (touch.touchReleased) {
        // A claimed touch is no tap: the drop-down list claims the one that closes it.
        if (!touch.touchCompleted) scr_execute_place_player(*cell);
    } else if (touch.touchPressed && !touch.touchCompleted && settings.tweenEnabled) {
        if (cells.pieceEaseGrid[*cell] <= 0) cells.pieceEaseList.push_back(*cell);
        cells.pieceUpdateList.push_back(*cell);
    }
}

void oGridControl::startPinch(int finger) {
    auto& touches = inputController->touches;
    for (int partner = 0; partner < touchCount; ++partner) {
        Touch& other = touches[partner];
        if (partner == finger || !other.touchPressed) continue;
        if (other.touchCompleted && other.touchAction != TouchAction::BoardPan) continue;
        touches[finger].claim(TouchAction::PinchFirst);
        other.claim(TouchAction::PinchSecond);
        pinchStartScale = camera->width;
        pinchStartDistance = fingerDistance(finger, partner);
    }
}

void oGridControl::startPan(Touch& touch) {
    if (touch.touchCompleted || touch.touchPressTime <= shortestPan) return;
    if (distance(touch.press, touch.position) <=
        panThreshold() * camera->width / display.guiWidth) {
        return;
    }
    touch.claim(TouchAction::BoardPan);
    lastPan = {touch.press.x - camera->x, touch.press.y - camera->y};
}

Point oGridControl::fromCamera(const Touch& touch) const {
    const Point world = camera->toWorld(touch.positionGui);
    return {world.x - camera->x, world.y - camera->y};
}

void oGridControl::pan(const Touch& touch) {
    const Point now = fromCamera(touch);
    panSpeed = {lastPan.x - now.x, lastPan.y - now.y};
    pushSample(panDiffsX, panSpeed.x);
    pushSample(panDiffsY, panSpeed.y);
    lastPan = now;
    if (touch.touchReleased) panSpeed = {flingSpeed(panDiffsX), flingSpeed(panDiffsY)};
}

void oGridControl::pinch(int finger) {
    updateDrawing = true;
    auto& touches = inputController->touches;
    Touch& touch = touches[finger];
    const TouchAction opposite = touch.touchAction == TouchAction::PinchFirst
                                     ? TouchAction::PinchSecond
                                     : TouchAction::PinchFirst;
    bool paired = false;
    for (int partner = 0; partner < touchCount; ++partner) {
        Touch& other = touches[partner];
        if (other.touchAction != opposite) continue;
        paired = true;
        zoomBetween(finger, partner);
        if (touch.touchReleased == other.touchReleased) continue;
        Touch& staying = touch.touchReleased ? other : touch;
        staying.claim(TouchAction::BoardPan);
        lastPan = fromCamera(staying);
    }
    if (!paired) touch.touchAction = TouchAction::Free;
}

void oGridControl::zoomBetween(int finger, int partner) {
    const double apart = fingerDistance(finger, partner);
    if (apart <= 0) return;
    if (pinchStartDistance <= 0) pinchStartDistance = apart;
    const Point first = inputController->touches[finger].position;
    const Point second = inputController->touches[partner].position;
    camera->zoomAround({(first.x + second.x) / 2, (first.y + second.y) / 2},
                       pinchStartScale * pinchStartDistance / apart);
}

void oGridControl::glide() {
    const double speed = distance({}, panSpeed);
    if (speed <= 0) return;
    camera->x += panSpeed.x;
    camera->y += panSpeed.y;

    const double seconds = frameClock.deltaTimeGameS;
    const double friction = camera->width / 1000 * seconds;
    const double left = value_shift(lerp_time(speed, 0, 0.8, 2.5 * seconds), 0, friction) / speed;
    panSpeed = {panSpeed.x * left, panSpeed.y * left};
}

void oGridControl::zoomWithWheelAndView(const Rect& previousView) {
    const int notches = (host.input.wheelDown() ? 1 : 0) - (host.input.wheelUp() ? 1 : 0);
    const auto moved = [&](double Rect::*bound) {
        return std::abs(view.*bound - previousView.*bound);
    };
    const double across = std::max(moved(&Rect::x0), moved(&Rect::x1));
    const double down = std::max(moved(&Rect::y0), moved(&Rect::y1));
    const double change =
        notches * wheelZoom * camera->width + cellSize * std::max(across, down * camera->ratio());
    if (change == 0 || !hasInput()) return;
    camera->zoomAround(inputController->touches.front().position, camera->width + change);
}

}  // namespace kestrow
