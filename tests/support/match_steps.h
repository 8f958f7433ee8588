#pragma once

// The ways between the main menu and a match, as a user takes them.

#include "board/game.h"
#include "support/driver.h"

namespace kestrow::test {

/// Starts the program and waits until the main menu takes touches.
void startAtMainMenu(Driver& driver);

/// Makes a local or computer match on the new-game screen, and waits until it can be played.
GamePtr createMatch(Driver& driver, GameType type, int gridSize,
                    Difficulty difficulty = Difficulty::Easy);

/// Taps the match's row, and waits until it can be played.
void openRow(Driver& driver, const std::string& identifier);

/// Taps "back", and waits for the main menu.
void leaveMatch(Driver& driver);

}  // namespace kestrow::test
