#pragma once

#include <array>

namespace kestrow {

class oMenuControl;
struct Touch;

/// Vertical dragging with inertia, and the lift that keeps a focused text box above the on-screen
/// keyboard. A screen derives from this, updates it every frame, and subtracts `menuOffsetY` from
/// its menu's y. Heights and offsets are in screen heights.
class Scrollable {
public:
    void scr_scrollable_init(double contentHeight);
    /// Does nothing while the menu is not the top of the input stack.
    void scr_scrollable_update(const oMenuControl& menu, bool keyboardLift = true);

    void scr_textscroll_init() { menuTextOffsetY = 0; }
    void scr_textscroll_update(const oMenuControl& menu);

    double menuHeight = 1;  ///< Of the content; kept current by the screen.
    double menuScrollOffsetY = 0;
    double menuTextOffsetY = 0;
    double menuOffsetY = 0;  ///< The sum of the two above.

private:
    void followScroll(const Touch& touch);

    double lastPanY = 0;
    double panSpeedY = 0;               ///< Pixels a frame.
    std::array<double, 5> panDiffsY{};  ///< Newest first.
};

/// The speed with which a drag is let go, from its last five movements, newest first.
[[nodiscard]] double flingSpeed(const std::array<double, 5>& movements);

/// The unit of dragging, in screen-layer pixels.
[[nodiscard]] double get_scroll_dpi();

}  // namespace kestrow
