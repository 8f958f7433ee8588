#include "board/screen/match_flow.h"

#include "board/game_store.h"
#include "board/screen/game_control.h"
#include "opponent/opponent.h"

namespace kestrow {
namespace {

void closeCurrentGame(oGameControl& screen) {
    screen.closeDialogs();
    scr_gamecontrol_exit(ExitMode::AtOnce);
    dropComputerMove();
    screen.board->close();
    screen.activeGame.reset();
    screen.links->disableChat();
}

}  // namespace

void enable_grid(const std::string& identifier) {
    if (const GamePtr game = gameStore.find(identifier)) gameScreen().open(game);
}

void scr_gamecontrol_exit(ExitMode mode) {
    oGameControl& screen = gameScreen();
    if (screen.links->mainMenuIsUp()) return;
    screen.closeDialogs();
    screen.board->leave();
    screen.links->showMainMenu(mode, screen.activeGame ? screen.activeGame->identifier : "");
}

// The identifier is a copy, as the caller's may be one that is about to be erased.
void scr_remove_game(std::string identifier) {  // NOLINT(performance-unnecessary-value-param)
    oGameControl& screen = gameScreen();
    const GamePtr game = gameStore.find(identifier);
    if (screen.activeGame && screen.activeGame->identifier == identifier) closeCurrentGame(screen);
    if (!game) return;
    gameStore.erase(identifier);
    gamedata_destroy(*game);
    screen.board->saveGames();
}

void scr_menu_confirm_delete_game() {
    oGameControl& screen = gameScreen();
    const GamePtr game = screen.activeGame;
    if (!game) return;
    if (game->type == GameType::Online) {
        // A removal that the server never hears of would come back with the next records.
        if (!screen.mayChangeOnline()) return;
        screen.links->sendRemoval(*game);
    }
    scr_remove_game(game->identifier);
}

bool isCurrentGame(const Game& game) {
    const auto* screen = instance_find<oGameControl>();
    return screen != nullptr && screen->activeGame.get() == &game;
}

}  // namespace kestrow
