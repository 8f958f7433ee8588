/*
 * Checks the rules on bare Game and Grid values, without a board or screen: finding lines, ending
 * a move, starting a round, taking back a sent move and choosing both players' symbols. Lines are
 * reported as a mask of directions, and concludeMove is told whether the move won and settles
 * state, turn and counts from that. The last test alone uses the global account and store, which
 * it resets itself.
 */
#include "board/rules.h"

#include <gmock/gmock.h>

#include <limits>

#include "board/game_store.h"
#include "foundation/account.h"
#include "support/positions.h"

namespace kestrow::test {
namespace {

TEST(Rules, FindsRunsOfFiveOrMoreThroughTheCell) {
    // Every line through the centre is full, while each outer point of the star lies on a single
    // full line, so one grid serves all four directions.
    const Grid star = drawnPosition(5, {0, 0}, {"x x x", " xxx ", "xxxxx", " xxx ", "x x x"});
    const struct {
        const char* name;
        Grid grid;
        Cell cell;
        // One bit for each direction: 1 across, 2 down-right, 4 down and 8 down-left, so all four
        // together give 15.
        LineMask mask;
    } cases[] = {
        {"four", drawnPosition(11, {0, 0}, {"xxxxo"}), {3, 0}, 0},
        {"five to the edge", drawnPosition(11, {6, 10}, {"ooooo"}), {8, 10}, 1},
        {"six", drawnPosition(11, {0, 0}, {"xxxxxx"}), {0, 0}, 1},
        {"with a gap", drawnPosition(11, {0, 0}, {"xxx xx"}), {2, 0}, 0},
        {"five elsewhere", drawnPosition(11, {0, 0}, {"xxxxx", "x"}), {0, 1}, 0},
        {"down-right", star, {0, 0}, 2},
        {"down", star, {2, 0}, 4},
        {"down-left", star, {4, 0}, 8},
        {"all four", star, {2, 2}, 15},
        {"empty cells are no run", Grid(11, 11), {5, 5}, 0},
        {"off the grid", star, {5, 2}, 0},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(scr_check_victory(test.grid, test.cell), test.mask) << test.name;
    }
    // The starting cell is left out. The cells come outward from it, first down and then up, so
    // their order gives the distance on each side.
    EXPECT_EQ(cellsInLine(star, {2, 2}, 4), (std::vector<Cell>{{2, 3}, {2, 4}, {2, 1}, {2, 0}}));
    EXPECT_EQ(scr_get_nearby(star, {0, 0}), 2);
}

TEST(Rules, AFullBoardEndsARoundOnlyOfflineAndAWinComesFirst) {
    const Game full{.grid = drawnPosition(2, {0, 0}, {"xo", "ox"}), .turn = Slot::Ring};

    Game drawn = full;
    concludeMove(drawn, false);
    EXPECT_EQ(drawn.state, GameState::End);
    // A round that ends leaves the turn with whoever moved last; later rules read it to decide who
    // starts the next.
    EXPECT_EQ(drawn.turn, Slot::Ring);
    EXPECT_EQ(drawn.player1Wins + drawn.player2Wins, 0);

    Game won = full;
    concludeMove(won, true);
    // The win goes to the side whose turn it is, here Ring, and no draw is declared although the
    // board is full.
    EXPECT_EQ(won.player2Wins, 1);

    Game online = full;
    online.type = GameType::Online;
    concludeMove(online, false);
    // Online a full board alone does not end the round; the turn simply passes on.
    EXPECT_EQ(online.state, GameState::Play);
    EXPECT_EQ(online.turn, Slot::Cross);
}

TEST(Rules, CountsStopAtTheirLimit) {
    constexpr int most = std::numeric_limits<int>::max();
    Game game{.grid = Grid(5, 5), .turnCount = most, .player1Wins = most, .roundCount = most};
    // Adding one to the largest int is undefined behaviour, so each count must stay where it is.
    concludeMove(game, true);
    startNextRound(game);
    EXPECT_THAT((std::array{game.turnCount, game.player1Wins, game.roundCount}),
                testing::Each(most));
}

TEST(Rules, OnlineOnlyTheOneWhoDidNotMoveLastStartsTheNextRound) {
    // The user is Ring and Cross moved last, so only the round's end is lacking before the user
    // may decide.
    Game game{.type = GameType::Online, .myPiece = Slot::Ring, .turn = Slot::Cross};
    EXPECT_FALSE(scr_grid_is_play_again_decider(game));
    game.state = GameState::End;
    EXPECT_TRUE(scr_grid_is_play_again_decider(game));
    game.turn = Slot::Ring;
    EXPECT_FALSE(scr_grid_is_play_again_decider(game));
    game.type = GameType::Local;
    EXPECT_TRUE(scr_grid_is_play_again_decider(game));
}

TEST(Rules, AMoveIsNotTakenBackOnceTheMatchHasMovedOn) {
    Game game{.type = GameType::Online, .grid = Grid(5, 5)};
    rememberSentMove(game, {1, 1});
    // The last piece and the count no longer fit the move remembered at {1,1}, so taking it back
    // would damage a newer position.
    game.lastPiece = Cell{2, 2};
    game.turnCount = 2;
    takeBackSentMove(game);
    EXPECT_EQ(game.turnCount, 2);
}

TEST(Symbols, FollowFromBothPlayersStyles) {
    // Both symbols as two digits, by the styles of player 1 (rows) and player 2 (columns).
    constexpr int expected[4][4] = {
        {12, 21, 12, 13}, {12, 11, 12, 13}, {21, 21, 22, 23}, {32, 31, 32, 33}};
    for (int first = 0; first < 4; ++first) {
        for (int second = 0; second < 4; ++second) {
            const auto [one, two] = scr_select_pieces(PieceStyle(first), PieceStyle(second));
            EXPECT_EQ(10 * int(one) + int(two), expected[first][second]) << first << second;
        }
    }
    // Values outside 0 to 3 give the default pair instead of reading past the known styles.
    EXPECT_EQ(scr_select_pieces(PieceStyle(-3), PieceStyle(4)), SymbolPair{});
}

TEST(Symbols, AStyleChangeReachesOnlyThatUsersMatches) {
    account = {};
    gameStore = {};
    const auto add = [](Game game) {
        gameStore.add(gamedata_create(std::move(game)));
        // Relies on the store listing the match just added last.
        return gameStore.all().back();
    };
    const auto symbols = [](const GamePtr& game) {
        return SymbolPair{game->player1PieceType, game->player2PieceType};
    };
    const GamePtr local = add({.identifier = "a", .player1 = "local", .player2 = "localEnemy"});
    const GamePtr online = add({.identifier = "b",
                                .player1 = "them",
                                .player2 = "me",
                                .type = GameType::Online,
                                .myPiece = Slot::Ring,
                                .originalOtherPiece = PieceStyle::Cat});

    account.userPieceType = PieceStyle::Cross;
    scr_update_piecetype("me", PieceStyle::Cross);
    EXPECT_EQ(symbols(online), (SymbolPair{Symbol::Cat, Symbol::Cross}));
    scr_update_piecetype("them", PieceStyle::Default);
    // With no style of their own, the other player takes Ring against the user's Cross.
    EXPECT_EQ(symbols(online), (SymbolPair{Symbol::Ring, Symbol::Cross}));
    EXPECT_EQ(symbols(local), SymbolPair{});
    scr_update_piecetype("local", PieceStyle::Ring);
    // The second local player has the default style and so moves from Ring to Cross.
    EXPECT_EQ(symbols(local), (SymbolPair{Symbol::Ring, Symbol::Cross}));
}

}  // namespace
}  // namespace kestrow::test
