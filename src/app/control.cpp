/*
 * Carries the work that belongs to no single screen through each frame. Push events are drained
 * between frames, and a new registration goes from there into the saved account. The clock then
 * moves on before the updates, so that `update` adds the current frame's time to the time since
 * boot. For drawing, the overlay starts with a clear in the theme's back colour, and the debug
 * list goes on it later if it is enabled.
 */
#include "app/control.h"

#include <algorithm>
#include <utility>

#include "engine/engine.h"
#include "foundation/account.h"
#include "foundation/display.h"
#include "foundation/fonts.h"
#include "foundation/frame_clock.h"
#include "foundation/log.h"
#include "foundation/settings.h"
#include "foundation/theme.h"
#include "online/connection.h"
#include "online/scheduler.h"
#include "platform/host.h"
#include "ui/drawing.h"
#include "ui/input_stack.h"

namespace kestrow {

namespace {

constexpr double frontmostDepth = -99999999;

void takePushEvent(JsonObject event) {
    // The id is taken out before the event is logged, so that it stays out of the debug log.
    const std::optional<std::string> registration = event.text("reg_id");
    event.erase("reg_id");
    log("PUSH NOTIFICATION");
    log(event.encode());
    if (event.text("type") != "register" || !registration) return;
    account.pushNotificationID = *registration;
    // A confirmation of the previous id says nothing about the new one.
    account.pushIDConfirmed = false;
    scr_save_account();
}

// Works in two passes, because the backdrop lies under the text but needs the height of all lines.
// A message wrapped onto three rows holds two line breaks, so it adds three line heights and the
// margin to `y`.
void drawDebugList() {
    constexpr double margin = 10;
    const double width = display.guiWidth / 2;
    std::vector<std::pair<double, std::string>> lines;
    double y = 15;
    for (const std::string& line : debugList.lines) {
        const std::string& wrapped = lines.emplace_back(y, fonts.bold.wrap(line, width)).second;
        const auto rows = static_cast<double>(std::count(wrapped.begin(), wrapped.end(), '\n') + 1);
        y += rows * fonts.bold.lineHeight() + margin;
    }

    draw_rect_color({0, 0, width + 2 * margin, y}, black, 0.4);
    canvas.setFont(fonts.bold);
    canvas.setAlign(HAlign::Left, VAlign::Top);
    for (const auto& [top, text] : lines) draw_text_scaled_colored(margin, top, text, 1, white, 1);
}

}  // namespace

void oControl::sceneStart() {
    instance_create<oNetworkConnection>();
    depth = frontmostDepth;
}

void oControl::betweenFrames() {
    // The list is emptied before the first event is handled, so each event is taken once, and one
    // that arrives meanwhile waits for the next call.
    for (JsonObject& event : std::exchange(host.pushEvents, {})) takePushEvent(std::move(event));
}

void oControl::beforeUpdate() {
    frameClock.advance(engine.frameMicroseconds(), get_timestamp(), settings.tweenMenuEnabled);
    pruneInputStack();
}

void oControl::update() {
    dataRequests.update();
    // Counting from 2, the test holds for 2, 1 and 0: three updates pass before the time since
    // boot grows.
    if (firstFrames >= 0) {
        --firstFrames;
    } else {
        frameClock.timeSinceBoot += frameClock.deltaTimeGameS;
    }
}

void oControl::overlayBegin() {
    canvas.clear(colors.backColor, 1);
}

void oControl::overlayDraw() {
    if (debugList.debugMessagesEnabled) drawDebugList();
}

}  // namespace kestrow
