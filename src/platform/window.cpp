/*
 * Puts the program's window on SDL and OpenGL ES 2, and turns SDL's events into calls on an Input.
 * Construction starts SDL, then makes the window and its context, and throws if one of them can't
 * be had. Each poll empties SDL's queue and offers every event to the mouse, finger and keyboard
 * reporters, which pick out their own types. Mouse and fingers both arrive as numbered touches in
 * drawable pixels. Frames are drawn by the renderer and then copied to the window, which stays
 * hidden until the first one is shown.
 */
#include "platform/window.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "platform/ending.h"
#include "platform/frame_pacer.h"
#include "platform/input.h"
#include "platform/renderer.h"

namespace kestrow {

namespace {

constexpr double fallbackDpi = 96;

[[noreturn]] void failGraphics(const std::string& reason) {
    throw std::runtime_error("No usable graphics were found (" + reason +
                             "). A display with OpenGL ES 2 is needed.");
}

/// Letters count as keys only in shortcuts; otherwise they arrive as text.
std::optional<Key> keyOf(SDL_Keycode key, bool withLetters) {
    // Relies on Key listing F1 to F10 in a row, as SDL does: F3 is F1 plus 2.
    if (key >= SDLK_F1 && key <= SDLK_F10)
        return static_cast<Key>(static_cast<int>(Key::F1) + key - SDLK_F1);
    switch (key) {
        // The back button of an Android phone acts as Backspace.
        case SDLK_AC_BACK:
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_TAB: return Key::Tab;
        case SDLK_KP_ENTER:
        case SDLK_RETURN: return Key::Enter;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT: return Key::Shift;
        case SDLK_LCTRL:
        case SDLK_RCTRL: return Key::Control;
        case SDLK_END: return Key::End;
        case SDLK_HOME: return Key::Home;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_a:
        case SDLK_c:
        case SDLK_v:
        case SDLK_x:
            // SDL's letter codes are lower-case ASCII, so c becomes 99 - 97 + 65 = 67, a capital
            // C. The cast needs Key to number its letters by their capitals.
            return withLetters ? std::optional(static_cast<Key>(key - 'a' + 'A')) : std::nullopt;
        default: return std::nullopt;
    }
}

/// SDL's video, and the ways in which the program is asked to end.
struct Video {
    Video() {
        // Must come before SDL_Init, which would otherwise install SDL's own handlers for SIGINT
        // and SIGTERM.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        takeRequestsToEnd();
        // Without this SDL would also send a mouse event for a finger, and one tap would be
        // reported twice, by reportMouse and by reportFingers.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        // The click that brings the window to the front also counts as a click in it.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        if (SDL_Init(SDL_INIT_VIDEO) != 0) failGraphics(SDL_GetError());
        // Without a display SDL falls back on a driver whose windows no one can see.
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        // Such a driver is accepted when it was asked for by name, through SDL's hint or its
        // environment variable.
        if ((driver == "offscreen" || driver == "dummy") &&
            SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr) {
            // The destructor doesn't run when the constructor throws, so SDL is shut down by hand.
            SDL_Quit();
            failGraphics("there is no display");
        }
        if (driver == "x11") watchForLostDisplay();
    }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video() { SDL_Quit(); }
};

SDL_Window* createWindow(const std::string& title, Size size) {
    // SDL reads these attributes when the window and the context are created, so they have to be
    // set first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_Window* window = SDL_CreateWindow(
        title.c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, size.width, size.height,
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    if (window == nullptr) failGraphics(SDL_GetError());
    return window;
}

SDL_GLContext createContext(SDL_Window* window) {
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (context == nullptr) failGraphics(SDL_GetError());
    return context;
}

class SystemWindow final : public Window {
public:
    SystemWindow(const std::string& title, Size size)
        : window_(createWindow(title, size), SDL_DestroyWindow),
          context_(createContext(window_.get()), SDL_GL_DeleteContext) {
        // The context just created is current, which setting a swap interval requires.
        chooseSwapInterval();
        SDL_StartTextInput();
    }

    [[nodiscard]] Size size() const override {
        Size pixels;
        SDL_GL_GetDrawableSize(window_.get(), &pixels.width, &pixels.height);
        return pixels;
    }

    // On a high-density display the window keeps its size to the eye, and gets more pixels.
    void resize(Size size) override { SDL_SetWindowSize(window_.get(), size.width, size.height); }

    [[nodiscard]] Point position() const override {
        int x = 0;
        int y = 0;
        SDL_GetWindowPosition(window_.get(), &x, &y);
        return {static_cast<double>(x), static_cast<double>(y)};
    }

    void move(Point position) override {
        SDL_SetWindowPosition(window_.get(), static_cast<int>(position.x),
                              static_cast<int>(position.y));
    }

    [[nodiscard]] Size displaySize() const override {
        SDL_Rect bounds{};
        // If the display can't be asked, the window's own size stands in for it.
        if (SDL_GetDisplayBounds(displayIndex(), &bounds) != 0) return size();
        return {bounds.w, bounds.h};
    }

    [[nodiscard]] double dpi() const override {
        float horizontal = 0;
        const bool known = SDL_GetDisplayDPI(displayIndex(), nullptr, &horizontal, nullptr) == 0;
        return known && std::isfinite(horizontal) && horizontal > 0 ? horizontal : fallbackDpi;
    }

    bool pollEvents(Input& input) override {
        // A request to end doesn't cut the loop short: the queue is still emptied, and what came
        // before or after the request reaches the input.
        bool open = !endRequested();
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) {
            if (event.type == SDL_QUIT) open = false;
            if (event.type == SDL_WINDOWEVENT) noteWindowEvent(event.window);
            reportMouse(event, input);
            reportFingers(event, input);
            reportKeyboard(event, input);
            if (event.type == SDL_APP_DIDENTERFOREGROUND) input.resume();
        }
        return open;
    }

    void render(const DrawList& list) override { renderer_.render(list); }

    Bitmap readPixels(const std::shared_ptr<Texture>& target) override {
        return renderer_.readPixels(target);
    }

    void show(const std::shared_ptr<Texture>& screen) override {
        // The window appears only once there is a frame to put in it, so no blank window is seen
        // while the program starts.
        if (!appeared_) SDL_ShowWindow(window_.get());
        appeared_ = true;
        needsRepaint_ = false;
        renderer_.copyToWindow(screen, size());
        SDL_GL_SwapWindow(window_.get());
    }

    [[nodiscard]] bool needsRepaint() const override { return needsRepaint_; }

private:
    [[nodiscard]] int displayIndex() const {
        // SDL answers with a negative number on failure; the first display is used then.
        return std::max(0, SDL_GetWindowDisplayIndex(window_.get()));
    }

    /// Waiting for a display that is slower than the game would slow the game down.
    void chooseSwapInterval() const {
        // If the query fails, the mode stays zeroed, and a refresh rate of 0 turns the waiting
        // off.
        SDL_DisplayMode mode{};
        SDL_GetCurrentDisplayMode(displayIndex(), &mode);
        // The margin of 1 lets in displays whose rate is rounded down: if framesPerSecond were 60,
        // one reported as 59 Hz would still be waited for.
        SDL_GL_SetSwapInterval(mode.refresh_rate >= framesPerSecond - 1 ? 1 : 0);
    }

    void noteWindowEvent(const SDL_WindowEvent& event) {
        if (event.event == SDL_WINDOWEVENT_EXPOSED || event.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            needsRepaint_ = true;
        // The new display may have another refresh rate.
        if (event.event == SDL_WINDOWEVENT_DISPLAY_CHANGED) chooseSwapInterval();
    }

    /// SDL reports the mouse in its own units, which on a high-density display are not pixels.
    [[nodiscard]] Point mousePixel(int x, int y) const {
        Size units;
        SDL_GetWindowSize(window_.get(), &units.width, &units.height);
        // A window 800 units wide with 1600 pixels has density 2, so x = 100 becomes pixel 200. An
        // empty window gets 1, which avoids dividing by zero. The width's ratio serves both axes.
        const double density = units.empty() ? 1 : static_cast<double>(size().width) / units.width;
        return {x * density, y * density};
    }

    void reportMouse(const SDL_Event& event, Input& input) const {
        if (event.type == SDL_MOUSEMOTION)
            input.touchMove(0, mousePixel(event.motion.x, event.motion.y));
        if (event.type == SDL_MOUSEWHEEL) input.turnWheel(event.wheel.y);
        if (event.type != SDL_MOUSEBUTTONDOWN && event.type != SDL_MOUSEBUTTONUP) return;
        // The left button alone makes a touch. Movement is passed on whether or not a button is
        // held.
        if (event.button.button != SDL_BUTTON_LEFT) return;
        const Point at = mousePixel(event.button.x, event.button.y);
        event.type == SDL_MOUSEBUTTONDOWN ? input.touchDown(0, at) : input.touchUp(0, at);
    }

    /// A finger that goes down takes the lowest free touch, and keeps it until it is lifted.
    void reportFingers(const SDL_Event& event, Input& input) {
        const bool down = event.type == SDL_FINGERDOWN;
        if (!down && event.type != SDL_FINGERMOTION && event.type != SDL_FINGERUP) return;
        // Skips trackpads and the like, whose positions don't refer to places on the window.
        if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
        const std::optional<SDL_FingerID> finger = event.tfinger.fingerId;
        // A new finger looks for an empty slot, a known one for its own id. If fingers A and B
        // hold touches 0 and 1 and A is lifted, the next finger gets 0 while B stays 1.
        auto* const slot =
            std::find(fingers_.begin(), fingers_.end(), down ? std::nullopt : finger);
        // With all slots taken, a further finger is ignored, and so are its later movements and
        // its lifting, because its id was never stored.
        if (slot == fingers_.end()) return;

        const auto touch = static_cast<int>(slot - fingers_.begin());
        // SDL gives finger positions as fractions of the window, so 0.5 in a window 1080 pixels
        // wide is 540.
        const Point at{static_cast<double>(event.tfinger.x) * size().width,
                       static_cast<double>(event.tfinger.y) * size().height};
        *slot = event.type == SDL_FINGERUP ? std::nullopt : finger;
        if (down) input.touchDown(touch, at);
        if (event.type == SDL_FINGERMOTION) input.touchMove(touch, at);
        if (event.type == SDL_FINGERUP) input.touchUp(touch, at);
    }

    static void reportKeyboard(const SDL_Event& event, Input& input) {
        if (event.type == SDL_TEXTINPUT) input.type(event.text.text);
        if (event.type != SDL_KEYDOWN && event.type != SDL_KEYUP) return;
        const bool down = event.type == SDL_KEYDOWN;
        const bool shortcut = (event.key.keysym.mod & KMOD_CTRL) != 0;
        // A release is passed on for letters even without Control. Otherwise letting go of Control
        // before the letter would leave that letter held down.
        if (const std::optional<Key> key = keyOf(event.key.keysym.sym, shortcut || !down)) {
            down ? input.keyDown(*key) : input.keyUp(*key);
        }
    }

    // The order matters, as members are built from top to bottom and destroyed in reverse. SDL
    // must run before the window exists, the window before its context, and the context before the
    // renderer; at the end the renderer goes while its context still lives, and SDL quits last.
    Video video_;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window_;
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context_;
    Renderer renderer_;
    // The index is the touch number that the input sees; an empty entry is free.
    std::array<std::optional<SDL_FingerID>, touchCount> fingers_;
    bool appeared_ = false;
    // True from the start, because nothing has been shown yet.
    bool needsRepaint_ = true;
};

}  // namespace

std::unique_ptr<Window> makeSystemWindow(const std::string& title, Size size) {
    return std::make_unique<SystemWindow>(title, size);
}

}  // namespace kestrow
