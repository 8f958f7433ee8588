/*
 * Decides what a move does to a match and how it is undone. Once a piece is on the grid,
 * concluding the move counts it and either ends the round or passes the turn; the next round
 * starts from an empty grid. Before an online move, the fields that it will change are copied into
 * the match, so that a refusal can put them back. The functions keep no state outside the match
 * they are given.
 */
#include "board/rules.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace kestrow {
namespace {

// The bounds are tested first, so a cell off the grid is never used as an index.
bool holdsPiece(const Grid& grid, Cell cell) {
    return grid.contains(cell) && grid[cell] != Slot::None;
}

void countTurn(Game& game) {
    game.turnCount = countedUp(game.turnCount);
    game.saveString.reset();  // A count at its limit no longer shows that the match has changed.
}

/// Calls `copy` with each field of the match that a move changes besides its piece, and the field
/// of the same name in `standing`: the one list of them, for keeping them and for putting them
/// back.
template <class Match, class Standing, class Copy>
void eachStandingField(Match& game, Standing& standing, Copy copy) {
    copy(game.turn, standing.turn);
    copy(game.turnCount, standing.turnCount);
    copy(game.player1Wins, standing.player1Wins);
    copy(game.player2Wins, standing.player2Wins);
    copy(game.lastPiece, standing.lastPiece);
    copy(game.state, standing.state);
}

}  // namespace

LineMask scr_check_victory(const Grid& grid, Cell cell) {
    if (!holdsPiece(grid, cell)) return 0;
    LineMask mask = 0;
    for (std::size_t bit = 0; bit < lineDirections.size(); ++bit) {
        // Runs in the directions 0 and 2 give 1 | 4 = 5.
        if (makesLine(grid, cell, lineDirections[bit], grid[cell])) mask |= 1U << bit;
    }
    return mask;
}

std::vector<Cell> cellsInLine(const Grid& grid, Cell cell, LineMask directions) {
    if (!holdsPiece(grid, cell)) return {};
    std::vector<Cell> line;
    for (std::size_t bit = 0; bit < lineDirections.size(); ++bit) {
        if ((directions >> bit & 1U) == 0) continue;
        walkRun(grid, cell, lineDirections[bit], grid[cell], [&](Cell at) { line.push_back(at); });
    }
    return line;
}

bool scr_check_full_board(const Grid& grid) {
    return std::find(grid.begin(), grid.end(), Slot::None) == grid.end();
}

int scr_get_nearby(const Grid& grid, Cell cell) {
    int count = 0;
    // The middle cell counts too. In a corner the clipped block is only 2 by 2.
    CellRect::around(cell, 1).clipped(grid.bounds()).forEach([&](Cell at) {
        if (grid[at] != Slot::None) ++count;
    });
    return count;
}

bool userMayMove(const Game& game) {
    if (game.state != GameState::Play || !game.downloaded) return false;
    // In a local match both players share the device, so either turn is theirs.
    return game.type == GameType::Local || game.turn == game.myPiece;
}

bool computerToMove(const Game& game) {
    return game.type == GameType::Computer && game.state == GameState::Play &&
           game.turn == Slot::Ring;
}

bool scr_grid_is_play_again_decider(const Game& game) {
    if (game.state != GameState::End) return false;
    // `concludeMove` leaves the turn with the winner, so online it is the loser who may go on.
    return game.type != GameType::Online || game.turn != game.myPiece;
}

int countedUp(int count) {
    return count < std::numeric_limits<int>::max() ? count + 1 : count;
}

void awardRound(Game& game) {
    int& wins = game.turn == Slot::Cross ? game.player1Wins : game.player2Wins;
    wins = countedUp(wins);
}

void concludeMove(Game& game, bool won) {
    countTurn(game);
    // Must come before the turn passes, because the win goes to the player in `turn`.
    if (won) awardRound(game);
    if (won || (game.type != GameType::Online && scr_check_full_board(game.grid))) {
        game.state = GameState::End;
    } else {
        game.turn = get_other_piece(game.turn);
    }
}

void startNextRound(Game& game) {
    game.lastPiece.reset();
    // The move that ended the round didn't pass the turn. If Cross made it, `turn` is still Cross
    // and Ring begins now.
    game.turn = get_other_piece(game.turn);
    countTurn(game);
    game.state = GameState::Play;
    game.grid.fill(Slot::None);
    if (game.type != GameType::Online) game.roundCount = countedUp(game.roundCount);
}

void rememberSentMove(Game& game, Cell cell) {
    game.sentMove = {.cell = cell};
    eachStandingField(game, game.sentMove->before,
                      [](const auto& field, auto& kept) { kept = field; });
}

void restoreBeforeMove(Game& game, const SentMove& move) {
    eachStandingField(game, move.before, [](auto& field, const auto& kept) { field = kept; });
}

void takeBackSentMove(Game& game) {
    // Taken out even if nothing is undone below, so a second refusal of the same move does
    // nothing.
    const std::optional<SentMove> move = std::exchange(game.sentMove, std::nullopt);
    // With a count of 7 before the move, it must be 8 now; 9 means that the match has moved on.
    if (!move || game.lastPiece != move->cell ||
        game.turnCount != countedUp(move->before.turnCount)) {
        return;
    }
    // The kept fields don't include the grid, so the piece is removed on its own.
    scr_set_piece(move->cell, Slot::None, game);
    restoreBeforeMove(game, *move);
}

}  // namespace kestrow
