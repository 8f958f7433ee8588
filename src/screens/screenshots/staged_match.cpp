/*
 * Builds a match from a short description, with new ids for the match and both players, and draws
 * its board from rows of text. The rows are written before the match enters the store.
 */
#include "screens/screenshots/staged_match.h"

#include "board/game_store.h"
#include "foundation/frame_clock.h"
#include "foundation/guid.h"
#include "foundation/numbers.h"

namespace kestrow {
namespace {

// A row shorter than the first counts as empty at its end.
Slot slotAt(std::string_view row, std::size_t column) {
    if (column >= row.size()) return Slot::None;
    if (row[column] == 'x') return Slot::Cross;
    return row[column] == 'o' ? Slot::Ring : Slot::None;
}

}  // namespace

Game& script_make_game_for_screenshot(const StagedMatch& match) {
    const GamePtr game = gamedata_create({
        .identifier = guid_generate(),
        .player1 = guid_generate(),
        .player1Name = match.player1Name,
        .player2 = guid_generate(),
        .player2Name = match.player2Name,
        .type = match.type,
        .grid = Grid(unlimitedGridSide, unlimitedGridSide),
        .player1Wins = match.player1Wins,
        .player2Wins = match.player2Wins,
        .player1PieceType = match.symbols.player1,
        .player2PieceType = match.symbols.player2,
        .lastPlayTime = frameClock.currentTimeStamp - match.age,
        .lastPiece = match.lastMove,
        .screenshotGame = true,
    });
    script_apply_string_data_on_board(game->grid, match.rows);
    // The store keeps the match alive once the local pointer is gone, which the returned reference
    // relies on.
    gameStore.add(game);
    return *game;
}

void script_apply_string_data_on_board(Grid& grid, const BoardRows& rows) {
    if (rows.empty()) return;
    const int width = static_cast<int>(rows.front().size());
    const int height = static_cast<int>(rows.size());
    // Rounds down: 9 columns in a grid of 20 start at 5. In a grid of 5 they start at -2, and
    // after clipping columns 2 to 6 remain.
    const int left = floorToInt((grid.width() - width) / 2.0);
    const int top = floorToInt((grid.height() - height) / 2.0);
    const CellRect block{left, top, left + width - 1, top + height - 1};
    block.clipped(grid.bounds()).forEach([&](Cell cell) {
        grid[cell] = slotAt(rows[cell.y - top], cell.x - left);
    });
}

}  // namespace kestrow
