#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

#include "platform/geometry.h"

namespace kestrow {

/// Fingers that are told apart. The mouse is touch 0.
inline constexpr int touchCount = 5;

enum class Key : std::uint8_t {
    Backspace = 8,  ///< Also Android's back key.
    Tab = 9,
    LineFeed = 10,
    Enter = 13,
    Shift = 16,
    Control = 17,
    End = 35,
    Home = 36,
    Left = 37,
    Right = 39,
    Delete = 46,
    A = 65,
    C = 67,
    V = 86,
    X = 88,
    F1 = 112,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
};

/// Touches, wheel and keyboard as one frame sees them. Events are queued as they arrive and let
/// through in order, no faster than frames can tell them apart: a click or a key press shorter than
/// a frame still shows as held for one frame.
class Input {
public:
    // What the window reports. Positions are window pixels.
    void touchDown(int touch, Point position);
    void touchMove(int touch, Point position);
    void touchUp(int touch, Point position);
    void turnWheel(int notchesUp);
    /// Also for every repeat of a held key.
    void keyDown(Key key);
    void keyUp(Key key);
    void type(std::string_view text);
    /// The program has come back from being paused.
    void resume();

    /// Lets the next frame's share of the events through.
    void beginFrame();

    [[nodiscard]] bool touchHeld(int touch) const { return touches_.at(touch).held; }
    [[nodiscard]] Point touchPosition(int touch) const { return touches_.at(touch).position; }
    [[nodiscard]] bool wheelUp() const { return frame_.wheel > 0; }
    [[nodiscard]] bool wheelDown() const { return frame_.wheel < 0; }
    [[nodiscard]] bool resumed() const { return frame_.resumed; }
    [[nodiscard]] bool keyHeld(Key key) const { return held_[code(key)]; }
    /// Went down, or repeated, in this frame.
    [[nodiscard]] bool keyPressed(Key key) const { return frame_.pressed[code(key)]; }
    /// The key counts as up until it is next reported down.
    void clearKey(Key key);

    /// What has been typed and not yet taken; its reader empties it.
    std::u32string typed;

private:
    struct Event {
        enum class Kind { TouchDown, TouchMove, TouchUp, Wheel, KeyDown, KeyUp, Text, Resume };
        Kind kind{};
        int value = 0;  ///< The touch, the key code or the wheel's notches.
        Point position;
        std::u32string text;
    };
    struct Touch {
        bool held = false;
        Point position;
    };
    /// What has happened in the present frame.
    struct Changes {
        std::bitset<touchCount> touches;
        std::bitset<256> pressed;
        bool typed = false;
        int wheel = 0;
        bool resumed = false;
    };

    [[nodiscard]] static int code(Key key) { return static_cast<int>(key); }
    [[nodiscard]] bool mustWait(const Event& event) const;
    void apply(const Event& event);

    std::deque<Event> queue_;
    std::array<Touch, touchCount> touches_;
    std::bitset<256> held_;
    Changes frame_;
};

}  // namespace kestrow
