#pragma once

#include <optional>

#include "platform/geometry.h"
#include "platform/surface.h"

namespace kestrow {

/// The window and the screen layer as last measured, in pixels. Start-up sets these facts and the
/// camera keeps them current.
struct Display {
    double windowWidth = 1;
    double windowHeight = 1;
    double displayRatio = 1;
    double guiWidth = 1;  ///< The screen layer.
    double guiHeight = 1;
    double dpi = 96;
    double dpiScale = 1;
    double dpiScaleFactor = 1;
    /// Where the window is held while the program settles.
    std::optional<Point> forceWindow;
    Point lastWindow;

    /// The whole screen layer.
    [[nodiscard]] Rect screen() const { return {0, 0, guiWidth, guiHeight}; }
    /// The screen layer's width divided by its height.
    [[nodiscard]] double guiRatio() const { return guiWidth / guiHeight; }

    /// Takes the window's size, the screen layer's size and the display's density as they are now.
    void measure();
    /// Moves the window to `forceWindow`, if that is set, as far as it stays on the display.
    void enforceWindowPosition() const;
};

inline Display display;

/// While a store screenshot is taken, the screen layer keeps the size that the tool gave it and the
/// whole overlay is drawn into a surface.
struct Screenshot {
    bool takingScreenshot = false;
    Surface screenshotSurf;
};

inline Screenshot screenshot;

}  // namespace kestrow
