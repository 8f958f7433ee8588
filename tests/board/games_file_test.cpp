/*
 * Checks how matches are turned into games.json and back, and what becomes of a file that cannot
 * be fully read. Most tests write a text, load it into the global store and look at the matches,
 * at the text composed from them, or at the copies set aside as games.json.damaged. Bad values
 * fall back to defaults, bad entries are skipped one by one, and the original is kept in either a
 * copy or a moved folder whenever something was lost. The account, store and clock are global, so
 * the fixture resets them before each test.
 */
#include "board/games_file.h"

#include <gmock/gmock.h>

#include "board/game_store.h"
#include "foundation/account.h"
#include "foundation/frame_clock.h"
#include "support/positions.h"
#include "support/test_host.h"

namespace kestrow::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class GamesFile : public testing::Test {
protected:
    GamesFile() {
        account = {};
        gameStore = {};
        // A fixed start makes the default play time of a match predictable: 1000.
        frameClock.startAt(1000);
    }

    void load(std::string_view text) {
        // The store is emptied first, so that what is found afterwards came from the text and
        // identifiers from an earlier load do not count as duplicates.
        gameStore = {};
        machine.writeSaved("games.json", text);
        scr_load_games();
    }

    TestHost machine;
};

TEST_F(GamesFile, ReadsAndWritesEveryField) {
    // The board is the kind byte 0, then the cells 1, 0, 0 and 2 from the low bits: 0x81.
    const std::string text =
        R"([{"board":"AIE=","board_size":2,"difficulty":"hard","id":"A","last_piece":[1,0],)"
        R"("player1":"p","player2":"q","rounds":7,"state":"play","timestamp_played":12.5,)"
        R"("turn":"ring","turn_length":60,"turns":9,"type":"ai","wins_1":3,"wins_2":4}])";
    account.username = "Ada";
    account.userPieceType = PieceStyle::Cat;
    load(text);

    const Game& game = *gameStore.activeGames.at("A");
    EXPECT_EQ(game.grid, drawnPosition(2, {0, 0}, {"x ", " o"}));
    // This cell is empty on the board above: the last piece only has to lie on the grid.
    EXPECT_EQ(game.lastPiece, (Cell{1, 0}));
    EXPECT_EQ(game.turn, Slot::Ring);
    EXPECT_EQ(game.player2Wins, 4);
    // Names and symbols are not taken from the file but follow from the account and the
    // difficulty.
    EXPECT_EQ(game.player1Name, "Ada");
    EXPECT_EQ(game.player2Name, "¤game_data;name_hard");
    EXPECT_EQ(game.player1PieceType, Symbol::Cat);
    EXPECT_EQ(composeGamesFile(), text);
    EXPECT_EQ(machine.readSaved("games.json.damaged"), "");
}

TEST_F(GamesFile, MissingAndMistypedValuesTakeTheirDefaults) {
    // The first text leaves everything out; the second has values of the wrong type or out of
    // range, such as column 69 on a board whose last is 68. Both must end in the same match.
    for (const char* text :
         {R"([{"id":"A"}])",
          R"([{"id":"A","board":5,"board_size":"big","turn":"none","wins_1":"x","state":1,
               "last_piece":[69,0],"timestamp_played":null,"type":[]}])"}) {
        load(text);
        const Game& game = *gameStore.activeGames.at("A");
        EXPECT_EQ(game.grid, Grid(69, 69));
        EXPECT_EQ(game.gridSize, -1);
        EXPECT_EQ(game.type, GameType::Local);
        EXPECT_EQ(game.state, GameState::End);
        EXPECT_EQ(game.turn, Slot::Cross);
        EXPECT_EQ(game.player1Wins, 0);
        EXPECT_EQ(game.lastPiece, std::nullopt);
        EXPECT_EQ(game.lastPlayTime, 1000);
    }
}

TEST_F(GamesFile, SkipsWhatCannotBeAMatchAndKeepsTheOriginal) {
    int skipped = 0;
    for (const std::string entry :
         {"7", R"({"board_size":0})", R"({"board_size":128})", R"({"board_size":1e99})",
          R"({"board_size":2.5})", R"({"board":"not base64"})", R"({"board":"AIE="})",
          R"({"board":"CYE=","board_size":2})", R"({"type":"online"})", R"({"id":"A"})",
          R"({"id":""})"}) {
        SCOPED_TRACE(entry);
        // Each round needs the plain name free, or its copy would get a numbered one.
        std::filesystem::remove(host.saveArea / "games.json.damaged");
        const std::string text = R"([{"id":"A"},)" + entry + R"(,{"id":"B"}])";
        load(text);
        EXPECT_THAT(gameStore.activeGameList, ElementsAre("A", "B"));
        // The log is not emptied between rounds, so the expected count grows by one each time.
        EXPECT_EQ(machine.desktop.logged("Skipped a match"), ++skipped);
        EXPECT_EQ(machine.readSaved("games.json.damaged"), text);
    }
    std::filesystem::remove(host.saveArea / "games.json.damaged");
    // Text that breaks off gives no matches at all, not even the complete one at its start, but is
    // kept whole.
    load(R"([{"id":"A")");
    EXPECT_TRUE(gameStore.activeGames.empty());
    EXPECT_EQ(machine.readSaved("games.json.damaged"), R"([{"id":"A")");
}

TEST_F(GamesFile, ALaterDamagedFileIsKeptBesideTheFirstCopy) {
    load("[7]");
    load(R"([{"id":"A"}])");
    load("[8]");
    load("[8]");  // Read again before anything rewrote it: kept once.
    EXPECT_EQ(machine.readSaved("games.json.damaged"), "[7]");
    EXPECT_EQ(machine.readSaved("games.json.damaged.2"), "[8]");
    EXPECT_FALSE(std::filesystem::exists(host.saveArea / "games.json.damaged.3"));

    std::filesystem::remove(host.saveArea / "games.json");
    // A folder cannot be loaded, so it is moved aside itself, to the first free name: the plain
    // one and 2 are taken.
    std::filesystem::create_directories(host.saveArea / "games.json");
    scr_load_games();
    EXPECT_EQ(machine.readSaved("games.json.damaged"), "[7]");
    EXPECT_TRUE(is_directory(host.saveArea / "games.json.damaged.3"));
}

TEST_F(GamesFile, SetsAsideWhatItCannotRead) {
    // A folder can't be read as a file even by root, whom permissions would not stop.
    std::filesystem::create_directories(host.saveArea / "games.json");
    machine.writeSaved("games.json/kept", "precious");
    scr_load_games();
    // Saving works only because loading has moved the folder out of the way.
    ASSERT_TRUE(scr_save_games());
    EXPECT_EQ(machine.readSaved("games.json"), "[]");
    EXPECT_EQ(machine.readSaved("games.json.damaged/kept"), "precious");
}

TEST_F(GamesFile, LeavesOutOnlineMatches) {
    gameStore.add(gamedata_create({.identifier = "A", .type = GameType::Online}));
    ASSERT_TRUE(scr_save_games());
    EXPECT_EQ(machine.readSaved("games.json"), "[]");
}

TEST_F(GamesFile, EncodesAMatchAgainOnlyWhenItsTurnCountHasMoved) {
    const GamePtr game = makeOfflineGame(GameType::Local, 11);
    gameStore.add(game);
    const std::string before = composeGamesFile();
    // The encoded text is reused while the turn count is unchanged, so this win alone does not
    // show. Code that changes a saved field has to move the count as well for it to be written.
    game->player1Wins = 5;
    EXPECT_EQ(composeGamesFile(), before);
    ++game->turnCount;
    EXPECT_THAT(composeGamesFile(), HasSubstr(R"("wins_1":5)"));
}

}  // namespace
}  // namespace kestrow::test
