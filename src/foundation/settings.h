#pragma once

#include <string>

namespace kestrow {

/// What "save.json" holds.
struct Settings {
    double audioVolume = 1;
    bool tweenEnabled = true;      ///< Board animations.
    bool tweenMenuEnabled = true;  ///< Menu animations.
    std::string currentTheme = "Default";
    bool showedLogin = false;  ///< The sign-in offer was closed once.
    std::string currentLanguage = "en-US";
    bool currentLanguageSet = false;  ///< The language counts as chosen, and is saved.
    bool developerMode = false;
    std::string developerIpOverride;  ///< Empty, a host, or a host and a port.
};

inline Settings settings;

/// Writes the settings file. False when that failed.
bool scr_save_save();

/// Takes what the settings file holds; whatever is missing or damaged stays as it is. A file that
/// holds no settings object is first set aside (`setDamagedFileAside`).
void scr_load_save();

}  // namespace kestrow
