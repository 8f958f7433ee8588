// The input is a file of the save area. The program starts with it, shows what it holds, and saves;
// what it saved must load again as the same.

#include <algorithm>
#include <tuple>

#include "board/game_store.h"
#include "board/games_file.h"
#include "board/rules.h"
#include "board/screen/game_control.h"
#include "board/screen/match_flow.h"
#include "foundation/account.h"
#include "foundation/settings.h"
#include "fuzz/harness.h"
#include "fuzz/targets.h"
#include "screens/account/account_screen.h"
#include "screens/developer/developer_options.h"
#include "screens/main_menu/main_menu.h"
#include "screens/settings_screen.h"
#include "screens/side_navigation.h"
#include "support/board_steps.h"
#include "support/scripted_server.h"

namespace kestrow::fuzz {
namespace {

using test::Driver;

// With the login offer marked as shown, the fuzzers that use these settings can go straight to the
// main menu without tapping "close" first.
constexpr std::string_view quietSettings = R"({"showed_login":true})";
// Gives playTopMatch a row to open while another file is the one being fuzzed; with an empty list
// it would return at once.
constexpr std::string_view oneMatch = R"([{"type":"ai","board_size":5,"state":"play"}])";

// Cells outside the camera's view are passed over, because the tap lands on a point of the screen.
// The walk can't be stopped early, so `!free` keeps the first hit. When no visible cell is free,
// nothing is tapped.
void tapFirstFreeCell(Driver& driver, const Game& game) {
    std::optional<Cell> free;
    boardView().window.forEach([&](Cell cell) {
        const bool inView = boardView().camera->covers(test::cellPoint(cell));
        if (!free && inView && game.grid[cell] == Slot::None) free = cell;
    });
    if (free) driver.tap(test::cellPoint(*free));
}

void startNextRound(Driver& driver) {
    constexpr int secondsUntilOffered = 4;
    for (int second = 0; second < secondsUntilOffered; ++second) driver.frame(1);
    tapIfThere(driver, "again");
    settle(driver);
}

/// Opens the match at the top of the main menu, makes a move in it, and leaves.
void playTopMatch(Driver& driver) {
    const std::vector<MatchRow*>& rows = instance_find<oMenuMain>()->list.rows();
    if (rows.empty()) return;
    // Copied out of the row, because `rows` refers to the menu's own list, which isn't read again
    // once the match has opened.
    const GamePtr game = rows.front()->game;
    tapRow(driver, game->identifier);
    settle(driver);
    if (game->state == GameState::Invite) return;  // Its row has only unfolded.
    require(isCurrentGame(*game), "a listed match opens");

    // A file may hold a match that is already over. The next round is begun first where one is
    // offered, so that the tap below can make a move.
    if (game->state == GameState::End) startNextRound(driver);
    tapFirstFreeCell(driver, *game);
    settle(driver);
    tapIfThere(driver, "back");
    settle(driver);
    require(instance_find<oMenuMain>() != nullptr, "a match can be left");
}

// Holds the encoded text and the grid side by side, so a cell that changes is noticed even if both
// texts agree. The order of the store counts too.
auto storedMatches() {
    std::vector<std::pair<std::string, Grid>> matches;
    for (const GamePtr& game : gameStore.all()) {
        matches.emplace_back(serialize_game(*game).encode(), game->grid);
    }
    return matches;
}

void requireMatchesSurviveSaving() {
    // Stopping comes before the snapshot, so whatever the stop still changes in the matches is
    // part of what gets compared.
    engine.stop();
    const auto saved = storedMatches();
    require(scr_save_games(), "the matches are saved");
    // Emptied so that the matches compared below can come from nowhere but the file.
    gameStore = {};
    scr_load_games();
    require(storedMatches() == saved, "the matches load as they were saved");
}

// The tuple holds copies, so it keeps its values when `settings` is reset. A setting that isn't
// listed here isn't compared, so a new saved one has to be added.
auto storedSettings() {
    const Settings& s = settings;
    return std::tuple(s.audioVolume, s.tweenEnabled, s.tweenMenuEnabled, s.currentTheme,
                      s.showedLogin, s.currentLanguage, s.developerMode, s.developerIpOverride);
}

auto storedAccount() {
    const Account& a = account;
    // A token without a user, and a confirmation without a registration, mean nothing.
    return std::tuple(a.username, a.userID, a.userEmail, a.userPieceType,
                      a.userID != localUserID ? a.token : std::nullopt, a.pushNotificationID,
                      a.pushIDConfirmed && !a.pushNotificationID.empty());
}

}  // namespace

void fuzzGamesFile(std::string_view input) {
    Driver& driver = cleanMachine();
    driver.writeSaved("save.json", quietSettings);
    driver.writeSaved("games.json", input);
    launch(driver);

    const auto entries = JsonObject::decodeArray(input);
    // Has to be worked out before playTopMatch, which may change the store. If three entries yield
    // two matches, this is false, and the damaged copy must then equal the input byte for byte.
    const bool allLoaded = entries && entries->size() == gameStore.all().size();
    require(allLoaded || driver.readSaved("games.json.damaged") == input,
            "a file that is not loaded in full is kept");

    playTopMatch(driver);
    requireMatchesSurviveSaving();
}

void fuzzSettingsFile(std::string_view input) {
    Driver& driver = cleanMachine();
    const test::ScriptedServer server(driver);
    driver.writeSaved("save.json", input);
    driver.writeSaved("games.json", oneMatch);
    launch(driver);
    // The input decides whether the login offer counts as shown, so the offer may or may not be
    // there.
    tapIfThere(driver, "close");
    settle(driver);

    show<oMenuSettings>(driver)->destroy();
    show<oMenuDeveloperOptions>(driver)->destroy();
    playTopMatch(driver);
    // A gain that is not a number fails both comparisons, so it is caught as well.
    for (const auto& sound : driver.speaker.played) {
        require(sound.gain >= 0 && sound.gain <= 1, "no sound is louder than full volume");
    }

    // Taken after the screens have come and gone. The reference is what the program holds by now,
    // not the input, which may be malformed.
    const auto saved = storedSettings();
    require(scr_save_save(), "the settings are saved");
    settings = {};
    scr_load_save();
    require(storedSettings() == saved, "the settings load as they were saved");
}

void fuzzAccountFile(std::string_view input) {
    Driver& driver = cleanMachine();
    test::ScriptedServer server(driver);
    // The length picks the machine, so an input takes the same path on every run: 20 bytes get a
    // credential storage, 21 get none.
    driver.credentials.available = input.size() % 2 == 0;
    driver.writeSaved("account.json", input);
    driver.writeSaved("save.json", quietSettings);
    driver.writeSaved("games.json", oneMatch);
    launch(driver);
    server.accept();

    show<oMenuSidenav>(driver, true)->destroy();
    show<oMenuAccount>(driver)->destroy();
    playTopMatch(driver);

    const auto saved = storedAccount();
    require(scr_save_account(), "the account is saved");
    require(!driver.credentials.available ||
                !JsonObject::decode(driver.readSaved("account.json"))->text("token"),
            "the token stays out of the file when there is a credential storage");
    // Where there is a credential storage, the file has just been shown to lack the token, so the
    // comparison holds only if loading fetches it from the storage.
    account = {};
    scr_load_account();
    require(storedAccount() == saved, "the account loads as it was saved");
    // Kept for the end, since it stops the engine.
    requireMatchesSurviveSaving();
}

}  // namespace kestrow::fuzz
