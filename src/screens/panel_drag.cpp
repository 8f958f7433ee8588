/*
 * Turns the touches of each frame into the sideways offset of a panel. A finger held and moved far
 * enough takes the panel, which follows it until it is lifted; from then on the last speed decides
 * whether the panel springs back to 0 or runs on to the right. A new touch can catch it while it
 * coasts.
 */
#include "screens/panel_drag.h"

#include <algorithm>
#include <cmath>

#include "foundation/containers.h"
#include "foundation/frame_clock.h"
#include "ui/scrolling.h"

namespace kestrow {
namespace {

// Seconds.
constexpr double shortestDrag = 0.05;
constexpr double cooldownTime = 0.5;
/// Drag units a second below which a released panel springs back.
constexpr double slowestFling = 20;

}  // namespace

void PanelDrag::update(const oInput& input, bool mayStart) {
    if (dragFinger) {
        follow(input.touches.at(*dragFinger));
    } else {
        if (mayStart) tryToStart(input);
        if (dragFinish || dragOffset != 0) coast();
    }
    dragCooldown -= frameClock.deltaTimeGameS;
}

void PanelDrag::tryToStart(const oInput& input) {
    for (int finger = 0; finger < touchCount; ++finger) {
        const Touch& touch = input.touches.at(finger);
        if (touch.touchPressed && touch.touchPressTime > shortestDrag &&
            std::abs(touch.positionGui.x - touch.pressGui.x) > get_scroll_dpi() / 2) {
            dragFinger = finger;
            // Counting the present offset in lets a caught panel go on from its place: pressed at
            // 500 with an offset of 200, the start is 300, and a finger at 520 gives 220.
            dragStart = touch.pressGui.x - dragOffset;
            return;
        }
    }
}

void PanelDrag::follow(const Touch& touch) {
    dragCooldown = cooldownTime;
    if (!touch.touchPressed) {
        dragFinger.reset();
        dragFinish = true;
        return;
    }
    const double newOffset = touch.positionGui.x - dragStart;
    pushSample(dragSpeeds, newOffset - dragOffset);
    dragOffset = newOffset;

    // The largest older move keeps its sign and makes up half the speed, so one slow last frame
    // does not stop a fling.
    const double fastestBefore = *std::ranges::max_element(
        dragSpeeds.begin() + 1, dragSpeeds.end(), {}, [](double move) { return std::abs(move); });
    dragSpeed = (array_average(dragSpeeds) + fastestBefore) / 2;
}

void PanelDrag::coast() {
    const double unit = get_scroll_dpi();
    const double gain = unit * frameClock.deltaTimeGameS;
    // The limit is turned into pixels a frame: at 60 frames a second, 20 units a second are a
    // third of a unit.
    if (std::abs(dragSpeed) < slowestFling * gain) dragSpeed = -unit;
    dragOffset += dragSpeed;
    dragSpeed += std::copysign(gain, dragSpeed);
    if (dragOffset < 0) {
        dragOffset = 0;
        dragFinish = false;
    }
}

}  // namespace kestrow
