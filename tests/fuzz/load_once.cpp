// Start-up reads the emoji catalogue, the fonts and the English texts anew, which no input can
// change and which would take most of a run. The linker sends those calls here.

#include <mutex>
#include <utility>

#include "foundation/localization.h"
#include "foundation/settings.h"

namespace kestrow::fuzz {

// CMakeLists.txt defines the symbols' names.
void realEmojiSetup() asm("__real_" EMOJI_SETUP);
void emojiSetupOnce() asm("__wrap_" EMOJI_SETUP);
void realLoadFonts() asm("__real_" LOAD_FONTS);
void loadFontsOnce() asm("__wrap_" LOAD_FONTS);
void realUseLanguage(std::string_view code) asm("__real_" USE_LANGUAGE);
void useEnglishOnce(std::string_view code) asm("__wrap_" USE_LANGUAGE);

void emojiSetupOnce() {
    static std::once_flag done;
    std::call_once(done, realEmojiSetup);
}

void loadFontsOnce() {
    static std::once_flag done;
    std::call_once(done, realLoadFonts);
}

void useEnglishOnce(std::string_view code) {
    static bool english = false;
    const bool wasEnglish = std::exchange(english, code == baseLanguage);
    if (english && wasEnglish) {
        settings.currentLanguage = baseLanguage;
    } else {
        realUseLanguage(code);
    }
}

}  // namespace kestrow::fuzz
