#include "platform/ending.h"

#include <X11/Xlib.h>
#include <dlfcn.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <utility>

#include "platform/window.h"

namespace kestrow {
namespace {

/// Ample for the last save and closing the window.
constexpr unsigned secondsToEnd = 5;

// A signal may be handled on any of the program's threads, while the frame loop reads the flag on
// the main one; and of the atomics only the lock-free ones may be touched from a signal handler.
std::atomic<bool> requested = false;
static_assert(std::atomic<bool>::is_always_lock_free);

void askToEnd(int /*signal*/) {
    // Ends the program unless it ends first. Only the first request sets the time, so that more
    // signals can't keep putting the end off.
    if (!requested.exchange(true)) alarm(secondsToEnd);
}

std::function<void()>& lastWords() {
    static std::function<void()> words;
    return words;
}

/// Xlib's own handler calls `exit`, whose destructors then close the window on the dead connection
/// and wait there for ever. So this one never returns, and ends the program without running
/// anything that could reach for the display.
int endWithoutDisplay(Display* /*display*/) {
    static bool ending = false;
    if (!std::exchange(ending, true) && lastWords()) {
        try {
            lastWords()();
        } catch (const std::exception& error) {
            std::fprintf(stderr, "%s\n", error.what());
        }
    }
    std::fflush(nullptr);
    _exit(EXIT_FAILURE);
}

}  // namespace

void takeRequestsToEnd() {
    std::signal(SIGALRM, SIG_DFL);
    struct sigaction action {};
    action.sa_handler = askToEnd;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGINT, SIGTERM}) sigaction(signal, &action, nullptr);
}

bool endRequested() {
    return requested;
}

void whenDisplayIsLost(std::function<void()> words) {
    lastWords() = std::move(words);
}

void watchForLostDisplay() {
    // SDL brings Xlib along, so the program needn't link it: this only finds it among what is
    // loaded.
    void* const xlib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (xlib == nullptr) return;
    using SetHandler = XIOErrorHandler (*)(XIOErrorHandler);
    if (auto* const setHandler = reinterpret_cast<SetHandler>(dlsym(xlib, "XSetIOErrorHandler")))
        setHandler(endWithoutDisplay);
    dlclose(xlib);
}

}  // namespace kestrow
