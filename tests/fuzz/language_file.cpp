// The input is the file of the chosen language, in which the screens are then shown.

#include "foundation/language_file.h"

#include <set>

#include "foundation/buffer.h"
#include "foundation/localization.h"
#include "fuzz/harness.h"
#include "fuzz/targets.h"
#include "platform/files.h"
#include "platform/utf8.h"
#include "screens/account/change_password_screen.h"
#include "screens/account/delete_account_screen.h"
#include "screens/account/sign_up_screen.h"
#include "screens/info/about_screen.h"
#include "screens/info/contact_screen.h"
#include "screens/info/thanks_screen.h"
#include "screens/new_game_screen.h"
#include "screens/settings_screen.h"
#include "screens/side_navigation.h"

namespace kestrow::fuzz {
namespace {

namespace fs = std::filesystem;

/// Gives the program a data folder that is the real one, but for its Swedish file.
void replaceSwedish(std::string_view content) {
    // The folder outlives the run. The real data is copied into it once, and while the host still
    // points there, later runs only replace the Swedish file.
    static const test::TemporaryFolder folder;
    if (host.dataFolder != folder.path()) {
        fs::copy(host.dataFolder, folder.path(), fs::copy_options::recursive);
        host.dataFolder = folder.path();
    }
    // The result of replaceFile converts to true on failure, hence the negation.
    require(!replaceFile(languageFolderRoot() / "sv-SE.lang", content), "the input is written");
}

// Compares what the running program shows for a key with what the parser read from the same file,
// so the language must already be loaded.
void requireWordings(const LanguageSection& section, const LanguageSection::Entry& entry) {
    const std::string text = localize_raw(section.name + ";" + entry.key);
    require(text == repairUtf8(text), "texts are valid UTF-8");
    if (const auto* plain = std::get_if<std::string>(&entry.text)) {
        require(text == *plain, "the first text of a key is the one shown");
        return;
    }
    const auto& counted = std::get<DigitEntry>(entry.text);
    require(text == counted.defaultText, "a counted text has its default wording");
    for (const DigitEntry::Range& range : counted.ranges) {
        // Only the two ends of each range are tried, which is where a wrong bound would show.
        for (const double number : {range.first, range.last}) {
            const std::string wording = localize_digit(section.name, entry.key, number);
            require(wording == repairUtf8(wording), "wordings are valid UTF-8");
        }
    }
}

// Parses the input a second time, apart from start-up's own reading. The handler covers the whole
// body: if the parser rejects the file, the program must have fallen back to English.
void requireTextsOf(std::string_view input) try {
    std::set<std::string> seen;
    for (const LanguageSection& section : parseLanguageFile(asBytes(input))) {
        for (const LanguageSection::Entry& entry : section.entries) {
            // A key that occurs twice is checked only at its first occurrence, because that is the
            // text shown; comparing a later, different one would fail.
            if (seen.insert(section.name + ";" + entry.key).second) requireWordings(section, entry);
        }
    }
} catch (const DecodeError&) {
    require(localize("meta", "localized") == "English", "a damaged file gives way to English");
}

template <class... Screens>
void glanceAt(test::Driver& driver) {
    // The fold over the comma operator runs from left to right, so each screen is created, given a
    // one-second frame and destroyed before the next one appears.
    const auto glance = [&](Object& screen) {
        driver.frame(1);
        screen.destroy();
    };
    (glance(instance_create<Screens>()), ...);
}

}  // namespace

void fuzzLanguageFile(std::string_view input) {
    test::Driver& driver = cleanMachine();
    // The language file and both saved files must be in place before launch, since start-up reads
    // them. They come after cleanMachine, which empties the save area.
    replaceSwedish(input);
    driver.writeSaved("save.json", R"({"language":"sv-SE"})");
    driver.writeSaved("games.json", R"([{"id":"m","board_size":5,"timestamp_played":1772620000}])");
    launch(driver);
    requireTextsOf(input);

    // Closes the top menu, if it has such a button, before the other screens are shown.
    tapIfThere(driver, "close");
    settle(driver);
    glanceAt<oMenuNewGame, oMenuSettings, oMenuSignUp, oMenuChangePassword, oMenuDeleteAccount,
             oMenuAbout, oMenuContact, oMenuSpecialThanks>(driver);
    // The row is that of the match "m" saved above, so the board's texts are drawn in the input's
    // language too.
    tapRow(driver, "m");
    settle(driver);
    show<oMenuSidenav>(driver, false);
}

}  // namespace kestrow::fuzz
