/*
 * Plays matches between scripted clients and checks what the server tells each side about them.
 * Records and move notices are flattened into lists of numbers, so that one comparison covers
 * turn, count, state and wins together. The inviter has slot 1 and the invited player slot 2, who
 * moves first. The count is 1 once an invitation is accepted and goes up with each move and
 * restart. Notices wait at a `Peer` until they are taken, so helpers and tests take those they
 * don't need before awaiting the next.
 */
#include "foundation/grid_blob.h"
#include "two_users.h"

namespace kestrow::test {
namespace {

using enum MessageType;
using Numbers = std::vector<int>;

/// A record's slot, state, turn, count, both win counts, last move, side and unbounded flag.
Numbers readRecord(Fields& record) {
    // Takes the record by reference and leaves the cursor just behind it, so that calls in a row
    // read a list of records.
    Numbers numbers{record.skip(16).u8()};
    record.skip(16).text();
    // The braces matter: an initializer list is evaluated from left to right, which a function's
    // arguments are not, and each read moves the cursor.
    numbers.insert(numbers.end(),
                   {record.skip(1).u8(), record.u8(), record.s32(), record.s32(), record.s32(),
                    record.skip(8).u8(), record.u8(), record.s8(), record.u8()});
    return numbers;
}

/// The cell, slot, turn, count and state of a move's notice, then any totals.
Numbers readMove(Fields notice) {
    // Works on a copy, so the caller's cursor stays put. A plain move gives six numbers, such as
    // 10, 3, 2, 1, 2, 1: cell (10, 3), slot 2, slot 1 to move, count 2, state 1. A move that ends
    // the round adds the two win totals.
    Numbers numbers{notice.skip(16).u8(), notice.u8(),          notice.u8(),
                    notice.u8(),          notice.skip(8).s32(), notice.u8()};
    while (notice.remaining() > 0) numbers.push_back(notice.s32());
    return numbers;
}

// Gives the bare result: 1 for an invitation made, 3 for an unknown name, 4 at the limit of
// matches, 6 for inviting oneself and 0 for an unknown size.
int inviteResult(Peer& peer, const std::string& name, std::int8_t size = 11) {
    return peer.ask(package_create(game_create).text(name).s8(size)).u8();
}

class ServerMatches : public TwoUsers {
protected:
    /// Leaves Bob with four in the top row, and to move.
    void playToMatchPoint(const std::string& match) {
        // Alice's pieces go in row 5, clear of Bob's row, and also make four. Her notice of each
        // of Bob's moves is taken here, so that the next one she awaits is that of the move after
        // these.
        for (int x = 0; x < 4; ++x) {
            ASSERT_TRUE(bob.move(match, {x, 0}));
            ASSERT_TRUE(alice.move(match, {x, 5}));
            alice.await(game_piece_placed);
        }
    }

    /// The record that follows the refusal of a move, read as `readRecord` does.
    static Numbers recordAfterRefusal(Peer& mover, const std::string& match, Cell cell) {
        EXPECT_FALSE(mover.move(match, cell));
        Fields record = mover.await(game_info_reply);
        EXPECT_EQ(record.u8(), 1);
        // A copy of the cursor reads the ID, because `readRecord` expects to start in front of it.
        Fields id = record;
        EXPECT_EQ(id.guid(), match);
        return readRecord(record);
    }

    // Suits only the match's own players: for others the reply ends after the ID and has no side
    // or cells.
    static Grid boardOf(Peer& peer, const std::string& match) {
        Fields reply = peer.ask(packageWithID(game_board_data, match));
        const int side = reply.skip(16).u8();
        Grid grid(side, side);
        buffer_read_grid(reply, grid);
        return grid;
    }
};

TEST_F(ServerMatches, AnInvitationReachesTheOtherUserAndOnlyTheyCanAcceptIt) {
    // The name is matched without its spaces or case. Size -1 asks for an unbounded board, which
    // the records show as side 69 with the flag set; 255, 255 means that there is no last move.
    const std::string match = alice.invite(" bob ", -1);
    EXPECT_EQ(readRecord(bob.await(game_info_reply).skip(1)),
              (Numbers{2, 0, 2, 0, 0, 0, 255, 255, 69, 1}));
    // Bob has the turn, but a move before acceptance is refused and leaves the record as it was.
    EXPECT_EQ(recordAfterRefusal(bob, match, {0, 0}), (Numbers{2, 0, 2, 0, 0, 0, 255, 255, 69, 1}));
    EXPECT_EQ(alice.accept(match), 0);

    EXPECT_EQ(bob.accept(match), 1);
    EXPECT_EQ(readRecord(alice.await(game_info_reply).skip(1)),
              (Numbers{1, 1, 2, 1, 0, 0, 255, 255, 69, 1}));
    EXPECT_FALSE(wasSent(bob, game_info_reply));
    EXPECT_EQ(bob.accept(match), 0);
}

TEST_F(ServerMatches, AnInvitationNeedsAnotherPlayerAndAKnownSize) {
    EXPECT_EQ(inviteResult(alice, "Nobody"), 3);
    EXPECT_EQ(inviteResult(alice, "Alice"), 6);
    EXPECT_EQ(inviteResult(alice, "Bob", -2), 0);
    EXPECT_FALSE(wasSent(bob, game_info_reply));
}

// The client shows a move before the server has judged it. After a refusal it takes whose turn it
// is and the count from the record that follows, and the board that it downloads settles the piece.
TEST_F(ServerMatches, AMoveMustBeInTurnAndOnAnEmptyCellOfTheBoard) {
    const std::string match = startMatch();
    EXPECT_EQ(recordAfterRefusal(alice, match, {0, 0}),
              (Numbers{1, 1, 2, 1, 0, 0, 255, 255, 11, 0}));
    // Columns run from 0 to 10 on this board, so 11 is the first one outside it.
    EXPECT_EQ(recordAfterRefusal(bob, match, {11, 0}),
              (Numbers{2, 1, 2, 1, 0, 0, 255, 255, 11, 0}));
    EXPECT_TRUE(bob.move(match, {10, 3}));
    // It is Alice's turn now, so only the occupied cell can be the reason for this refusal.
    EXPECT_EQ(recordAfterRefusal(alice, match, {10, 3}), (Numbers{1, 1, 1, 2, 0, 0, 10, 3, 11, 0}));

    EXPECT_EQ(readMove(alice.await(game_piece_placed)), (Numbers{10, 3, 2, 1, 2, 1}));
    EXPECT_FALSE(wasSent(bob, game_piece_placed));
    Grid expected(11, 11);
    expected[{10, 3}] = Slot::Ring;
    EXPECT_EQ(boardOf(alice, match), expected);
}

TEST_F(ServerMatches, TheWinnerKeepsTheTurnAndTheLoserStartsTheNextRound) {
    const std::string match = startMatch();
    playToMatchPoint(match);
    alice.send(packageWithID(game_restart, match));
    EXPECT_EQ(alice.awaitRecord(), match) << "no restart in mid-round";

    // Bob's fifth in the row wins. The count was 1 at the start and 9 after eight moves, so this
    // move makes it 10. The reply gives Bob's total first, as 1, 0, while his record below lists
    // the wins by slot, as 0, 1.
    Fields reply = bob.ask(packageWithID(game_piece_place, match).u8(4).u8(0)).skip(16);
    EXPECT_EQ((Numbers{reply.u8(), reply.skip(8).s32(), reply.u8(), reply.s32(), reply.s32()}),
              (Numbers{0, 10, 2, 1, 0}));
    EXPECT_EQ(readMove(alice.await(game_piece_placed)), (Numbers{4, 0, 2, 2, 10, 2, 0, 1}));
    EXPECT_EQ(recordAfterRefusal(bob, match, {9, 9}), (Numbers{2, 2, 2, 10, 0, 1, 4, 0, 11, 0}));

    // The winner can't start the next round: he gets the unchanged record back, and only Alice's
    // request restarts the match.
    bob.send(packageWithID(game_restart, match));
    EXPECT_EQ(readRecord(bob.await(game_info_reply).skip(1)),
              (Numbers{2, 2, 2, 10, 0, 1, 4, 0, 11, 0}));

    alice.restart(match);
    Fields notice = bob.await(game_restarted).skip(16);
    // Slot 1 is to move, the restart itself has raised the count from 10 to 11, and the wins are
    // kept.
    EXPECT_EQ((Numbers{notice.u8(), notice.s32(), notice.skip(8).s32(), notice.s32()}),
              (Numbers{1, 11, 0, 1}));
    EXPECT_EQ(boardOf(bob, match), Grid(11, 11));
    EXPECT_EQ(readRecord(listsOf(alice).skip(1)), (Numbers{1, 1, 1, 11, 0, 1, 255, 255, 11, 0}));
}

TEST_F(ServerMatches, AFullBoardEndsTheRoundWithoutAWinAndPassesTheTurn) {
    const std::string match = startMatch();
    std::array<std::vector<Cell>, 2> cells;  // Bob's 61 and Alice's 60, with no five among them.
    // Colours the board in pairs of columns that swap on each row. Row 0 gives Bob columns 0, 1,
    // 4, 5, 8 and 9, and row 1 gives him 2, 3, 6, 7 and 10. No line in any direction has more than
    // two of a kind next to each other.
    Grid(11, 11).bounds().forEach([&](Cell at) { cells[(at.x / 2 + at.y) % 2].push_back(at); });
    for (std::size_t i = 0; i < cells[1].size(); ++i) {
        ASSERT_TRUE(bob.move(match, cells[0][i]));
        ASSERT_TRUE(alice.move(match, cells[1][i]));
        alice.await(game_piece_placed);
    }
    const Cell last = cells[0].back();
    ASSERT_TRUE(bob.move(match, last));
    // All 121 moves on top of the initial 1 make 122. The state is 2 as after a win, but both
    // totals stay 0 and the turn goes to slot 1.
    EXPECT_EQ(readMove(alice.await(game_piece_placed)),
              (Numbers{last.x, last.y, 2, 1, 122, 2, 0, 0}));
}

TEST_F(ServerMatches, RemovingTellsTheOtherPlayer) {
    const std::string match = alice.invite("Bob");
    EXPECT_EQ(bob.remove(match), 1);
    EXPECT_EQ(alice.await(game_removed).guid(), match);
    EXPECT_FALSE(wasSent(bob, game_removed));
    EXPECT_EQ(bob.accept(match), 0);
}

TEST_F(ServerMatches, OutsidersCanNeitherSeeNorTouchAMatch) {
    const std::string invitation = bob.invite("Alice");
    // Takes the record of this invitation, so that the one `startMatch` awaits for Alice is that
    // of Bob's acceptance.
    alice.awaitRecord();
    const std::string match = startMatch();
    Peer stranger = server.signUp("Eve");
    Peer signedOut = server.connect();
    for (Peer* outsider : {&stranger, &signedOut}) {
        EXPECT_EQ(outsider->accept(invitation), 0);
        EXPECT_FALSE(outsider->move(match, {0, 0}));
        EXPECT_EQ(outsider->remove(match), 0);
        // Only the ID comes back, without a side or cells.
        EXPECT_EQ(outsider->ask(packageWithID(game_board_data, match)).remaining(), 16U);
        outsider->send(packageWithID(game_restart, match));
        EXPECT_EQ(outsider->await(game_info_reply).remaining(), 1U);
    }
    // The match is still there, the cell is empty and Bob has the turn, so the outsiders changed
    // nothing.
    EXPECT_TRUE(bob.move(match, {0, 0}));
}

// A client that missed the removal would otherwise ask for that board, and no other, for ever.
TEST_F(ServerMatches, WhoeverAsksForTheBoardOfARemovedMatchIsToldThatItIsGone) {
    const std::string match = startMatch();
    ASSERT_EQ(bob.remove(match), 1);
    alice.await(game_removed);
    alice.ask(packageWithID(game_board_data, match));
    EXPECT_EQ(alice.await(game_removed).guid(), match);
}

TEST_F(ServerMatches, FiftyMatchesAreTheLimitButReceivedInvitationsDontCount) {
    const std::string received = bob.invite("Alice");
    for (int i = 0; i < 50; ++i) alice.invite("Bob");
    EXPECT_EQ(inviteResult(alice, "Bob"), 4);
    // Once accepted, the invitation would count towards Alice's 50, so accepting is refused with
    // the same 4 as inviting.
    EXPECT_EQ(alice.accept(received), 4);
    EXPECT_EQ(inviteResult(bob, "Alice"), 1);
}

TEST_F(ServerMatches, TheLongestListStillFitsAFrame) {
    std::string birds;
    // With the last character each name has 32 characters of 4 bytes, and sign-up refuses 33. A
    // record then takes at least 188 bytes, so 255 of them need about 48,000 of a frame's 65,535.
    for (int i = 0; i < 31; ++i) birds += "🐦";
    int invitations = 0;
    for (const char* last : {"🐀", "🐁", "🐂", "🐃", "🐄", "🐅"}) {
        Peer inviter = server.signUp(birds + last);
        while (inviteResult(inviter, "Bob") == 1) ++invitations;
    }
    // Five inviters reach their own limit of 50, and the sixth is stopped after 5 more, at the
    // most that the list's one-byte count can hold.
    EXPECT_EQ(invitations, 255);

    Fields lists = listsOf(bob);
    ASSERT_EQ(lists.u8(), 255);
    for (int i = 0; i < 255; ++i) readRecord(lists);
    // The chats follow the matches, one for each inviter, although Bob has accepted nothing.
    EXPECT_EQ(lists.u8(), 6);
}

}  // namespace
}  // namespace kestrow::test
