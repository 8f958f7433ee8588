#pragma once

// Opening, leaving and removing matches.

#include <string>

#include "board/game.h"
#include "board/screen/game_screen_links.h"

namespace kestrow {

/// Opens a stored match on the board. The caller starts the game screen's entrance.
void enable_grid(const std::string& identifier);

/// Leaves the game screen for the main menu, writing unsaved moves first. Does nothing when the
/// player has left already.
void scr_gamecontrol_exit(ExitMode mode);

/// Takes a match out of the store and the games file, and closes it if it is open.
void scr_remove_game(std::string identifier);

/// Removes the game screen's match. An online one is removed only while the server can be told,
/// and is then told; otherwise it stays, and the user is told why.
void scr_menu_confirm_delete_game();

/// Whether this is the game screen's `activeGame`, which the board shows or showed last.
[[nodiscard]] bool isCurrentGame(const Game& game);

}  // namespace kestrow
