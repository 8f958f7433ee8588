#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/grid.h"
#include "foundation/piece_style.h"
#include "opponent/difficulty.h"
#include "platform/color.h"

namespace kestrow {

enum class GameType : std::uint8_t { Local = 0, Computer = 1, Online = 2 };

enum class GameState : std::uint8_t {
    Invite = 0,  ///< An online invitation that is not yet accepted.
    Play = 1,
    End = 2,  ///< The round is won, or the board is full.
};

/// What is drawn for a slot.
enum class Symbol : std::uint8_t { Cross = 1, Ring = 2, Cat = 3 };

/// The `gridSize` of an unlimited board, and the side of its grid outside online matches.
inline constexpr int unlimitedSize = -1;
inline constexpr int unlimitedGridSide = 69;
inline constexpr int largestGridSide = 127;

inline constexpr int defaultTurnLength = 86400;

/// The user id of the second local player and of the computer.
inline constexpr std::string_view localEnemyID = "localEnemy";

/// What a move changes in its match besides its piece: the fields of `Game` of the same names.
struct MatchStanding {
    Slot turn = Slot::None;
    int turnCount = 0;
    int player1Wins = 0;
    int player2Wins = 0;
    std::optional<Cell> lastPiece;
    GameState state = GameState::Play;
};

/// A move that was sent to the server, with the match as it stood before it.
struct SentMove {
    Cell cell;
    MatchStanding before;  ///< The match as it stood before the move, to go back to.
    /// The server refused it; the board that is downloaded then tells whether it stands.
    bool refused = false;
};

/// A match: a series of rounds between two players. Player 1 has `Slot::Cross`.
struct Game {
    std::string identifier{};
    std::string player1{};      ///< A user id.
    std::string player1Name{};  ///< May be an inline localization key.
    std::string player2{};
    std::string player2Name{};
    GameType type = GameType::Local;
    Slot myPiece = Slot::Cross;  ///< The slot of this device's user.
    Grid grid{};
    int gridSize = unlimitedSize;
    bool downloaded = true;  ///< `grid` holds the current board.
    Slot turn = Slot::Cross;
    int turnCount = 0;  ///< Moves made, plus one for every new round.
    int player1Wins = 0;
    int player2Wins = 0;
    Symbol player1PieceType = Symbol::Cross;
    Symbol player2PieceType = Symbol::Ring;
    double lastPlayTime = 0;  ///< Seconds since 1970 UTC.
    std::optional<Cell> lastPiece{};
    int turnLength = defaultTurnLength;  ///< Seconds.
    GameState state = GameState::Play;

    int roundCount = 0;  ///< Rounds finished before this one; not counted online.
    Difficulty aiDifficulty = Difficulty::Easy;
    PieceStyle originalOtherPiece = PieceStyle::Default;  ///< The online opponent's own style.
    /// Staged for a store screenshot: its names are always looked up as inline keys.
    bool screenshotGame = false;
    /// The user's latest online move; see `takeBackSentMove`.
    std::optional<SentMove> sentMove{};

    /// The match's text in the games file, as made at `savedTurnCount`.
    std::optional<std::string> saveString{};
    int savedTurnCount = 0;
};

/// Matches are shared, so that one that has left the store can still be drawn while it fades away.
using GamePtr = std::shared_ptr<Game>;

[[nodiscard]] GamePtr gamedata_create(Game values);
/// Frees the grid. The other fields stay readable.
void gamedata_destroy(Game& game);

/// A new local or computer match of this device's user, not yet in the store. `gridSize` is a side
/// or `unlimitedSize`.
[[nodiscard]] GamePtr makeOfflineGame(GameType type, int gridSize,
                                      Difficulty difficulty = Difficulty::Easy);

/// Does nothing for a cell off the grid.
void scr_set_piece(Cell cell, Slot value, Game& game);

[[nodiscard]] Slot get_other_piece(Slot slot);

// The opponent of this device's user. The name is not localized.
[[nodiscard]] const std::string& game_other_player(const Game& game);
[[nodiscard]] const std::string& game_other_id(const Game& game);

// The colours of a player's cells, and of the symbols on them.
[[nodiscard]] Color game_get_color(const Game& game, std::string_view userID);
[[nodiscard]] Color game_get_piece_color(const Game& game, std::string_view userID);

struct SymbolPair {
    Symbol player1 = Symbol::Cross;
    Symbol player2 = Symbol::Ring;

    bool operator==(const SymbolPair&) const = default;
};

/// A chosen style is always shown; a player on the default style, or on an unknown one, gets the
/// cross or the ring, whichever the other player leaves free.
[[nodiscard]] SymbolPair scr_select_pieces(PieceStyle player1, PieceStyle player2);

/// Gives the match the symbols that `scr_select_pieces` picks.
void applyPieceStyles(Game& game, PieceStyle player1, PieceStyle player2);

}  // namespace kestrow
