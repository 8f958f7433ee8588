/*
 * Fills a sliding screen with selectors and switches that write straight into the shared settings.
 * The constructor lays the items out from top to bottom and calls driveMenu() last, because that
 * already steps the menu with them. From then on the base class reports a chosen item to choose()
 * and a moved selector to turned(), and both save after applying a change.
 */
#include "screens/settings_screen.h"

#include <vector>

#include "foundation/account.h"
#include "foundation/localization.h"
#include "foundation/settings.h"
#include "foundation/sprites.h"
#include "foundation/theme_fade.h"
#include "online/senders.h"
#include "screens/page_items.h"

namespace kestrow {
namespace {

constexpr std::string_view section = "menu_settings";

}  // namespace

oMenuSettings::oMenuSettings() : SlideInScreen(calmExit), startLanguage(settings.currentLanguage) {
    createThemeChoice();
    createSwitches();
    createLanguageChoice();
    menuHeight = 0.93;
    driveMenu();
}

void oMenuSettings::createThemeChoice() {
    addCentredLabel(*menu, 0.175, {section, "theme"});
    useSelectorSize(*menu);
    themeSelector =
        scr_menu_create_selector(*menu, 0.5, 0.255, themeNames, settings.currentTheme, "Default");
}

void oMenuSettings::createSwitches() {
    const auto addRow = [&](double y, const char* key, const char* tag, bool on) -> auto& {
        return addSwitch(*menu, addLabel(*menu, y, {section, key}), tag, on);
    };
    toggleAudio = addRow(0.395, "audio", "audio", settings.audioVolume > 0);
    toggleTween = addRow(0.485, "game_animations", "tween", settings.tweenEnabled);
    toggleMenuTween = addRow(0.575, "menu_animations", "tween_menu", settings.tweenMenuEnabled);
}

void oMenuSettings::createLanguageChoice() {
    auto& icon =
        scr_menu_create_sprite(*menu, 0.5, 0.705, 0.09, 0.2, sIconLanguage, ColorSlot::Text);
    icon.forceRect = true;
    icon.alpha = 0.75;
    addCentredLabel(*menu, 0.76, {section, "language"});

    std::vector<std::string> names;
    names.reserve(languages.size());
    // turned() uses the entry's number as an index into languages, so the names have to keep that
    // order.
    for (const Language& language : languages) names.emplace_back(language.name);
    useSelectorSize(*menu);
    languageSelector =
        scr_menu_create_selector(*menu, 0.5, 0.84, names, localize("meta", "localized"), "Swedish");
}

void oMenuSettings::choose(const std::string& tag) {
    if (tag == "back") {
        // The language goes out once, on leaving, and only if it differs from the one at opening:
        // turning away and back again sends nothing.
        if (account.inAccount && settings.currentLanguage != startLanguage) {
            scr_network_send_update_language();
        }
        return;
    }
    // The switch writes only 0 or 1, while its first state counts a volume such as 0.4 as on.
    if (tag == "audio") settings.audioVolume = toggleAudio->checked ? 1 : 0;
    if (tag == "tween") settings.tweenEnabled = toggleTween->checked;
    if (tag == "tween_menu") settings.tweenMenuEnabled = toggleMenuTween->checked;
    scr_save_save();
}

void oMenuSettings::turned(const oMenuObjectSelector& selector) {
    // A selector other than the theme's is taken for the language's, so a third one would need its
    // own branch here.
    if (themeSelector.is(selector)) {
        const Theme& theme = themes.at(selector.selected().text);
        scr_fade_theme(theme);
        settings.currentTheme = theme.name;
    } else {
        useLanguage(languages.at(selector.selectedNum()).code);
        settings.currentLanguageSet = true;
    }
    scr_save_save();
}

}  // namespace kestrow
