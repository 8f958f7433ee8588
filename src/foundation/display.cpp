/*
 * Records the present measures of window, screen layer and display, and holds the window at a
 * forced position.
 */
#include "foundation/display.h"

#include "foundation/numbers.h"
#include "platform/canvas.h"
#include "platform/host.h"

namespace kestrow {

void Display::measure() {
    constexpr double referenceDpi = 72;
    const Size window = host.window->size();
    // An empty window leaves the former measures standing, and keeps its size out of the division
    // below.
    if (window.empty()) return;
    windowWidth = window.width;
    windowHeight = window.height;
    displayRatio = windowWidth / windowHeight;
    guiWidth = canvas.screenSize().width;
    guiHeight = canvas.screenSize().height;
    dpi = host.window->dpi();
    // At 144 dpi and a factor of 1 the scale is 2.
    dpiScale = dpi / referenceDpi * dpiScaleFactor;
}

void Display::enforceWindowPosition() const {
    if (!forceWindow) return;
    const Size room = host.window->displaySize();
    // An 800 pixel wide window on a 1920 pixel wide display gets an x from 0 to 1120.
    const Size window = host.window->size();
    host.window->move({limit(forceWindow->x, 0, room.width - window.width),
                       limit(forceWindow->y, 0, room.height - window.height)});
}

}  // namespace kestrow
