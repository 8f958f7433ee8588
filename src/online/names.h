#pragma once

#include <map>
#include <string>

namespace kestrow {

struct Game;

/// The display names of the users that the server has told of, by user id.
inline std::map<std::string, std::string> nameMap;

/// Leaves only the name of the device's own user.
void resetNames();

/// For a user without a name, a text that shows the id.
[[nodiscard]] std::string get_username(const std::string& userID);

/// Notes the names of a match's two players.
void scr_fetch_names(const Game& game);

}  // namespace kestrow
