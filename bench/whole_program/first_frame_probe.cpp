// Preloaded into a program, tells when it has shown its first frame.

#include <dlfcn.h>

#include <chrono>
#include <cstdio>
#include <utility>

extern "C" void SDL_GL_SwapWindow(void* window) {
    static const auto swap =
        reinterpret_cast<void (*)(void*)>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    static bool shown = false;
    swap(window);
    if (std::exchange(shown, true)) return;
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    std::fprintf(stderr, "first frame %lld\n",
                 static_cast<long long>(now / std::chrono::microseconds(1)));
}
