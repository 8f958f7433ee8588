/*
 * Brings the shared globals from nothing to a state that the main scene can use. The constructor's
 * order matters: defaults come first, then the clock, display, themes and a guessed language, then
 * the save files, which can replace defaults and guesses. The theme and the texts are chosen after
 * that, from the settings as loaded. `update` then lets some frames pass and hands over to the
 * scene that `firstScene` was given.
 */
#include "app/init.h"

#include <algorithm>
#include <utility>

#include "board/game_store.h"
#include "board/games_file.h"
#include "board/symbols.h"
#include "emoji/catalogue.h"
#include "foundation/account.h"
#include "foundation/display.h"
#include "foundation/fonts.h"
#include "foundation/frame_clock.h"
#include "foundation/localization.h"
#include "foundation/log.h"
#include "foundation/random.h"
#include "foundation/settings.h"
#include "foundation/theme.h"
#include "online/chat/chat.h"
#include "online/connection.h"
#include "online/ledger.h"
#include "online/names.h"
#include "online/scheduler.h"
#include "opponent/opponent.h"
#include "platform/canvas.h"
#include "platform/host.h"
#include "screens/account/credentials.h"
#include "screens/main_menu/main_menu.h"
#include "ui/input_stack.h"

namespace kestrow {

namespace {

constexpr int framesBeforeMainScene = 10;

// Has to run before all other steps, since they write into these same objects. Shared state that
// is left out here keeps its old values through a restart.
void resetSharedState() {
    debugList = {};
    screenshot = {};
    settings = {};
    account = {};
    gameStore = {};
    detailLevel = {};
    connectionStatus = {};
    dataRequests = {};
    forgetWaitingRequests();
    chats.clear();
    resetNames();
    passwordBlacklist.reset();
    menuMainHeight = 0;
}

void setUpDisplay() {
    display = {};
    if (host.device.onPhone()) {
        display.dpiScaleFactor = host.device.iPad ? 0.7 : 0.4;
        display.forceWindow = display.lastWindow = host.window->position();
    } else {
        // Each side is limited on its own: on a display of 1366 by 768 the window becomes 540 by
        // 768.
        const Size room = host.window->displaySize();
        host.window->resize({std::min(room.width, desktopWindow.width),
                             std::min(room.height, desktopWindow.height)});
    }
    // Read back after the resize, so that the canvas and the measuring work with the size the
    // window really has.
    canvas.setScreenSize(host.window->size());
    display.measure();
}

// Without a match the default language stays. This precedes the loading, so that a saved choice
// wins over the device's.
void pickLanguage() {
    if (const auto code = matchLanguage(host.device.language, host.device.region)) {
        settings.currentLanguage = *code;
        settings.currentLanguageSet = true;
    }
}

/// The matches come last, since they take the user's name and piece style.
void loadSaveFiles() {
    scr_load_account();
    scr_load_save();
    scr_load_games();
    // Derived from the loaded id: an empty one or the local user's means that nobody is signed in.
    account.inAccount = !account.userID.empty() && account.userID != localUserID;
}

void scr_init_variables() {
    frameClock = {};
    frameClock.startAt(get_timestamp());
    inputStack.clear();
}

// A language without a file falls back to the base language for the texts, while the setting keeps
// its value.
void importTexts() {
    const bool known = languageFileExists(languageFolderRoot(), settings.currentLanguage);
    useLanguage(known ? settings.currentLanguage : baseLanguage);
}

}  // namespace

oInit::oInit(Scene mainScene) : mainScene_(std::move(mainScene)) {
    resetSharedState();
    scr_init_variables();
    seedRandomFreshly();
    setUpDisplay();
    scr_themes_create();
    pickLanguage();
    loadSaveFiles();
    // A saved theme name that no longer exists gives the first theme.
    scr_theme_apply(themes.contains(settings.currentTheme) ? settings.currentTheme
                                                           : themeNames.front());
    scr_ai_init();
    scr_emoji_setup();
    loadCommonPasswords();
    importTexts();
    loadFonts();
}

void oInit::update() {
    // The timer is raised before the test, so the change is asked for in the eleventh update.
    if (++timer > framesBeforeMainScene) engine.changeScene(mainScene_);
    display.enforceWindowPosition();
}

void oInit::overlayDraw() {
    canvas.clear(colors.backColor, 1);
}

// The returned scene keeps its own copy of the main scene and hands out a copy at each run, so it
// can be run again.
Scene firstScene(Scene mainScene) {
    return [mainScene = std::move(mainScene)] { instance_create<oInit>(mainScene); };
}

}  // namespace kestrow
