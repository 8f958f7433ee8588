#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "board/game.h"

namespace kestrow {

/// All matches of this device. A match leaves only through `scr_remove_game`.
struct GameStore {
    std::map<std::string, GamePtr, std::less<>> activeGames;  ///< By identifier.
    std::vector<std::string> activeGameList;  ///< Identifiers, in the order of adding.

    /// Null when there is no such match.
    [[nodiscard]] GamePtr find(std::string_view identifier) const;
    /// In the order of adding. A copy, so matches may be removed while it is walked.
    [[nodiscard]] std::vector<GamePtr> all() const;
    /// False, with nothing changed, when the identifier is taken.
    bool add(const GamePtr& game);
    void erase(const std::string& identifier);
};

inline GameStore gameStore;

/// Picks the symbols anew in every match of a user whose piece style has changed.
void scr_update_piecetype(std::string_view userID, PieceStyle style);

}  // namespace kestrow
