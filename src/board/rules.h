#pragma once

// The rules of play, on plain records.

#include <vector>

#include "board/game.h"

namespace kestrow {

/// One bit for each of `lineDirections`.
using LineMask = unsigned;

/// Directions in which five or more equal pieces run through `cell`; 0 for none, and for a cell
/// that is empty or off the grid.
[[nodiscard]] LineMask scr_check_victory(const Grid& grid, Cell cell);

/// The other cells of those runs: direction by direction, forward and then backward from `cell`.
[[nodiscard]] std::vector<Cell> cellsInLine(const Grid& grid, Cell cell, LineMask directions);

[[nodiscard]] bool scr_check_full_board(const Grid& grid);

/// The number of pieces in the 3 by 3 block around a cell.
[[nodiscard]] int scr_get_nearby(const Grid& grid, Cell cell);

/// Whether it is for someone at this device to move.
[[nodiscard]] bool userMayMove(const Game& game);

[[nodiscard]] bool computerToMove(const Game& game);

/// Whether this device's user may start the next round.
[[nodiscard]] bool scr_grid_is_play_again_decider(const Game& game);

/// One more. Counts come from files and from the server, so this stops at the largest `int`.
[[nodiscard]] int countedUp(int count);

/// Adds a win to the player whose turn it is.
void awardRound(Game& game);

/// Counts a move whose piece is on the grid, and ends the round or passes the turn. Online, only
/// the server sees a full board.
void concludeMove(Game& game, bool won);

/// Empties the board and gives the first move to the player who didn't make the last one.
void startNextRound(Game& game);

/// Notes what an online move at `cell` is about to change.
void rememberSentMove(Game& game, Cell cell);

/// Undoes the user's latest online move, which the server has refused: its piece, the turn, the
/// count, the state, a win and the last move. Does nothing once the match has moved on.
void takeBackSentMove(Game& game);

/// Puts back what a sent move changed, but its piece: the turn, the count, the state, the wins and
/// the last move.
void restoreBeforeMove(Game& game, const SentMove& move);

}  // namespace kestrow
