/*
 * Turns the bytes of a package into plain records. The readers share one BufferReader and take
 * their fields from it in sequence, so the order of the reads is the format itself. Larger records
 * are built from smaller ones: a session is a user, then the matches, then the chats. The
 * single-value readers reject an impossible value as soon as it is read, while a match record is
 * read to its end first, which lets the list of matches drop it and go on.
 */
#include "online/messages/records.h"

#include <algorithm>

#include "foundation/guid.h"
#include "foundation/log.h"

namespace kestrow {
namespace {

constexpr int lowestState = 0;
constexpr int highestState = 2;

// Both bounds are allowed values. The error type decides what a bad value costs: readGameInfos
// catches ImpossibleRecord and loses one match, while a plain DecodeError passes through it and
// ends the whole read.
template <class Error = DecodeError>
int within(int value, int lowest, int highest, const std::string& what) {
    if (value < lowest || value > highest) throw Error("impossible " + what);
    return value;
}

int readWithin(BufferReader& package, int lowest, int highest, const std::string& what) {
    return within(package.u8(), lowest, highest, what);
}

ChatInfo readChatInfo(BufferReader& package) {
    return {.otherUser = buffer_read_guid(package), .readTimeStamp = buffer_read_u64(package)};
}

}  // namespace

UserInfo scr_network_read_user_info(BufferReader& package) {
    UserInfo user;
    user.id = buffer_read_guid(package);
    user.name = package.text();
    user.style = static_cast<PieceStyle>(package.s8());
    package.flag();  // Means nothing to the client.
    user.email = package.text();
    user.totals = readTotals(package);
    user.language = package.text();
    return user;
}

GameInfo scr_network_read_game_info(BufferReader& package) {
    // The fields of a braced list are read in their order. The three that can be impossible are
    // checked once the whole record has been read.
    GameInfo game{.id = buffer_read_guid(package),
                  .myPiece = package.u8() == 1 ? Slot::Cross : Slot::Ring,
                  .otherID = buffer_read_guid(package),
                  .otherName = package.text(),
                  .otherStyle = static_cast<PieceStyle>(package.s8()),
                  .state = static_cast<GameState>(package.u8()),
                  .turn = static_cast<Slot>(package.u8()),
                  .turnCount = package.s32(),
                  .player1Wins = package.s32(),
                  .player2Wins = package.s32(),
                  .lastPlayTime = buffer_read_u64(package),
                  .lastPiece = readCell(package),
                  .side = package.u8(),
                  .unbounded = package.flag()};
    within<ImpossibleRecord>(static_cast<int>(game.state), lowestState, highestState, "state");
    within<ImpossibleRecord>(static_cast<int>(game.turn), 1, 2, "slot");
    within<ImpossibleRecord>(game.side, 1, largestGridSide, "board size");
    // Runs after the side is known to be in range. On a side of 15, coordinates 0 to 14 are kept
    // and 15 or more leaves the match without a last piece, which does not reject the record.
    if (game.lastPiece->x >= game.side || game.lastPiece->y >= game.side) game.lastPiece.reset();
    return game;
}

SharedMessage scr_network_read_chat_message(BufferReader& package) {
    // The id and the time stamp are read into locals because C++ does not fix the order in which
    // function arguments are evaluated. Only one read may stay inside the call below.
    std::string sender = buffer_read_guid(package);
    const ServerStampMS timestamp = buffer_read_u64(package);
    return std::make_shared<ChatMessage>(std::move(sender), timestamp, package.text(), true);
}

SessionInfo readSessionInfo(BufferReader& package) {
    SessionInfo session;
    session.user = scr_network_read_user_info(package);
    session.games = readGameInfos(package);
    session.chats = readList(package, readChatInfo);
    return session;
}

std::vector<GameInfo> readGameInfos(BufferReader& package) {
    std::vector<GameInfo> games;
    // With a count of 3 and an impossible second record, the result holds two matches. The count
    // falls for a dropped record too, so the reader still ends just behind the list.
    for (int left = package.u8(); left > 0; --left) {
        try {
            games.push_back(scr_network_read_game_info(package));
        } catch (const ImpossibleRecord& error) {
            log("Passed over a match record: ", error.what());
        }
    }
    return games;
}

SessionToken readToken(BufferReader& package) {
    SessionToken token{};
    std::ranges::copy(package.bytes(token.size()), token.begin());
    return token;
}

Totals readTotals(BufferReader& package) {
    return {.wins = package.s32(), .losses = package.s32()};
}

Slot readSlot(BufferReader& package) {
    return static_cast<Slot>(readWithin(package, 1, 2, "slot"));
}

GameState readState(BufferReader& package) {
    return static_cast<GameState>(readWithin(package, lowestState, highestState, "state"));
}

Cell readCell(BufferReader& package) {
    return {.x = package.u8(), .y = package.u8()};
}

int readBoardSide(BufferReader& package) {
    return readWithin(package, 1, largestGridSide, "board size");
}

}  // namespace kestrow
