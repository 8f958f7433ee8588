/*
 * Creates matches and answers questions about their two sides. Player 1 holds the cross slot and
 * player 2 the ring, so the helpers tell the sides apart by `myPiece` or by comparing a user id
 * with `player1`. Symbols are separate from slots: a piece style changes what is drawn, never what
 * the grid holds.
 */
#include "board/game.h"

#include <utility>

#include "foundation/account.h"
#include "foundation/frame_clock.h"
#include "foundation/guid.h"
#include "foundation/theme.h"

namespace kestrow {
namespace {

// Empty for the default style and for values outside the known ones, which leaves the choice to
// `scr_select_pieces`.
std::optional<Symbol> chosenSymbol(PieceStyle style) {
    switch (style) {
        case PieceStyle::Cross: return Symbol::Cross;
        case PieceStyle::Ring: return Symbol::Ring;
        case PieceStyle::Cat: return Symbol::Cat;
        default: return std::nullopt;
    }
}

}  // namespace

GamePtr gamedata_create(Game values) {
    return std::make_shared<Game>(std::move(values));
}

void gamedata_destroy(Game& game) {
    game.grid = {};
}

GamePtr makeOfflineGame(GameType type, int gridSize, Difficulty difficulty) {
    const bool computer = type == GameType::Computer;
    // An unlimited board gets a grid of side 69, while `gridSize` stays -1, so that it can still
    // be told from a board of fixed size.
    const int side = gridSize == unlimitedSize ? unlimitedGridSide : gridSize;
    GamePtr game = gamedata_create({
        .identifier = guid_generate(),
        .player1 = std::string(localUserID),
        .player1Name = computer ? account.username : "¤game_data;player_1",
        .player2 = std::string(localEnemyID),
        .player2Name = computer ? scr_ai_get_name(difficulty) : "¤game_data;player_2",
        .type = type,
        .grid = Grid(side, side),
        .gridSize = gridSize,
        .lastPlayTime = frameClock.currentTimeStamp,
        .aiDifficulty = difficulty,
    });
    // Only the user's style counts here; the other side takes what is left.
    applyPieceStyles(*game, account.userPieceType, PieceStyle::Default);
    return game;
}

void scr_set_piece(Cell cell, Slot value, Game& game) {
    if (game.grid.contains(cell)) game.grid[cell] = value;
}

// An empty slot has no opposite and stays empty.
Slot get_other_piece(Slot slot) {
    if (slot == Slot::Cross) return Slot::Ring;
    return slot == Slot::Ring ? Slot::Cross : Slot::None;
}

const std::string& game_other_player(const Game& game) {
    return game.myPiece == Slot::Cross ? game.player2Name : game.player1Name;
}

const std::string& game_other_id(const Game& game) {
    return game.myPiece == Slot::Cross ? game.player2 : game.player1;
}

// Any id other than player 1's gets player 2's colour, even one that isn't in the match.
Color game_get_color(const Game& game, std::string_view userID) {
    return userID == game.player1 ? colors.pieceXBackColor : colors.pieceOBackColor;
}

Color game_get_piece_color(const Game& game, std::string_view userID) {
    return userID == game.player1 ? colors.pieceXColor : colors.pieceOColor;
}

// An empty choice equals no symbol, so each fallback gives way only to a real choice. Ring against
// default gives ring and cross; default against default gives cross and ring; cat against default
// gives cat and ring. Two players who both chose the cat both keep it.
SymbolPair scr_select_pieces(PieceStyle player1, PieceStyle player2) {
    const std::optional<Symbol> first = chosenSymbol(player1);
    const std::optional<Symbol> second = chosenSymbol(player2);
    return {first.value_or(second == Symbol::Cross ? Symbol::Ring : Symbol::Cross),
            second.value_or(first == Symbol::Ring ? Symbol::Cross : Symbol::Ring)};
}

void applyPieceStyles(Game& game, PieceStyle player1, PieceStyle player2) {
    const SymbolPair symbols = scr_select_pieces(player1, player2);
    game.player1PieceType = symbols.player1;
    game.player2PieceType = symbols.player2;
}

}  // namespace kestrow
