#pragma once

#include <gmock/gmock.h>

#include <algorithm>

#include "board/game_store.h"
#include "board/screen/game_control.h"
#include "board/screen/match_flow.h"
#include "support/board_steps.h"

namespace kestrow::test {

inline int pieceCount(const Grid& grid) {
    return static_cast<int>(
        std::count_if(grid.begin(), grid.end(), [](Slot slot) { return slot != Slot::None; }));
}

/// The board and the game screen on their own, in real frames.
class BoardFixture : public testing::Test {
protected:
    explicit BoardFixture(const Machine& machine = {}) : driver(machine) {
        startBoardScene(driver, links);
    }

    /// An online match is in play, with the user to move.
    Game& open(GameType type, int size) { return open(makeOfflineGame(type, size)); }
    Game& open(const GamePtr& match) {
        links.mainMenuUp = false;
        openMatch(driver, match);
        return *match;
    }

    static oGridControl& board() { return boardView(); }
    static oCamera& camera() { return *boardView().camera; }
    static CellStates& cells() { return boardView().cells; }

    LinkRecord links;
    Driver driver;
};

}  // namespace kestrow::test
