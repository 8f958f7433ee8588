#pragma once

// "games.json" holds the local and computer matches. Online matches are the server's to keep.

#include <string>
#include <string_view>

#include "board/game.h"
#include "platform/json.h"

namespace kestrow {

/// Rewrites the file from the store. False when that failed.
bool scr_save_games();

/// The text of the file. Only matches whose turn count has moved on are encoded again.
[[nodiscard]] std::string composeGamesFile();

/// Adds the file's matches to the store. If any of it can't be loaded, the file is first kept
/// beside it as "games.json.damaged" (or the next free name after that).
void scr_load_games();

[[nodiscard]] JsonObject serialize_game(const Game& game);
/// Throws `DecodeError` when the object can't be a stored match.
[[nodiscard]] GamePtr deserialize_game(const JsonObject& object);

// The texts under which the enumerations are stored.
[[nodiscard]] std::string_view serialize_game_type(GameType type);
[[nodiscard]] std::string_view serialize_game_state(GameState state);
[[nodiscard]] std::string_view serialize_game_piece(Slot slot);
[[nodiscard]] std::string_view serialize_difficulty(Difficulty level);
[[nodiscard]] GameType deserialize_game_type(std::string_view text);
[[nodiscard]] GameState deserialize_game_state(std::string_view text);
[[nodiscard]] Slot deserialize_game_piece(std::string_view text);
[[nodiscard]] Difficulty deserialize_difficulty(std::string_view text);

}  // namespace kestrow
