#pragma once

// Steps on the board and the game screen, for tests and benchmarks.

#include <initializer_list>
#include <string>
#include <vector>

#include "board/game.h"
#include "board/screen/game_screen_links.h"
#include "support/driver.h"

namespace kestrow::test {

/// What the game screen has asked of the rest of the program.
struct LinkRecord {
    std::vector<std::string> calls;
    bool mainMenuUp = false;
    bool chatEnabled = false;
    bool serverReachable = true;
};

/// Starts a scene with only the board and the game screen. The record must outlive the scene.
void startBoardScene(Driver& driver, LinkRecord& record);

/// Stores the match, opens it without a main menu, and waits until the board takes touches.
void openMatch(Driver& driver, const GamePtr& game);

/// Lets a double click's time pass, after which the board that was opened or cleared for a new
/// round takes taps again.
void waitOutDoubleClick(Driver& driver);

/// Turns the wheel until all of the board window is in view.
void zoomOut(Driver& driver);

/// The cell's centre in window pixels.
[[nodiscard]] Point cellPoint(Cell cell);

/// Zooms out first when the cell is out of view.
void tapCell(Driver& driver, Cell cell);
void tapCells(Driver& driver, std::initializer_list<Cell> cells);

/// Plays a local round that the player to move wins, in the row that starts at `first`. The other
/// player answers in the row below.
void playWinningRound(Driver& driver, Cell first);

}  // namespace kestrow::test
