#pragma once

// The records that the server's packages are made of, as plain values. The readers change nothing
// else, and throw `DecodeError` for a record that is cut short or impossible.

#include <optional>
#include <string>
#include <vector>

#include "board/game.h"
#include "foundation/account.h"
#include "foundation/buffer.h"
#include "online/chat/chat.h"

namespace kestrow {

/// The user's won and lost online rounds.
struct Totals {
    int wins = 0;
    int losses = 0;
};

struct UserInfo {
    std::string id;
    std::string name;
    PieceStyle style = PieceStyle::Default;
    std::string email;
    Totals totals;
    std::string language;
};

/// A match as the user sees it, without its board.
struct GameInfo {
    std::string id;
    Slot myPiece = Slot::Cross;
    std::string otherID;
    std::string otherName;
    PieceStyle otherStyle = PieceStyle::Default;
    GameState state = GameState::Invite;
    Slot turn = Slot::Cross;
    int turnCount = 0;
    int player1Wins = 0;
    int player2Wins = 0;
    double lastPlayTime = 0;        ///< Seconds.
    std::optional<Cell> lastPiece;  ///< On the board.
    int side = 0;
    bool unbounded = false;
};

struct ChatInfo {
    std::string otherUser;
    ServerStampMS readTimeStamp = 0;
};

/// What a sign-in, or a resumed session, brings.
struct SessionInfo {
    UserInfo user;
    std::vector<GameInfo> games;
    std::vector<ChatInfo> chats;
};

/// A record read to its end that holds an impossible value. A list passes over it, since the next
/// record starts where it ends.
class ImpossibleRecord : public DecodeError {
public:
    using DecodeError::DecodeError;
};

[[nodiscard]] UserInfo scr_network_read_user_info(BufferReader& package);
[[nodiscard]] GameInfo scr_network_read_game_info(BufferReader& package);
[[nodiscard]] SharedMessage scr_network_read_chat_message(BufferReader& package);
/// A count of one byte and that many match records, without those that are impossible.
[[nodiscard]] std::vector<GameInfo> readGameInfos(BufferReader& package);
[[nodiscard]] SessionInfo readSessionInfo(BufferReader& package);

[[nodiscard]] SessionToken readToken(BufferReader& package);
[[nodiscard]] Totals readTotals(BufferReader& package);
/// One of the two players.
[[nodiscard]] Slot readSlot(BufferReader& package);
[[nodiscard]] GameState readState(BufferReader& package);
[[nodiscard]] Cell readCell(BufferReader& package);
[[nodiscard]] int readBoardSide(BufferReader& package);

/// A count of one byte, and that many of what `readOne` reads.
template <class Reader>
[[nodiscard]] auto readList(BufferReader& package, Reader readOne) {
    std::vector<decltype(readOne(package))> list;
    for (int left = package.u8(); left > 0; --left) list.push_back(readOne(package));
    return list;
}

}  // namespace kestrow
