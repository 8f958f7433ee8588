#pragma once

#include <array>
#include <functional>

#include "engine/object.h"
#include "platform/geometry.h"
#include "platform/input.h"

namespace kestrow {

/// Two presses closer together than this, in game seconds, are one double click: the time that a
/// desktop allows by default. A press that comes this soon after another is taken as its second.
inline constexpr double doubleClickSeconds = 0.5;

/// The role that a consumer has claimed a touch for.
enum class TouchAction { Free, BoardPan, Scroll, Button, PinchFirst, PinchSecond, SelectorDrag };

/// One finger, or the mouse, in the present frame. Places come in world units and, ending in
/// "Gui", in screen-layer pixels.
struct Touch {
    Point position;
    Point positionGui;
    Point press;  ///< Where it went down.
    Point pressGui;
    Point release;  ///< Where it was let go.
    Point releaseGui;
    bool touchPressed = false;   ///< Held.
    bool touchReleased = false;  ///< Let go in this frame.
    double touchPressTime = 0;   ///< Game seconds held.
    /// Set by the consumer that takes the touch, and cleared only by the next press.
    bool touchCompleted = false;
    /// Stays through the frame of the release.
    TouchAction touchAction = TouchAction::Free;

    void claim(TouchAction action) {
        touchAction = action;
        touchCompleted = true;
    }
};

/// Samples the touches once a frame, before any update. It must exist before the first menu.
class oInput final : public Object {
public:
    using ScreenToWorld = std::function<Point(Point)>;

    explicit oInput(ScreenToWorld toWorld);

    void beforeUpdate() override;

    std::array<Touch, touchCount> touches;

private:
    ScreenToWorld toWorld_;
};

}  // namespace kestrow
