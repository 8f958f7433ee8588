#include "board/screen/game_control.h"
#include "board/screen/match_flow.h"
#include "foundation/settings.h"
#include "online/connection.h"
#include "online/forms.h"
#include "online/online_fixture.h"
#include "online/senders.h"
#include "online/session.h"
#include "support/board_steps.h"
#include "support/screen_steps.h"

namespace kestrow::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const std::string boardRequest = "4B" + matchID;
/// Four in a row for each player: Ann's along the top, and Bob's below it.
const std::vector<Cell> fourEach{{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}, {2, 1}, {3, 0}, {3, 1}};

/// Bob's move. One that ends the round gives Ann 7 wins and 4 losses.
std::string bobPlays(Cell cell, int turnCount, int state = 1, int nextTurn = 1) {
    return "90" + matchID + number(cell.x, 1) + number(cell.y, 1) + "02" + number(nextTurn, 1) +
           number(4242, 8) + number(turnCount, 4) + number(state, 1) +
           (state == 2 ? "07000000 04000000" : "");
}

class MatchMessagesTest : public OnlineTest {
protected:
    [[nodiscard]] static const Grid& shown() { return boardView().cells.pieceTypeGrid; }
};

TEST_F(MatchMessagesTest, ShowsTheOpponentsMoveAndDownloadsOnlyWhenTheCountSkips) {
    play({.turn = 2});
    server.deliver(bobPlays({4, 5}, 3));
    EXPECT_EQ(shown()[(Cell{4, 5})], Slot::Ring);
    EXPECT_EQ(shown(), match().grid);
    EXPECT_EQ(std::tie(match().turn, match().turnCount, match().lastPlayTime, match().lastPiece),
              std::tuple(Slot::Cross, 3, 4242, Cell{4, 5}));
    EXPECT_EQ(driver.speaker.count(Sound::Place), 1);
    EXPECT_THAT(server.takeSent(), IsEmpty());

    server.deliver(bobPlays({4, 6}, 5));
    EXPECT_EQ(match().turnCount, 5);
    EXPECT_THAT(server.takeSent(), packagesAre({boardRequest}));
}

TEST_F(MatchMessagesTest, AMoveOffTheGridIsNotWrittenAndTheBoardIsDownloaded) {
    play({.turn = 2, .lastMove = {1, 1}}, {{1, 1}});
    const Grid before = match().grid;
    server.deliver(bobPlays({11, 200}, 3));
    EXPECT_EQ(match().grid, before);
    EXPECT_FALSE(match().lastPiece);
    EXPECT_THAT(server.takeSent(), packagesAre({boardRequest}));
}

TEST_F(MatchMessagesTest, AMoveWithAnImpossibleSlotTurnOrStateIsDropped) {
    play({.turn = 2});
    const std::string tail = number(0, 8) + "03000000";
    server.deliver("90" + matchID + "01 01 03 01" + tail + "01");
    server.deliver("90" + matchID + "01 01 02 00" + tail + "01");
    server.deliver("90" + matchID + "01 01 02 01" + tail + "03");
    EXPECT_EQ(match().grid, Grid(11, 11));
    EXPECT_EQ(match().turnCount, 2);
}

TEST_F(MatchMessagesTest, TheOpponentsWinCountsInTheOpenMatch) {
    play({.turn = 2}, fourEach);
    server.deliver(bobPlays({4, 1}, 3, 2, 2));
    EXPECT_EQ(std::tie(match().state, match().player1Wins, match().player2Wins, account.userLosses),
              std::tuple(GameState::End, 0, 1, 4));
    EXPECT_TRUE(scr_grid_is_play_again_decider(match()));
    EXPECT_THAT(boardView().cells.victoryList, testing::SizeIs(5));
}

TEST_F(MatchMessagesTest, AMatchThatIsNotOpenTakesTheMoveQuietly) {
    signIn({Record{.turn = 2}});
    server.deliver(boardReply(fourEach));
    server.deliver(bobPlays({4, 1}, 3, 2, 2));
    EXPECT_EQ(match().grid[(Cell{4, 1})], Slot::Ring);
    EXPECT_EQ(std::tie(match().state, match().player2Wins, match().lastPiece),
              std::tuple(GameState::End, 0, Cell{4, 1}));
    EXPECT_EQ(driver.speaker.count(Sound::Place), 0);
}

TEST_F(MatchMessagesTest, AFullBoardAddsNoWin) {
    play({.turn = 2, .side = 2}, {{0, 0}, {0, 1}, {1, 0}});
    server.deliver(bobPlays({1, 1}, 3, 2));
    EXPECT_EQ(std::tie(match().state, match().player1Wins, match().player2Wins),
              std::tuple(GameState::End, 0, 0));
}

TEST_F(MatchMessagesTest, TheLastMoveMarkMovesOnWithAnimationsOff) {
    play();
    settings.tweenEnabled = false;
    tapCell(driver, {2, 2});
    const GridOf<double>& marks = boardView().cells.lastPieceGrid;
    ASSERT_EQ(marks[(Cell{2, 2})], 1);
    server.deliver(bobPlays({3, 3}, 4));
    EXPECT_EQ(marks[(Cell{2, 2})], 0);
    EXPECT_EQ(marks[(Cell{3, 3})], 1);
}

TEST_F(MatchMessagesTest, AnAcceptedMoveTakesTheServersTimeStateAndTotals) {
    play({}, fourEach);
    tapCell(driver, {4, 0});
    server.deliver("8E" + matchID + "00" + number(4242, 8) + "03000000 02 08000000 03000000");
    EXPECT_THAT(server.takeSent(), packagesAre({"8D" + matchID + "04 00"}));
    EXPECT_EQ(std::tie(match().lastPlayTime, match().player1Wins, account.userWins),
              std::tuple(4242, 1, 8));

    server.deliver("8E" + matchID + "00" + number(4242, 8) + "09000000 01");
    server.deliver("8E" + otherMatchID + "00");
    EXPECT_EQ(match().turnCount, 3);
    EXPECT_THAT(server.takeSent(), packagesAre({boardRequest, "4B" + otherMatchID}));
}

/// A refused move stays in view until the board that it brings tells. One that the board lacks is
/// taken back with all that it set, and the user is told; one that it holds stands, as when it had
/// reached the server before. A record that the server sends meanwhile has the last word on the
/// turn and the count.
TEST_F(MatchMessagesTest, ARefusedMoveStandsOrIsTakenBackAsTheDownloadedBoardTells) {
    const Record open{.lastMove = {3, 1}};
    struct Case {
        const char* what;
        Cell cell;
        std::optional<Record> record;  ///< Sent by the server with its refusal.
        bool held;
        Slot turn;
        int turnCount;
    };
    const Case cases[] = {
        {"lacked", {7, 7}, std::nullopt, false, Slot::Cross, 2},
        {"lacked, although it won", {4, 0}, std::nullopt, false, Slot::Cross, 2},
        {"held", {7, 7}, std::nullopt, true, Slot::Ring, 3},
        {"held, with a record",
         {7, 7},
         Record{.turn = 2, .turnCount = 9, .lastMove = {7, 7}},
         true,
         Slot::Ring,
         9},
        {"lacked, with a record",
         {7, 7},
         Record{.turnCount = 8, .lastMove = {3, 1}},
         false,
         Slot::Cross,
         8},
    };
    const auto state = [] {
        const Game& game = match();
        return std::tuple(game.grid, shown(), game.turn, game.turnCount, game.state,
                          game.player1Wins, game.lastPiece);
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        play(open, fourEach);
        const auto before = state();
        tapCell(driver, test.cell);
        ASSERT_EQ(server.takeSent().size(), 1);
        server.deliver("8E" + matchID + "02");
        EXPECT_EQ(shown()[test.cell], Slot::Cross) << "It stays until the board tells.";
        EXPECT_THAT(server.takeSent(), packagesAre({boardRequest}));
        if (test.record) server.deliver("46 01" + test.record->notation());

        std::vector<Cell> board = fourEach;
        if (test.held) board.push_back(test.cell);
        server.deliver(boardReply(board));
        idle(0.5);
        EXPECT_EQ(shown()[test.cell], test.held ? Slot::Cross : Slot::None);
        EXPECT_EQ(std::tie(match().turn, match().turnCount), std::tuple(test.turn, test.turnCount));
        if (test.held) {
            EXPECT_EQ(Driver::popupCount(), 0);
        } else {
            EXPECT_EQ(Driver::popupText(), localize("menu_game", "move_refused"));
            if (!test.record) {
                EXPECT_TRUE(state() == before);
            }
        }
        driver.quit();
    }
}

/// A refusal takes back only the refused move: the other pieces stay in view while the board is
/// under way, whether the match's record comes before the board or after it, and the board is
/// downloaded once.
TEST_F(MatchMessagesTest, ARefusedMoveLeavesTheOtherPiecesInView) {
    const Record open{.lastMove = {3, 1}};
    for (const bool recordFirst : {true, false}) {
        SCOPED_TRACE(recordFirst ? "the record first" : "the board first");
        play(open, fourEach);
        const Grid board = match().grid;
        tapCell(driver, {7, 7});
        server.deliver("8E" + matchID + "02");
        if (recordFirst) {
            server.deliver("46 01" + open.notation());
            idle(0.5);
            EXPECT_EQ(shown()[(Cell{0, 0})], Slot::Cross);
            EXPECT_EQ(shown()[(Cell{7, 7})], Slot::Cross) << "It stays until the board tells.";
        }
        server.deliver(boardReply(fourEach));
        if (!recordFirst) server.deliver("46 01" + open.notation());
        idle(1);
        EXPECT_EQ(shown(), board);
        EXPECT_EQ(match().grid, board);
        EXPECT_TRUE(match().downloaded);
        EXPECT_THAT(server.takeSent(MessageType::game_board_data), packagesAre({boardRequest}));
        EXPECT_EQ(std::tie(match().turn, match().turnCount), std::tuple(Slot::Cross, 2));
        driver.quit();
    }
}

TEST_F(MatchMessagesTest, ADownloadShowsExactlyThatBoardAlsoAtAnotherSize) {
    play({.lastMove = {3, 1}}, fourEach);
    for (const int side : {11, 15, 3}) {
        server.deliver(boardReply({{side - 1, side - 1}}, side));
        driver.wait(0.5);
        Grid expected(side, side);
        expected[{side - 1, side - 1}] = Slot::Cross;
        EXPECT_EQ(match().grid, expected);
        EXPECT_EQ(shown(), expected);
    }
    EXPECT_FALSE(match().lastPiece);
}

TEST_F(MatchMessagesTest, ANewRecordEmptiesTheBoardAndNoMoveIsTakenUntilItsDownload) {
    play({}, fourEach);
    server.deliver("46 02" + Record{.side = 15}.notation());
    EXPECT_TRUE(match().downloaded);

    server.deliver("46 01" + Record{.lastMove = {14, 14}, .side = 15}.notation());
    EXPECT_EQ(gameScreen().activeGame.get(), &match());
    EXPECT_EQ(shown(), Grid(15, 15));
    EXPECT_EQ(match().lastPiece, (Cell{14, 14}));
    idle(1);
    tapCell(driver, {7, 7});
    EXPECT_THAT(server.takeSent(), packagesAre({boardRequest}));
}

TEST_F(MatchMessagesTest, AReconnectionKeepsTheBoardAndAsksAtOnceOnlyIfItIsBehind) {
    play({}, fourEach);
    const Grid before = match().grid;
    resumeSession({Record{}}, {});
    EXPECT_EQ(match().grid, before);
    EXPECT_FALSE(match().downloaded);
    EXPECT_EQ(driver.desktop.logged("Board out of sync"), 0);
    idle(0.5);
    ASSERT_THAT(server.takeSent(), packagesAre({boardRequest}));
    server.deliver(boardReply(fourEach));

    resumeSession({Record{.turnCount = 4}}, {});
    EXPECT_THAT(server.takeSent(), packagesAre({boardRequest}));
    EXPECT_THAT(gameStore.activeGameList, ElementsAre(matchID));
}

/// After a resume whose records are ahead of the match, the board is asked for once: a second
/// download would come after a move made meanwhile, and take its piece from view.
TEST_F(MatchMessagesTest, AMoveMadeWhileTheBoardWasAskedForStaysInView) {
    play();
    resumeSession({Record{.turnCount = 4}}, {});
    idle(1);
    const std::vector<Bytes> requests = server.takeSent(MessageType::game_board_data);
    EXPECT_THAT(requests, packagesAre({boardRequest}));
    const std::vector<Cell> bobsTwo{{0, 0}, {0, 1}, {1, 1}};
    server.deliver(boardReply(bobsTwo));
    tapCell(driver, {5, 5});
    ASSERT_THAT(server.takeSent(), packagesAre({"8D" + matchID + "05 05"}));
    for (std::size_t more = 1; more < requests.size(); ++more) server.deliver(boardReply(bobsTwo));
    idle(0.5);
    EXPECT_EQ(shown()[(Cell{5, 5})], Slot::Cross);
    EXPECT_EQ(match().grid[(Cell{5, 5})], Slot::Cross);
}

TEST_F(MatchMessagesTest, TheOpponentsRestartClearsTheBoard) {
    play({.state = 2, .lastMove = {3, 1}}, fourEach);
    server.deliver("94" + matchID + "02 0B000000" + number(4242, 8) + "01000000 05000000");
    const Game& game = match();
    EXPECT_EQ(std::tie(game.state, game.turn, game.turnCount, game.player1Wins, game.player2Wins),
              std::tuple(GameState::Play, Slot::Ring, 11, 1, 5));
    EXPECT_FALSE(game.lastPiece);
    idle(4);
    EXPECT_EQ(game.grid, Grid(11, 11));
    EXPECT_EQ(shown(), game.grid);
}

TEST_F(MatchMessagesTest, TheReplyToARestartCorrectsTheCounts) {
    play({.state = 2, .turn = 2}, fourEach);
    driver.tapTag("again");
    server.deliver("92" + matchID + "01 0B000000" + number(4242, 8) + "02000000 05000000");
    EXPECT_THAT(server.takeSent(), packagesAre({"91" + matchID}));
    const Game& game = match();
    EXPECT_EQ(std::tie(game.turnCount, game.lastPlayTime, game.player1Wins, game.player2Wins),
              std::tuple(11, 4242, 2, 5));
}

/// The server answers a restart that it can't take with the match's record, which ends the wait
/// as its reply would: the connection stays, and the ended round comes back.
TEST_F(MatchMessagesTest, TheRecordThatAnswersARestartEndsItsWait) {
    const Record ended{.state = 2, .turn = 2, .turnCount = 9};
    play(ended, fourEach);
    const Grid board = match().grid;
    driver.tapTag("again");
    ASSERT_THAT(server.takeSent(), packagesAre({"91" + matchID}));
    server.deliver("46 01" + ended.notation());
    idle(1);
    ASSERT_THAT(server.takeSent(MessageType::game_board_data), packagesAre({boardRequest}));
    server.deliver(boardReply(fourEach));
    idle(6);
    EXPECT_TRUE(isConnected());
    EXPECT_EQ(server.attempts(), 1);
    EXPECT_EQ(std::tie(match().state, match().turnCount), std::tuple(GameState::End, 9));
    EXPECT_EQ(shown(), board);
}

TEST_F(MatchMessagesTest, ALateReplyToARestartLeavesTheMoveMadeSince) {
    play({.state = 2, .turn = 2, .turnCount = 10}, fourEach);
    driver.tapTag("again");
    waitOutDoubleClick(driver);
    tapCell(driver, {5, 5});
    server.deliver("92" + matchID + "01 0B000000" + number(4242, 8) + "02000000 05000000");
    const Game& game = match();
    EXPECT_EQ(std::tie(game.turn, game.turnCount, game.player2Wins), std::tuple(Slot::Ring, 12, 5));
}

/// A board that left the server before the user's move reached it keeps the move in view while it
/// waits for its answer. One that has its cell taken can't, and is downloaded again once the answer
/// says that the move stands.
TEST_F(MatchMessagesTest, ABoardThatCrossedTheUsersMoveKeepsItInViewOrIsDownloadedAgain) {
    for (const bool cellTaken : {false, true}) {
        SCOPED_TRACE(cellTaken ? "the cell taken on that board" : "the cell free on it");
        play();
        tapCell(driver, {5, 5});
        ASSERT_THAT(server.takeSent(), packagesAre({"8D" + matchID + "05 05"}));
        server.deliver(boardReply(cellTaken ? std::vector<Cell>{{0, 0}, {5, 5}}
                                            : std::vector<Cell>{{0, 0}, {1, 1}}));
        const Slot atTheMove = cellTaken ? Slot::Ring : Slot::Cross;
        EXPECT_EQ(match().grid[(Cell{5, 5})], atTheMove);
        EXPECT_EQ(shown()[(Cell{5, 5})], atTheMove);
        server.deliver("8E" + matchID + "00" + number(4242, 8) + "03000000 01");
        EXPECT_THAT(server.takeSent(), cellTaken ? packagesAre({boardRequest}) : packagesAre({}));
        driver.quit();
    }
}

/// A board that left the server before the user's new round reached it holds the round that has
/// ended: the new round stays as the user began it, and needs no download once it is answered.
TEST_F(MatchMessagesTest, ABoardThatCrossedTheUsersRestartLeavesTheNewRoundInView) {
    play({.state = 2, .turn = 2, .turnCount = 10}, fourEach);
    driver.tapTag("again");
    server.deliver(boardReply(fourEach));
    EXPECT_EQ(match().grid, Grid(11, 11));
    idle(1.5);  // The board's clearing plays out.
    EXPECT_EQ(shown(), Grid(11, 11));
    server.deliver("92" + matchID + "01 0B000000" + number(4242, 8) + "02000000 05000000");
    idle(1);
    EXPECT_THAT(server.takeSent(), packagesAre({"91" + matchID}));
    EXPECT_EQ(shown(), Grid(11, 11));
}

/// A notice that the match has passed, as a server may repeat what the resumed records hold,
/// changes nothing that the match shows; at most it asks for the board.
TEST_F(MatchMessagesTest, ANoticeThatTheMatchHasPassedChangesNothing) {
    struct Case {
        const char* what;
        Record record;
        std::vector<Cell> board;
        std::function<void()> act;  ///< What Ann does after the records.
        std::string notice;
    };
    const auto moveAnswered = [this](int turnCount) {
        tapCell(driver, {5, 5});
        server.deliver("8E" + matchID + "00" + number(4242, 8) + number(turnCount, 4) + "01");
    };
    const Case cases[] = {
        {"a move behind the count",
         Record{.turnCount = 3, .lastMove = {4, 5}},
         {{0, 0}, {4, 5}},
         [&] { moveAnswered(4); },
         bobPlays({4, 5}, 3)},
        {"a restart that the records hold",
         Record{.turnCount = 10},
         {},
         [&] { moveAnswered(11); },
         "94" + matchID + "01 0A000000" + number(4242, 8) + "01000000 05000000"},
        {"an invitation's record after the acceptance",
         Record{.slot = 2, .state = 0},
         {},
         [this] {
             driver.tapTag("accept_game");
             idle(1);
             server.deliver("88" + matchID + "01");
         },
         "46 01" + Record{.slot = 2, .state = 0}.notation()},
    };
    const auto state = [] {
        const Game& game = match();
        return std::tuple(game.grid, shown(), game.turn, game.turnCount, game.state,
                          boardView().enabled);
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        play(test.record, test.board);
        test.act();
        idle(1);
        const auto before = state();
        server.takeSent();
        server.deliver(test.notice);
        idle(1);
        EXPECT_TRUE(state() == before);
        for (const Bytes& sent : server.takeSent()) {
            EXPECT_EQ(hexText(sent), hexText(bytesOf(boardRequest)));
        }
        driver.quit();
    }
}

/// A move or a new round that could not be sent would be undone by the records that confirm the
/// next connection, so neither is made ahead of them.
TEST_F(MatchMessagesTest, NothingIsPlayedAheadOfTheRecordsThatWouldUndoIt) {
    play();
    const std::string noConnection = localize("menu_main", "no_connection");
    server.hangUp();
    server.accept();
    tapCell(driver, {5, 5});
    EXPECT_EQ(std::tie(match().turn, match().turnCount), std::tuple(Slot::Cross, 2));
    EXPECT_EQ((shown()[{5, 5}]), Slot::None);
    EXPECT_EQ(driver.speaker.count(Sound::Place), 0);
    EXPECT_EQ(Driver::popupText(), noConnection);
    idle(0.5);
    driver.tapTag("ok");
    idle(0.5);

    resumeSession({Record{}}, {});
    server.deliver(boardReply({}));
    idle(0.5);
    server.takeSent();
    tapCell(driver, {5, 5});
    EXPECT_THAT(server.takeSent(), packagesAre({"8D" + matchID + "05 05"}));

    // The same for the next round, once the round has ended.
    server.deliver("8E" + matchID + "00" + number(4242, 8) + "03000000 02 07000000 03000000");
    match().turn = Slot::Ring;
    idle(4);
    server.hangUp();
    server.accept();
    driver.tapTag("again");
    EXPECT_EQ(match().state, GameState::End);
    EXPECT_FALSE(boardView().resetting);
    EXPECT_EQ(Driver::popupText(), noConnection);
    // Nothing went out, but the restart's sender holds back by itself until the records are in.
    // What shows that nothing was played ahead of them is that they find the round as the server
    // has it: a round that had moved on would count one turn more, and its board would be
    // downloaded again.
    EXPECT_THAT(server.takeSent(), IsEmpty());
    resumeSession({Record{.state = 2, .turn = 2, .turnCount = 3}}, {});
    EXPECT_THAT(server.takeSent(), IsEmpty());

    idle(0.5);
    driver.tapTag("ok");
    idle(0.5);
    driver.tapTag("again");
    EXPECT_THAT(server.takeSent(MessageType::game_restart), packagesAre({"91" + matchID}));
}

/// Whether the program has connected again, unconfirmed, since the server hung up.
class RemovalOutOfReachTest : public OnlineTest, public testing::WithParamInterface<bool> {
protected:
    /// Through the game screen's list and its confirmation.
    void removeOpenMatch() {
        for (const char* tag : {"more", "remove_game", "confirm"}) {
            driver.tapTag(tag);
            driver.wait(0.5);
        }
    }
};
INSTANTIATE_TEST_SUITE_P(DownAndUnconfirmed, RemovalOutOfReachTest, testing::Bool(),
                         [](const auto& again) { return again.param ? "Unconfirmed" : "Down"; });

/// A removal sent ahead of the records would stand on the server alone, and one that is never sent
/// comes back with them; so the match stays until the server can hear of its removal.
TEST_P(RemovalOutOfReachTest, KeepsTheMatchUntilTheServerCanHearOfIt) {
    play();
    tapCell(driver, {5, 5});
    server.hangUp();
    if (GetParam()) server.accept();
    server.takeSent();
    removeOpenMatch();
    EXPECT_EQ(Driver::popupText(), localize("menu_main", "no_connection"));
    EXPECT_THAT(server.takeSent(), IsEmpty());
    ASSERT_TRUE(gameStore.find(matchID));
    EXPECT_TRUE(isCurrentGame(match()) && boardView().enabled);
    EXPECT_EQ((boardView().cells.pieceTypeGrid[{5, 5}]), Slot::Cross);
    driver.tapTag("ok");
    driver.wait(0.5);

    if (!GetParam()) server.accept();
    resumeSession({Record{.turn = 2, .turnCount = 3}}, {});
    removeOpenMatch();
    EXPECT_THAT(server.takeSent(MessageType::game_remove), packagesAre({"97" + matchID}));
    EXPECT_FALSE(gameStore.find(matchID));
}

/// An answer to an invitation, by the invitation's slot: 2 for one that the user received, 1 for
/// one that she sent.
struct Answer {
    int slot;
    const char* tag;
};
class EarlyAnswerTest : public OnlineTest, public testing::WithParamInterface<Answer> {};
INSTANTIATE_TEST_SUITE_P(EachAnswer, EarlyAnswerTest,
                         testing::Values(Answer{2, "accept_game"}, Answer{2, "decline_game"},
                                         Answer{1, "remove_game"}),
                         [](const auto& answer) { return std::string(answer.param.tag); });

TEST_P(EarlyAnswerTest, AnInvitationIsNotAnsweredAheadOfTheRecords) {
    signIn({Record{.slot = GetParam().slot, .state = 0}});
    openFirstRow();
    server.hangUp();
    server.accept();
    driver.tapTag(GetParam().tag);
    EXPECT_EQ(Driver::popupText(), localize("menu_main", "no_connection"));
    EXPECT_THAT(server.takeSent(), IsEmpty());
    ASSERT_TRUE(gameStore.find(matchID));
    EXPECT_EQ(match().state, GameState::Invite);
    EXPECT_FALSE(boardView().enabled);
}

/// What waited for an answer went with the user who signed out: the match would be nobody's.
TEST_F(MatchMessagesTest, AnInvitationAnsweredAfterTheServerSignedTheUserOutIsDropped) {
    signIn();
    choose(driver, "newGame");
    scr_network_send_game_create("Bob", 11);
    server.deliver("0C 01");
    ASSERT_FALSE(account.signedIn);
    server.deliver("82 01" + Record{.state = 0}.notation());
    idle(1);
    EXPECT_THAT(gameStore.activeGameList, IsEmpty());
}

// The server sent these before it heard of the sign-out.
TEST_F(MatchMessagesTest, NoticesThatArriveAfterSigningOutLeaveNothingBehind) {
    signIn();
    scr_logout();
    server.deliver("46 01" + Record{}.notation());
    server.deliver("C4" + bobID + chatMessage(bobID, serverTime, "for Ann only"));
    EXPECT_THAT(gameStore.all(), IsEmpty());
    EXPECT_THAT(chats, IsEmpty());
}

TEST_F(MatchMessagesTest, AScreenThatIsOpenOverARemovedMatchStaysInFront) {
    play();
    choose(driver, "nav");
    choose(driver, "settings");
    const oMenuControl* settingsMenu = input_stack_top();
    server.deliver("9A" + matchID);
    EXPECT_EQ(input_stack_top(), settingsMenu);

    choose(driver, "back");
    choose(driver, "back");
    EXPECT_TRUE(canPress("newGame"));
}

/// The refusal comes that many seconds after the press: while the row is still turning into the
/// game screen, or when the main menu is gone.
class RefusedAcceptanceTest : public OnlineTest, public testing::WithParamInterface<double> {};
INSTANTIATE_TEST_SUITE_P(EarlyAndLate, RefusedAcceptanceTest, testing::Values(0.25, 1.5));

TEST_P(RefusedAcceptanceTest, ReturnsToOneMainMenuUnderThePopup) {
    signIn({Record{.slot = 2, .state = 0}});
    openFirstRow();
    driver.tapTag("accept_game");
    idle(GetParam());
    ASSERT_TRUE(boardView().enabled);

    server.deliver("88" + matchID + "04");
    idle(1);
    EXPECT_EQ(match().state, GameState::Invite);
    EXPECT_FALSE(boardView().enabled);
    EXPECT_EQ(Driver::popupText(), localize("menu_main", "too_many_games_smol"));
    const auto isMainMenu = [](const auto& object) {
        return dynamic_cast<SignInOffer*>(object.get()) != nullptr;
    };
    EXPECT_EQ(std::ranges::count_if(engine.objects(), isMainMenu), 1);
}

TEST_F(MatchMessagesTest, AnAcceptanceRefusedAfterLeavingTheMatchCanBeAnsweredAgain) {
    signIn({Record{.slot = 2, .state = 0}});
    server.deliver(boardReply({}));
    openFirstRow();
    driver.tapTag("accept_game");
    idle(1.5);
    driver.tapTag("back");
    idle(1);

    server.deliver("88" + matchID + "04");
    idle(1);
    driver.tapTag("ok");
    idle(1);
    openFirstRow();
    driver.tapTag("decline_game");
    EXPECT_FALSE(gameStore.find(matchID));
}

TEST_F(MatchMessagesTest, ARefusedAcceptanceOfAnotherMatchOnlyShowsItsPopup) {
    play();
    scr_network_send_accept_game(otherMatchID);
    server.deliver("88" + otherMatchID + "02");
    EXPECT_EQ(Driver::popupText(), localize("menu_main", "accept_issue"));
    EXPECT_TRUE(boardView().enabled);
}

TEST_F(MatchMessagesTest, RemovalsCloseTheMatch) {
    play();
    server.deliver("98" + matchID + "02");
    server.deliver("9A" + otherMatchID);
    EXPECT_TRUE(boardView().enabled);
    server.deliver("9A" + matchID);
    server.deliver("98" + matchID + "01");
    EXPECT_THAT(gameStore.activeGameList, IsEmpty());
    EXPECT_FALSE(boardView().enabled);
}

TEST_F(MatchMessagesTest, TheOpponentsNewStyleOutlastsAChangeOfTheUsersOwn) {
    signIn({Record{}});
    server.deliver("24" + bobID + "03");
    EXPECT_EQ(match().player2PieceType, Symbol::Cat);
    scr_update_piecetype(annID, PieceStyle::Ring);
    EXPECT_EQ(match().player1PieceType, Symbol::Ring);
    EXPECT_EQ(match().player2PieceType, Symbol::Cat);
}

}  // namespace
}  // namespace kestrow::test
