#pragma once

#include <string>

namespace kestrow {

enum class OperatingSystem { Linux, Windows, MacOS, UniversalWindows, Android, IOS };

/// What kind of machine the program runs on.
struct Device {
    OperatingSystem system = OperatingSystem::Linux;
    bool iPad = false;
    std::string language;  ///< The system's language code, such as "sv".
    std::string region;    ///< The system's region code, such as "FI".

    /// Every system but the four desktop ones counts as a phone.
    [[nodiscard]] bool onPhone() const {
        return system == OperatingSystem::Android || system == OperatingSystem::IOS;
    }
};

}  // namespace kestrow
