#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/game.h"

namespace kestrow {

/// A board from the top: "x" is a piece of player 1, "o" one of player 2, anything else no piece.
using BoardRows = std::vector<std::string_view>;

/// A made-up match for a store screenshot.
struct StagedMatch {
    std::string player1Name;  ///< May be an inline key.
    std::string player2Name;
    GameType type = GameType::Online;
    int player1Wins = 0;
    int player2Wins = 0;
    double age = 0;  ///< Seconds since the last move.
    SymbolPair symbols{};
    std::optional<Cell> lastMove{};
    BoardRows rows{};
};

/// Adds the match to the store, on an unlimited board with player 1 to move.
Game& script_make_game_for_screenshot(const StagedMatch& match);

/// Writes the rows into the middle of the grid, as a block as wide as the first of them.
void script_apply_string_data_on_board(Grid& grid, const BoardRows& rows);

}  // namespace kestrow
