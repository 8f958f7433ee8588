/*
 * Carries out the program's dealings with the desktop through SDL and standard error, and finds
 * out which system and language it runs on. `SystemDesktop` keeps only the title for its message
 * boxes, while `detectDevice` fills in a `Device` from SDL's answers.
 */
#include "platform/desktop.h"

#include <SDL.h>

#include <cstdio>
#include <utility>

namespace kestrow {

namespace {

template <class T>
using SdlMemory = std::unique_ptr<T, decltype(&SDL_free)>;

class SystemDesktop final : public Desktop {
public:
    explicit SystemDesktop(std::string title) : title_(std::move(title)) {}

    void writeDebugLine(std::string_view line) override {
        // The precision is needed because a `string_view` need not end in a null character.
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    }

    void showMessageBox(const std::string& text) override {
        if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, title_.c_str(), text.c_str(),
                                     nullptr) != 0) {
            // If no box can be shown, the text still reaches standard error.
            writeDebugLine(text);
        }
    }

    void openLink(const std::string& link) override { SDL_OpenURL(link.c_str()); }

    std::string clipboardText() override {
        const SdlMemory<char> text(SDL_GetClipboardText(), SDL_free);
        return text ? text.get() : "";
    }

    void setClipboardText(const std::string& text) override { SDL_SetClipboardText(text.c_str()); }

private:
    std::string title_;
};

OperatingSystem detectSystem() {
    const std::string_view name = SDL_GetPlatform();
    if (name == "Windows") return OperatingSystem::Windows;
    if (name == "WinRT") return OperatingSystem::UniversalWindows;
    if (name == "Mac OS X") return OperatingSystem::MacOS;
    if (name == "Android") return OperatingSystem::Android;
    if (name == "iOS") return OperatingSystem::IOS;
    // Any name not listed above counts as Linux too.
    return OperatingSystem::Linux;
}

}  // namespace

std::unique_ptr<Desktop> makeSystemDesktop(std::string title) {
    return std::make_unique<SystemDesktop>(std::move(title));
}

Device detectDevice() {
    Device device{.system = detectSystem()};
    // The system is checked first because SDL also reports Android tablets as tablets.
    device.iPad = device.system == OperatingSystem::IOS && SDL_IsTablet() == SDL_TRUE;
    // The list comes in order of preference and ends with an entry whose language is null, so only
    // its first entry is read. One `SDL_free` releases it all.
    const SdlMemory<SDL_Locale> preferred(SDL_GetPreferredLocales(), SDL_free);
    if (preferred && preferred->language != nullptr) {
        device.language = preferred->language;
        // A locale may name a language without a country.
        device.region = preferred->country != nullptr ? preferred->country : "";
    }
    return device;
}

}  // namespace kestrow
