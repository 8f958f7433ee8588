#pragma once

// The real program against a scripted server. Packages are written out in the notation of
// `bytesOf`, so that these tests share no encoder with the program.

#include <gmock/gmock.h>

#include <string>

#include "board/game_store.h"
#include "foundation/account.h"
#include "foundation/localization.h"
#include "foundation/strings.h"
#include "online/chat/chat.h"
#include "support/scripted_server.h"

namespace kestrow::test {

inline const std::string annID = "00010203-0405-0607-0809-0A0B0C0D0E0F";
inline const std::string bobID = "B0B1B2B3-B4B5-B6B7-B8B9-BABBBCBDBEBF";
inline const std::string cleoID = "C0C1C2C3-C4C5-C6C7-C8C9-CACBCCCDCECF";
inline const std::string matchID = "10111213-1415-1617-1819-1A1B1C1D1E1F";
inline const std::string otherMatchID = "20212223-2425-2627-2829-2A2B2C2D2E2F";

/// The server's clock in these tests, in milliseconds.
inline constexpr std::int64_t serverTime = TestClock::defaultStart * 1000;

/// A little-endian number of that many bytes.
[[nodiscard]] std::string number(std::int64_t value, int size);
[[nodiscard]] std::string repeated(const std::string& notation, int times);

/// Ann, with this piece style (0 is the default), 7 wins and 3 losses.
[[nodiscard]] std::string userInfo(const std::string& language = "en-US", int style = 0);
[[nodiscard]] std::string chatMessage(const std::string& sender, std::int64_t stamp,
                                      const std::string& text);

/// A match record; by default one of Ann's against Bob, in which she is to move.
struct Record {
    std::string id = matchID;
    int slot = 1;
    std::string otherID = bobID;
    std::string otherName = "Bob";
    int state = 1;
    int turn = 1;
    int turnCount = 2;
    Cell lastMove{255, 255};
    int side = 11;
    bool unbounded = false;

    [[nodiscard]] std::string notation() const;
};

/// A board reply that holds these moves, player 1's first. A cell at -1 is a pass.
[[nodiscard]] std::string boardReply(const std::vector<Cell>& moves, int side = 11,
                                     const std::string& id = matchID);

/// Matches a list of packages that are exactly these.
[[nodiscard]] testing::Matcher<std::vector<Bytes>> packagesAre(
    const std::vector<std::string>& notations);

class OnlineTest : public testing::Test {
protected:
    explicit OnlineTest(const Machine& machine = {});

    /// Starts the program, and confirms its connection.
    void connect();
    /// Starts the program, and signs Ann in with these matches and chats.
    void signIn(const std::vector<Record>& matches = {},
                const std::vector<std::string>& chatIDs = {});
    /// Signs Ann in on the connection that is open, with the server's record of her. The server
    /// has her chats read up to that stamp.
    void resumeSession(const std::vector<Record>& matches, const std::vector<std::string>& chatIDs,
                       const std::string& user = userInfo(), std::int64_t readUpTo = 0);
    /// Signs Ann in, and opens a match whose board holds these moves.
    void play(const Record& record = {}, const std::vector<Cell>& moves = {});
    /// Opens a match from the main menu, which lists only that one.
    void openFirstRow();
    /// Lets time pass without the connection timing out.
    void idle(double seconds);

    [[nodiscard]] static Game& match(const std::string& id = matchID);

    Driver driver;
    ScriptedServer server{driver};
};

}  // namespace kestrow::test
