// Packages byte by byte, written out by hand.

#include <functional>

#include "foundation/settings.h"
#include "online/ledger.h"
#include "online/messages/records.h"
#include "online/online_fixture.h"
#include "online/senders.h"

namespace kestrow::test {
namespace {

using WireTest = OnlineTest;

// Calls each sender and compares the one package it produces with bytes written by hand. The calls
// share one connection and one account, so the settings, the push identifier and the chat with Bob
// are put in place before the table runs.
TEST_F(WireTest, EveryRequestHasItsBytes) {
    connect();
    account.signedIn = true;  // For the updates of the account, which need a session.
    settings.currentLanguage = "sv-SE";
    account.pushNotificationID = "push";
    // The read stamp has a different value in each of its low five bytes, so a wrong byte order
    // would show: it must go out as 05 04 03 02 01 00 00 00.
    chats.emplace(bobID, Chat(bobID, true, 0x0102030405));
    Digest a{};
    Digest b{};
    a.fill(0xAA);
    b.fill(0xBB);
    const std::string proofA = repeated("AA", 32);
    const std::string proofB = repeated("BB", 32);
    // The fraction is cut off, not rounded: 1000.9 goes out as 1000, or E8 03. The two characters
    // outside ASCII take two and four bytes of UTF-8.
    const ChatMessage message(annID, 1000.9, "h\u00E9 \U0001F600", false);

    // Spaces around a name or an address are sent as they are. A side of -1 travels as the byte
    // FF.
    const std::pair<std::function<void()>, std::string> requests[] = {
        {[] { scr_network_send_begin_login("Ann"); }, "05 00 416E6E00"},
        {[&] { scr_network_send_login_proof(a); }, "05 01" + proofA + "01 01 'push' 00"},
        {[] { scr_network_send_begin_signup("Ann", "a@b.c"); },
         "07 00 'Ann' 00 'a@b.c' 00 'sv-SE' 00"},
        {[&] { scr_network_send_signup_proof(a); }, "07 01" + proofA},
        {scr_network_send_logout, "0B"},
        {[] { scr_network_send_update_piece_type(PieceStyle::Cat); }, "21 03"},
        {scr_network_send_begin_update_password, "2B 00"},
        {[&] { scr_network_send_update_password_proofs(a, b); }, "2B 01" + proofA + proofB},
        {[] { scr_network_send_reset_password(" a@b.c"); }, "2D ' a@b.c' 00"},
        {scr_network_send_update_language, "2F 'sv-SE' 00"},
        {scr_network_send_push_id, "33 01 'push' 00"},
        {scr_network_send_account_delete, "3D 00"},
        {[&] { scr_network_send_account_delete_proof(b); }, "3D 01" + proofB},
        {[] { scr_network_send_game_board_data(matchID); }, "4B 101112131415161718191A1B1C1D1E1F"},
        {[] { scr_network_send_game_create("Bob ", 15); }, "81 'Bob ' 00 0F"},
        {[] {
             // While the first invitation waits for its answer, a second would not be sent.
             requestAnswered(FormRequest::Invitation);  // As the reply to the first would.
             scr_network_send_game_create("Bob", -1);
         },
         "81 'Bob' 00 FF"},
        {[] { scr_network_send_accept_game(matchID); }, "87" + matchID},
        {[] {
             // Each coordinate is one byte, x first: 3 is 03 and 68 is 44.
             scr_network_send_game_piece_place(matchID, {3, 68});
         },
         "8D" + matchID + "03 44"},
        {[] { scr_network_send_game_restart(matchID); }, "91" + matchID},
        {[] { scr_network_send_game_remove(matchID); }, "97" + matchID},
        {[&] { scr_network_send_chat_message(bobID, message); },
         "C1" + bobID + "E803000000000000 68 C3A9 20 F09F9880 00"},
        {[] { scr_network_send_chat_typing(bobID, true); }, "C5" + bobID + "01"},
        {[] { scr_network_send_chat_read(bobID); }, "C9" + bobID + "0504030201000000"},
        {[] { scr_network_send_chat_messages_request(bobID); }, "CD" + bobID + "FFFFFFFFFFFF1F00"},
    };
    for (const auto& [send, bytes] : requests) {
        // No frame runs between the call and the check, so the sender itself has to put its
        // package out, and exactly one.
        send();
        EXPECT_THAT(server.takeSent(), packagesAre({bytes}));
    }

    // The system byte is 00 on Android, where the table above had 01. Without a push identifier
    // the login proof ends in a single 00, with neither system nor text. There is no chat with
    // Cleo, so marking it read sends nothing, which is why three calls leave two packages.
    host.device.system = OperatingSystem::Android;
    scr_network_send_push_id();
    account.pushNotificationID.clear();
    scr_network_send_login_proof(a);
    scr_network_send_chat_read(cleoID);
    EXPECT_THAT(server.takeSent(), packagesAre({"33 00 'push' 00", "05 01" + proofA + "00"}));

    // A change of no kind that the protocol knows: not a removal, nor anything else.
    const std::size_t waiting = ledger.changes.size();
    // The ledger may still hold changes from the calls above, so its size is compared with the
    // earlier one and not with zero.
    sendMatchChangeAgain({.change = static_cast<MatchChange>(9), .matchID = matchID});
    EXPECT_THAT(server.takeSent(), testing::IsEmpty());
    EXPECT_EQ(ledger.changes.size(), waiting);
}

// Gives neighbouring fields different values, so that two fields read in the wrong order cannot
// pass. The numbers are little-endian: wins of 02 01 00 00 are 2 + 256 = 258, and a turn count of
// 2C 01 00 00 is 300.
TEST_F(WireTest, EveryFieldOfAResumedSessionLandsInItsPlace) {
    driver.start();
    server.accept();
    server.deliver(
        "04 01 00E40B5402000000"
        // The user: id, name, style, a flag, address, wins, losses, language.
        "000102030405060708090A0B0C0D0E0F 'Ann' 00 03 01 'a@b.c' 00 02010000 05000000 'it-IT' 00"
        // One match: id, slot, the other user's id, name and style,
        "01 101112131415161718191A1B1C1D1E1F 02 B0B1B2B3B4B5B6B7B8B9BABBBCBDBEBF 'Bob' 00 02"
        // state, turn, count, both players' wins, time, last move, size, unbounded.
        "02 01 2C010000 04000000 06000000 4042 0F00 00000000 21 22 45 01"
        // One chat: the other user, and how far it has been read.
        "01 B0B1B2B3B4B5B6B7B8B9BABBBCBDBEBF 1027000000000000");

    EXPECT_EQ(std::tie(account.userID, account.username, account.userEmail),
              std::tuple(annID, "Ann", "a@b.c"));
    EXPECT_EQ(std::tie(account.userPieceType, account.userWins, account.userLosses),
              std::tuple(PieceStyle::Cat, 258, 5));
    // The account's language, it-IT, does not replace the one in the settings.
    EXPECT_EQ(settings.currentLanguage, "en-US");

    const Game& game = match();
    // Slot 02 makes Ann the second player, so the other user in the record, Bob, becomes player 1.
    EXPECT_EQ(std::tie(game.player1, game.player1Name, game.player2, game.player2Name),
              std::tuple(bobID, "Bob", annID, "Ann"));
    EXPECT_EQ(std::tie(game.player1PieceType, game.player2PieceType, game.originalOtherPiece),
              std::tuple(Symbol::Ring, Symbol::Cat, PieceStyle::Ring));
    // Ann holds the second slot, Ring, and turn 01 belongs to Cross, so it is Bob who is to move.
    EXPECT_EQ(std::tie(game.type, game.myPiece, game.state, game.turn),
              std::tuple(GameType::Online, Slot::Ring, GameState::End, Slot::Cross));
    EXPECT_EQ(std::tie(game.turnCount, game.player1Wins, game.player2Wins, game.lastPlayTime),
              std::tuple(300, 4, 6, 1'000'000));
    EXPECT_EQ(game.lastPiece, (Cell{33, 34}));
    // The unbounded flag sets gridSize to -1, while the grid still gets the 69 cells a side (45 in
    // hex) that the record gives.
    EXPECT_EQ(game.grid, Grid(69, 69));
    EXPECT_EQ(game.gridSize, -1);
    // The record carries no moves, so the board still has to be asked for.
    EXPECT_FALSE(game.downloaded);
    EXPECT_EQ(chats.at(bobID).readTimeStamp, 10'000);
    EXPECT_FALSE(chats.at(bobID).reachedEnd);
}

// Calls the record reader directly, without starting the program. A state of 3, a turn other than
// 1 or 2, and a side of 0 or less make it throw; the side is read as signed, so FF is -1 and 80 is
// -128. A bad last move costs only that move: on a side of 11 the cells run from 0 to 10, so {10,
// 10} is kept and 11 on either axis reads as none.
TEST(Records, RefuseImpossibleMatchesAndReadALastMoveOffTheBoardAsNone) {
    const auto read = [](const Record& record) {
        const Bytes bytes = bytesOf(record.notation());
        BufferReader reader(bytes);
        return scr_network_read_game_info(reader);
    };
    for (const Record& record : {Record{.state = 3}, Record{.turn = 0}, Record{.turn = 3},
                                 Record{.side = 0}, Record{.side = -1}, Record{.side = -128}}) {
        EXPECT_THROW(read(record), DecodeError) << record.notation();
    }
    EXPECT_EQ(read({.lastMove = {10, 10}}).lastPiece, (Cell{10, 10}));
    EXPECT_FALSE(read({.lastMove = {11, 0}}).lastPiece);
    EXPECT_FALSE(read({.lastMove = {0, 11}}).lastPiece);
}

TEST_F(WireTest, NoPackageThatIsCutShortChangesAnything) {
    play({.turn = 2}, {{1, 1}});
    // An unconfirmed message with the stamp 1000, which the C2 package below would confirm. It
    // also has to be there before state runs, since that reads the chat's first message.
    scr_chat_add_message(bobID, std::make_shared<ChatMessage>(annID, 1000, "hi", false));
    // Gathers the values that the packages below would change if they were applied, read afresh at
    // each call.
    const auto state = [] {
        const Game& game = match();
        const Chat& chat = chats.at(bobID);
        return std::tuple(account.userWins, gameStore.activeGameList, game.grid, game.downloaded,
                          game.turn, game.turnCount, game.state, game.lastPlayTime, chats.size(),
                          chat.messages.size(), chat.messages[0]->confirmed, chat.readTimeStamp);
    };
    // Differs from the 7 wins in userInfo and the 9 in totals, so a package that writes either
    // would show. It is set after play, whose sign-in would overwrite it.
    account.userWins = 99;
    const auto before = state();

    const std::string time = number(77, 8);
    const std::string totals = "09000000 09000000";
    const std::string packages[] = {
        "04 01" + time + userInfo() + "01" + Record{.id = otherMatchID}.notation() + "01" + cleoID +
            time,
        "40" + bobID + "01" + matchID + "01" + bobID,
        "46 01" + Record{.side = 15}.notation(),
        boardReply({{2, 2}, {3, 3}}, 15),
        "8E" + matchID + "00" + time + "03000000 02" + totals,
        "90" + matchID + "05 05 02 02" + time + "03000000 02" + totals,
        "94" + matchID + "01 09000000" + time + totals,
        "C2 01" + bobID + number(1000, 8) + time,
        "C4" + cleoID + chatMessage(cleoID, 5, "hello"),
        "CE" + bobID + "01 01000000" + chatMessage(bobID, 5, "hello") + "01",
    };
    for (const std::string& notation : packages) {
        const Bytes package = bytesOf(notation);
        const int dropped = driver.desktop.logged("Dropped a damaged packet");
        // Starts at 1, which leaves only the type byte, and stops one short of the full length,
        // since the whole package would be applied.
        for (std::size_t size = 1; size < package.size(); ++size) {
            server.deliver(ByteView(package).first(size));
            // Stops at the first change, because every later comparison would fail as well.
            ASSERT_TRUE(state() == before) << notation << " cut to " << size;
        }
        // Each cut must be logged exactly once: the C2 package has 2 + 16 + 8 + 8 = 34 bytes, so
        // it adds 33 lines. The earlier count is subtracted because the log runs on through all
        // the packages.
        EXPECT_EQ(driver.desktop.logged("Dropped a damaged packet") - dropped, package.size() - 1);
    }
}

}  // namespace
}  // namespace kestrow::test
