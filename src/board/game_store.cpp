/*
 * Holds the matches in a map for lookup by identifier, with a list of the identifiers beside it
 * that gives them their order. Adding and erasing change both together. A new piece style for a
 * user is carried into each of that user's matches.
 */
#include "board/game_store.h"

#include "foundation/account.h"
#include "foundation/containers.h"

namespace kestrow {
namespace {

PieceStyle knownStyle(const Game& game, Slot slot) {
    if (slot == game.myPiece) return account.userPieceType;
    return game.type == GameType::Online ? game.originalOtherPiece : PieceStyle::Default;
}

}  // namespace

GamePtr GameStore::find(std::string_view identifier) const {
    return ds_map_find_default(activeGames, identifier, nullptr);
}

// Returns a list of its own, so the store may change while a caller walks it. Identifiers without
// a match are passed over.
std::vector<GamePtr> GameStore::all() const {
    std::vector<GamePtr> games;
    games.reserve(activeGameList.size());
    for (const std::string& identifier : activeGameList) {
        if (GamePtr game = find(identifier)) games.push_back(std::move(game));
    }
    return games;
}

bool GameStore::add(const GamePtr& game) {
    // For a known identifier `emplace` keeps the old match, and the list gets no second entry.
    const bool added = activeGames.emplace(game->identifier, game).second;
    if (added) activeGameList.push_back(game->identifier);
    return added;
}

void GameStore::erase(const std::string& identifier) {
    activeGames.erase(identifier);
    ds_list_delete_value(activeGameList, identifier);
}

// Symbols are picked in pairs, so the other side's style is needed too: if player 1 turns to the
// ring, a default opponent must turn to the cross.
void scr_update_piecetype(std::string_view userID, PieceStyle style) {
    for (const GamePtr& game : gameStore.all()) {
        if (game->player1 == userID) {
            applyPieceStyles(*game, style, knownStyle(*game, Slot::Ring));
        } else if (game->player2 == userID) {
            applyPieceStyles(*game, knownStyle(*game, Slot::Cross), style);
        }
    }
}

}  // namespace kestrow
