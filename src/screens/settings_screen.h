#pragma once

#include <string>

#include "screens/slide_in_screen.h"

namespace kestrow {

/// Theme, sound, animations and language. Every change takes effect and is saved at once.
class oMenuSettings final : public SlideInScreen {
public:
    oMenuSettings();

    Handle<oMenuObjectSelector> themeSelector;
    Handle<oMenuObjectSelector> languageSelector;

private:
    void createThemeChoice();
    void createSwitches();
    void createLanguageChoice();
    void choose(const std::string& tag) override;
    void turned(const oMenuObjectSelector& selector) override;

    Handle<oMenuObjectToggle> toggleAudio;
    Handle<oMenuObjectToggle> toggleTween;
    Handle<oMenuObjectToggle> toggleMenuTween;
    std::string startLanguage;
};

}  // namespace kestrow
