/*
 * Maintains the shared name map: a reset replaces its whole content, and lookups fall back to a
 * text.
 */
#include "online/names.h"

#include "board/game.h"
#include "foundation/account.h"
#include "foundation/containers.h"

namespace kestrow {

void resetNames() {
    nameMap = {{std::string(localUserID), "me"}};
}

std::string get_username(const std::string& userID) {
    return ds_map_find_default(nameMap, userID, "Unknown user (" + userID + ")");
}

void scr_fetch_names(const Game& game) {
    // Assignment also overwrites, so a changed name replaces the old.
    nameMap[game.player1] = game.player1Name;
    nameMap[game.player2] = game.player2Name;
}

}  // namespace kestrow
