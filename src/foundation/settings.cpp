/*
 * Carries `settings` to and from one JSON file. Saving builds a new object from the current
 * values; loading lays the file's values over them. The themes must be created before loading,
 * since a stored theme name is kept only if `themes` contains it.
 */
#include "foundation/settings.h"

#include "foundation/numbers.h"
#include "foundation/save_file.h"
#include "foundation/theme.h"
#include "platform/host.h"

namespace kestrow {

namespace {

constexpr std::string_view fileName = "save.json";

}  // namespace

bool scr_save_save() {
    JsonObject file;
    file.setNumber("audio", settings.audioVolume);
    file.setFlag("tween", settings.tweenEnabled);
    file.setFlag("tween_menu", settings.tweenMenuEnabled);
    file.setText("theme", settings.currentTheme);
    file.setFlag("showed_login", settings.showedLogin);
    // Loading takes the mere presence of this key as a choice, so a language that wasn't chosen
    // must not be written.
    if (settings.currentLanguageSet) file.setText("language", settings.currentLanguage);
    // Once developer mode is off, the next save drops both keys, and with them the stored
    // override.
    if (settings.developerMode) {
        file.setFlag("developer_mode", true);
        file.setText("developer_force_ip", settings.developerIpOverride);
    }
    return scr_save_to_disk(file.encode(), fileName);
}

void scr_load_save() {
    const std::optional<JsonObject> file = readSavedObject(fileName);
    if (!file) {
        // The first write would replace it, and with it the language and the server chosen.
        if (fileExists(host.saveArea / fileName)) setDamagedFileAside(fileName);
        return;
    }
    // The type of `value` picks the `json_get_default` overload, and its present content is the
    // fallback.
    const auto take = [&](std::string_view key, auto& value) {
        value = json_get_default(*file, key, value);
    };

    take("theme", settings.currentTheme);
    if (!themes.contains(settings.currentTheme)) settings.currentTheme = Settings{}.currentTheme;
    take("audio", settings.audioVolume);
    // The file may hold any number: 3 becomes 1, and -1 becomes 0.
    settings.audioVolume = limit01(settings.audioVolume);
    take("showed_login", settings.showedLogin);
    take("tween", settings.tweenEnabled);
    take("tween_menu", settings.tweenMenuEnabled);
    if (const std::optional<std::string> language = file->text("language")) {
        settings.currentLanguage = *language;
        settings.currentLanguageSet = true;
    }
    take("developer_mode", settings.developerMode);
    if (settings.developerMode) take("developer_force_ip", settings.developerIpOverride);
}

}  // namespace kestrow
