/*
 * Turns matches into JSON text and back, so that offline matches outlast the program. Saving walks
 * the store in its order, takes the kept text of a match or encodes it anew, and joins the texts
 * into one array. Loading decodes that array and lays the stored values of each entry over a fresh
 * offline match. An entry that throws `DecodeError` is logged and left out, while the entries
 * after it still load.
 */
#include "board/games_file.h"

#include <array>
#include <cmath>
#include <filesystem>
#include <vector>

#include "board/game_store.h"
#include "foundation/containers.h"
#include "foundation/frame_clock.h"
#include "foundation/grid_blob.h"
#include "foundation/log.h"
#include "foundation/numbers.h"
#include "foundation/save_file.h"
#include "platform/base64.h"
#include "platform/host.h"

namespace kestrow {
namespace {

constexpr std::string_view fileName = "games.json";

/// The stored texts of an enumeration, by number, and what stands for anything else.
template <class Enum>
struct TextForms {
    // The place of a text is the number of its enumerator, so this order must follow the
    // enumeration: "ring", at place 2, is read as the `Slot` numbered 2.
    std::array<std::string_view, 3> texts;
    Enum fallback;

    // A number past the table is written as the fallback's text. A negative one turns into a huge
    // `size_t` and takes the same way.
    [[nodiscard]] std::string_view write(Enum value) const {
        const auto number = static_cast<std::size_t>(value);
        return texts[number < texts.size() ? number : static_cast<std::size_t>(fallback)];
    }
    // An unknown text doesn't throw: a state of "paused" is read as `GameState::End`.
    [[nodiscard]] Enum read(std::string_view text) const {
        const std::optional<int> number = array_find_index(texts, text);
        return number ? static_cast<Enum>(*number) : fallback;
    }
};

constexpr TextForms<GameType> typeTexts{{"local", "ai", "online"}, GameType::Local};
constexpr TextForms<GameState> stateTexts{{"invite", "play", "end"}, GameState::End};
constexpr TextForms<Slot> slotTexts{{"none", "cross", "ring"}, Slot::None};
constexpr TextForms<Difficulty> levelTexts{{"easy", "normal", "hard"}, Difficulty::Easy};

std::string boardText(const Grid& grid) {
    BufferWriter blob;
    buffer_write_grid(blob, grid);
    return base64_buffer_encode(blob.written());
}

// An empty text leaves the grid as it came. Both failures throw, so the whole entry is dropped and
// no match with a half-read board reaches the store.
void readBoard(const std::string& text, Grid& grid) {
    if (text.empty()) return;
    const std::optional<Bytes> blob = base64_buffer_decode(text);
    if (!blob) throw DecodeError("its board is not base64");
    BufferReader reader(*blob);
    if (!buffer_read_grid(reader, grid)) throw DecodeError("its board is of an unknown kind");
}

int readBoardSize(const JsonObject& object) {
    const double size = object.number("board_size").value_or(unlimitedSize);
    // Tested while still a `double`, because converting one that is out of range to `int` is
    // undefined. 7.5 is no side, since its floor is 7, and a NaN fails every comparison here.
    const bool isSide = size >= 1 && size <= largestGridSide && size == std::floor(size);
    if (!isSide && size != unlimitedSize) throw DecodeError("its board size is impossible");
    return static_cast<int>(size);
}

// A pair of the wrong length or a cell off the grid only loses the mark of the last move, not the
// match.
std::optional<Cell> readLastPiece(const JsonObject& object, const Grid& grid) {
    const std::optional<std::vector<double>> pair = object.numbers("last_piece");
    if (!pair || pair->size() != 2) return std::nullopt;
    const Cell cell{floorToInt(pair->front()), floorToInt(pair->back())};
    return grid.contains(cell) ? std::optional(cell) : std::nullopt;
}

/// False, with a line in the log, when the entry can't be a match.
bool loadEntry(const std::optional<JsonObject>& entry) {
    try {
        if (!entry) throw DecodeError("it is not an object");
        // The store is touched only once the whole entry has been read. Of two entries with one
        // identifier, the first stays and the second is skipped.
        if (!gameStore.add(deserialize_game(*entry))) throw DecodeError("its identifier is taken");
        return true;
    } catch (const DecodeError& error) {
        log("Skipped a match in ", fileName, ": ", error.what());
        return false;
    }
}

/// False when anything was left out.
bool loadEntries(std::string_view text) {
    // Null as a whole means that the text is no array; a null element is an entry that is no
    // object, which `loadEntry` reports.
    const auto entries = JsonObject::decodeArray(text);
    if (!entries) {
        log(fileName, " holds no list of matches");
        return false;
    }
    bool complete = true;
    // `loadEntry` stands on the left of `&&` so that it still runs after a failure. The other way
    // round, the first bad entry would keep all later ones from loading.
    for (const std::optional<JsonObject>& entry : *entries) complete = loadEntry(entry) && complete;
    return complete;
}

}  // namespace

std::string composeGamesFile() {
    // These views point into the `saveString` of each match, which the store keeps alive until
    // they are joined below.
    std::vector<std::string_view> texts;
    for (const GamePtr& game : gameStore.all()) {
        if (game->type == GameType::Online) continue;
        // A text kept at turn 12 is used again until the count reads 13. Code that changes a
        // stored field without counting a turn has to reset `saveString`, or the old text is
        // written once more.
        if (!game->saveString || game->savedTurnCount != game->turnCount) {
            game->saveString = serialize_game(*game).encode();
            game->savedTurnCount = game->turnCount;
        }
        texts.emplace_back(*game->saveString);
    }
    return "[" + string_join_fast(texts, ",") + "]";
}

bool scr_save_games() {
    return scr_save_to_disk(composeGamesFile(), fileName);
}

void scr_load_games() {
    const std::filesystem::path path = host.saveArea / fileName;
    // A missing file is no damage: the store just stays as it is.
    if (!fileExists(path)) return;
    const std::optional<std::string> text = readFile(path);
    if (!text) log(fileName, " could not be read");
    // The next save writes only what reached the store, so the entries left out live on only in
    // the file set aside.
    if (!text || !loadEntries(*text)) setDamagedFileAside(fileName);
}

JsonObject serialize_game(const Game& game) {
    // A match without a last piece is stored as the cell -1, -1.
    const Cell last = game.lastPiece.value_or(Cell{-1, -1});
    JsonObject object;
    object.setText("board", boardText(game.grid));
    object.setNumber("board_size", game.gridSize);
    object.setText("id", game.identifier);
    object.setText("type", serialize_game_type(game.type));
    object.setText("turn", serialize_game_piece(game.turn));
    object.setNumber("wins_1", game.player1Wins);
    object.setNumber("wins_2", game.player2Wins);
    object.setNumber("turns", game.turnCount);
    object.setNumbers("last_piece", {static_cast<double>(last.x), static_cast<double>(last.y)});
    object.setText("state", serialize_game_state(game.state));
    object.setText("player1", game.player1);
    object.setText("player2", game.player2);
    object.setNumber("timestamp_played", game.lastPlayTime);
    object.setNumber("turn_length", game.turnLength);
    if (game.type != GameType::Online) object.setNumber("rounds", game.roundCount);
    if (game.type == GameType::Computer) {
        object.setText("difficulty", serialize_difficulty(game.aiDifficulty));
    }
    return object;
}

GamePtr deserialize_game(const JsonObject& object) {
    // Gives the stored value or, without one, the fallback, so an entry that lacks a key can still
    // be loaded.
    const auto stored = [&](std::string_view key, auto fallback) {
        return json_get_default(object, key, fallback);
    };
    const GameType type = deserialize_game_type(stored("type", "local"));
    if (type == GameType::Online) throw DecodeError("it is an online match");

    // The match is made first, with its grid; the board is read into that grid, and the last piece
    // is then checked against it.
    GamePtr game = makeOfflineGame(type, readBoardSize(object),
                                   deserialize_difficulty(stored("difficulty", "easy")));
    readBoard(stored("board", ""), game->grid);
    game->identifier = stored("id", game->identifier);
    // The empty identifier stands for "no match" wherever a match is named.
    if (game->identifier.empty()) throw DecodeError("its identifier is empty");
    // With no one to move, a match could never go on.
    const Slot turn = deserialize_game_piece(stored("turn", "cross"));
    game->turn = turn == Slot::None ? Slot::Cross : turn;
    game->player1Wins = stored("wins_1", 0);
    game->player2Wins = stored("wins_2", 0);
    game->turnCount = stored("turns", 0);
    // `composeGamesFile` compares with this, so loading alone doesn't make the turn count look
    // moved on.
    game->savedTurnCount = game->turnCount;
    game->lastPiece = readLastPiece(object, game->grid);
    game->state = deserialize_game_state(stored("state", "end"));
    game->player1 = stored("player1", game->player1);
    game->player2 = stored("player2", game->player2);
    game->roundCount = stored("rounds", 0);
    game->lastPlayTime = stored("timestamp_played", frameClock.currentLocalTimeStamp);
    game->turnLength = stored("turn_length", defaultTurnLength);
    return game;
}

std::string_view serialize_game_type(GameType type) {
    return typeTexts.write(type);
}

GameType deserialize_game_type(std::string_view text) {
    return typeTexts.read(text);
}

std::string_view serialize_game_state(GameState state) {
    return stateTexts.write(state);
}

GameState deserialize_game_state(std::string_view text) {
    return stateTexts.read(text);
}

std::string_view serialize_game_piece(Slot slot) {
    return slotTexts.write(slot);
}

Slot deserialize_game_piece(std::string_view text) {
    return slotTexts.read(text);
}

std::string_view serialize_difficulty(Difficulty level) {
    return levelTexts.write(level);
}

Difficulty deserialize_difficulty(std::string_view text) {
    return levelTexts.read(text);
}

}  // namespace kestrow
