#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "support/test_host.h"
#include "ui/menu.h"

namespace kestrow::test {

/// Runs the real program in this process, frame by frame, as a user would drive it. Nothing runs
/// until `start`, so that a test can first put files into the save area. Points are window pixels.
class Driver : public TestHost {
public:
    static constexpr double frameSeconds = 1.0 / 60;

    using TestHost::TestHost;
    ~Driver();

    /// Runs start-up and then the main scene until the camera has settled. Random numbers are the
    /// same in every run.
    void start();
    /// The same with another scene in place of the main one.
    void start(Scene mainScene);
    /// Starts a scene that holds nothing but the frame clock and the input sampler.
    void startEmpty();
    /// Closes the window, as the user would.
    void quit();

    void frame(double seconds = frameSeconds);
    void frames(int count);
    /// Runs frames for that much scripted time.
    void wait(double seconds);
    /// Runs frames until the condition holds; false if it doesn't within that much scripted time.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& condition, double seconds = 10);
    /// The same for something that another thread or a socket brings about: scripted time passes
    /// no faster than real time allows for it.
    [[nodiscard]] bool waitForOutside(const std::function<bool()>& condition, double seconds = 60);

    // Each of these runs the frames that it takes.
    void press(Point at, int touch = 0);
    void moveTo(Point at, int touch = 0);
    void release(int touch = 0);
    void tap(Point at);
    void tap(const oMenuObject& item);
    /// Taps the button or toggle with this tag in the top menu. Throws when there is none.
    void tapTag(std::string_view tag);
    /// Presses, moves in even steps over that many frames, and lets go.
    void drag(Point from, Point to, int steps = 10);
    /// Drags a selector by that many entries, without a fling.
    void turn(const oMenuObjectSelector& selector, int entries);
    void key(Key key);
    /// A key with Shift or Control held.
    void key(Key modifier, Key key);
    /// On a phone the text goes to the focused native field.
    void type(std::string_view text);
    /// Taps the box and types over what it holds.
    void fill(const oMenuObjectTextBox& box, std::string_view text);
    /// Resizes the window and lets the program notice.
    void resize(Size size);

    /// The text of the message or confirm popup on top of the input stack; empty when there is
    /// none.
    [[nodiscard]] static std::string popupText();
    /// The popups that are open, whatever their depth.
    [[nodiscard]] static int popupCount();
    /// Every text that the present state draws, with emoji-aware texts in single characters.
    [[nodiscard]] static std::vector<std::string> drawnTexts();
    /// The screen layer in the present state. No time passes.
    [[nodiscard]] Bitmap picture();

private:
    std::uint64_t starts_ = 0;
};

}  // namespace kestrow::test
