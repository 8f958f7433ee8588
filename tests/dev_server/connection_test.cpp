#include <gtest/gtest.h>

#include <functional>

#include "dev_server/channel.h"
#include "two_users.h"

namespace kestrow::test {
namespace {

using enum MessageType;

TEST(ServerChannel, ReadsTheGamesOwnStreamAByteAtATime) {
    const KeyPair keys = makeRsaKeyPair();
    BufferWriter stream;
    stream.bytes(makeConnectionPackage(keys.publicKey, std::nullopt).value());
    stream.bytes(package_frame(Bytes{11}).value()).bytes(package_frame(Bytes{33, 2}).value());

    server::Channel channel(keys.privateKey);
    std::vector<Bytes> packages;
    for (const std::uint8_t byte : stream.written()) {
        channel.receive({&byte, 1});
        while (const auto package = channel.nextPackage()) packages.push_back(*package);
    }
    EXPECT_EQ(packages, (std::vector<Bytes>{{1, 0xE8, 0x03, 0, 0}, {11}, {33, 2}}));

    const Bytes frame = channel.frame(Bytes{254});
    EXPECT_EQ(BufferReader(frame).u16(), frame.size() - 2);
    EXPECT_EQ(decryptPackage(ByteView(frame).subspan(2)), Bytes{254});
}

TEST(ServerConnection, APingComesBackWithTheTime) {
    DevServer server;
    Fields reply = server.connect().ask(package_create(ping).u64(1234));
    EXPECT_EQ(reply.u64(), 1234U);
    EXPECT_GT(reply.u64(), 1'700'000'000'000U);
}

TEST(ServerConnection, AnOldClientIsToldSoAndNotServed) {
    DevServer server;
    Peer old(server.port());
    old.open(DevServer::publicKey(), package_create(MessageType::connect).u32(APIversion - 1));
    EXPECT_EQ(old.await(connection_finished).u8(), 10);
    old.send(package_create(ping).u64(0));
    EXPECT_TRUE(old.awaitClose());
    EXPECT_FALSE(old.has(ping_reply));
}

TEST(ServerConnection, GarbageEndsOnlyItsOwnConnection) {
    DevServer server;
    Peer bystander = server.signUp("Bystander");
    const BufferWriter aPing = package_create(ping).u64(0);
    const BufferWriter hello = package_create(MessageType::connect).u32(APIversion);

    using Offence = std::pair<const char*, std::function<void(Peer&)>>;
    const Offence openings[] = {
        {"another protocol", [](Peer& peer) { peer.sendRaw(asBytes("GET /")); }},
        {"length within the greeting",
         [](Peer& peer) {
             peer.sendRaw(BufferWriter().bytes(asBytes(magicPacket)).u16(5).written());
         }},
        {"no key block",
         [](Peer& peer) {
             peer.sendRaw(BufferWriter().bytes(asBytes(magicPacket)).u16(24).u8(0).written());
         }},
        {"another key", [&](Peer& peer) { peer.open(makeRsaKeyPair().publicKey, hello); }},
        {"no first request", [&](Peer& peer) { peer.open(DevServer::publicKey(), aPing); }},
    };
    for (const auto& [name, offend] : openings) {
        Peer peer(server.port());
        offend(peer);
        EXPECT_TRUE(peer.awaitClose()) << name;
    }

    const Offence frames[] = {
        {"length 0",
         [](Peer& peer) {
             peer.sendRaw(Bytes{0, 0});
         }},
        {"no ciphertext",
         [](Peer& peer) {
             peer.sendRaw(Bytes{2, 0});
         }},
        {"a flipped bit",
         [&](Peer& peer) {
             Bytes frame = peer.frameOf(aPing);
             frame[16] ^= 1;
             peer.sendRaw(frame);
         }},
        {"empty package", [](Peer& peer) { peer.send(BufferWriter()); }},
        {"a server's type", [](Peer& peer) { peer.send(package_create(wat)); }},
        {"a second first request", [&](Peer& peer) { peer.send(hello); }},
        {"missing fields", [](Peer& peer) { peer.send(package_create(game_piece_place).u32(0)); }},
        {"endless text", [](Peer& peer) { peer.send(package_create(login).u8(0).u8('a')); }},
        {"unknown stage", [](Peer& peer) { peer.send(package_create(signup).u8(2)); }},
    };
    for (const auto& [name, offend] : frames) {
        Peer peer = server.connect();
        offend(peer);
        EXPECT_TRUE(peer.awaitClose()) << name;
    }

    server.signUp("Newcomer").invite("Bystander");
    EXPECT_FALSE(bystander.awaitRecord().empty());
}

// A request without an answer would make the client drop the connection, or stall its scheduler.
TEST(ServerConnection, EveryRequestIsAnsweredAlsoWhileSignedOut) {
    DevServer server;
    Peer nobody = server.connect();
    const Bytes zeros(80);
    for (const MessageType type :
         {login, signup, logout, ping, update_piece_type, update_password, reset_password,
          update_language, push_id, account_delete, game_board_data, game_create, accept_game,
          game_piece_place, game_remove, chat_message, chat_typing, chat_read,
          chat_messages_request}) {
        EXPECT_NO_THROW(nobody.ask(package_create(type).bytes(zeros))) << static_cast<int>(type);
    }
    for (const MessageType type : {login, signup, update_password, account_delete}) {
        Fields reply = nobody.ask(package_create(type).u8(1).bytes(zeros));
        EXPECT_EQ(reply.skip(1).u8(), 0)
            << "a proof out of the blue for " << static_cast<int>(type);
    }
    nobody.send(package_create(game_restart).bytes(zeros));
    EXPECT_EQ(nobody.await(game_info_reply).u8(), 0);
}

TEST(ServerConnection, CuttingAUserOffLeavesTheOthers) {
    DevServer server;
    Peer alice = server.signUp("Alice");
    Peer bob = server.signUp("Bob");
    server.cutConnections("Alice");
    EXPECT_TRUE(alice.awaitClose());
    EXPECT_FALSE(bob.invite("Alice").empty());
}

TEST(ServerConnection, LateAnswersKeepTheirOrder) {
    DevServer server;
    Peer alice = server.signUp("Alice");
    server.hush("Alice", server::Server::Hush::AnswersLate, std::chrono::milliseconds(200));
    for (std::uint64_t echo = 1; echo <= 3; ++echo) alice.send(package_create(ping).u64(echo));
    for (std::uint64_t echo = 1; echo <= 3; ++echo) EXPECT_EQ(alice.await(ping_reply).u64(), echo);
}

TEST(ServerConnection, AHushedConnectionFailsWhileOthersAndLaterOnesAreServed) {
    using enum server::Server::Hush;
    for (const server::Server::Hush mode : {AnswersLate, Unheard, AnswerLost}) {
        DevServer server;
        Peer alice = server.signUp("Alice");
        Peer bob = server.signUp("Bob");
        // Longer than the test runs: a late answer is one that doesn't come in it.
        server.hush("Alice", mode, std::chrono::hours(1));
        alice.send(package_create(game_create).text("Bob").s8(11));
        alice.send(package_create(ping).u64(1));
        // A frame of length 0 ends the connection once the server has read all before it.
        alice.sendRaw(Bytes{0, 0});
        ASSERT_TRUE(alice.awaitClose()) << static_cast<int>(mode);
        EXPECT_FALSE(alice.has(game_create_reply)) << static_cast<int>(mode);
        EXPECT_FALSE(alice.has(ping_reply)) << static_cast<int>(mode);
        bob.sync();
        EXPECT_EQ(bob.has(game_info_reply), mode != Unheard) << static_cast<int>(mode);

        Peer again = server.connect();
        ASSERT_EQ(again.signIn("Alice"), 1);
        EXPECT_EQ(again.ask(package_create(ping).u64(2)).u64(), 2U) << static_cast<int>(mode);
    }
}

// With no token of its own resumed, nothing closes the held connection: what it held is handled
// once the user has a new session, and whoever waits on it is answered.
TEST(ServerConnection, HeldRequestsAreHandledOnceTheUserHasANewSession) {
    for (const bool clientGone : {false, true}) {
        SCOPED_TRACE(clientGone ? "the client has gone" : "the client waits");
        DevServer server;
        std::optional<Peer> alice = server.signUp("Alice");
        Peer bob = server.signUp("Bob");
        server.hush("Alice", server::Server::Hush::RequestsHeld);
        alice->send(package_create(game_create).text("Bob").s8(11));
        if (clientGone) alice.reset();
        bob.sync();
        EXPECT_FALSE(bob.has(game_info_reply));
        EXPECT_TRUE(server.holdsRequests());

        Peer elsewhere = server.connect();
        ASSERT_EQ(elsewhere.signIn("Alice"), 1);
        EXPECT_FALSE(bob.awaitRecord().empty());
        if (!clientGone) {
            EXPECT_EQ(alice->await(game_create_reply).u8(), 1);
            EXPECT_EQ(alice->ask(package_create(ping).u64(4)).u64(), 4U);
        }
        elsewhere.sync();  // The notice may go out before the server has done with what was held.
        EXPECT_FALSE(server.holdsRequests());
    }
}

class ServerSessions : public TwoUsers {};

// The client resumes once it has given up its connection, and nothing sent on that one may count
// after the new session has begun. Other clients of the user keep their own sessions.
TEST_F(ServerSessions, ResumingClosesTheOtherConnectionsOfTheTokenAndNoOthers) {
    Peer elsewhere = server.connect();
    ASSERT_EQ(elsewhere.signIn("Alice"), 1);
    Peer again(server.port());
    ASSERT_EQ(again.resume(DevServer::publicKey(), alice.identity()).u8(), 1);
    EXPECT_TRUE(alice.awaitClose());

    const std::string match = bob.invite("Alice");
    EXPECT_EQ(again.awaitRecord(), match);
    EXPECT_EQ(elsewhere.awaitRecord(), match);
    EXPECT_EQ(elsewhere.ask(package_create(ping).u64(3)).u64(), 3U);
}

// A relay may hold what a client sent until the client has given up the connection and resumed
// on another. Handled then, it would count after the new session's own requests: a message that
// the resumed history lacked, and that the client sends again; an invitation that the client was
// told had failed, and that the user makes again.
TEST_F(ServerSessions, WhatAReplacedConnectionHeldIsNeverHandled) {
    ASSERT_EQ(alice.remove(startMatch()), 1);  // Their chat outlasts it.
    const std::string text = "Still there?";
    server.hush("Alice", server::Server::Hush::RequestsHeld);
    alice.send(packageWithID(chat_message, bob.id()).u64(1).text(text));
    alice.send(package_create(game_create).text("Bob").s8(11));
    // Ends the connection once the server has handled all before it, should it hand that on.
    alice.sendRaw(Bytes{0, 0});

    Peer again(server.port());
    ASSERT_EQ(again.resume(DevServer::publicKey(), alice.identity()).u8(), 1);
    EXPECT_TRUE(alice.awaitClose());
    EXPECT_FALSE(server.holdsRequests());
    EXPECT_FALSE(alice.has(chat_message_reply));
    EXPECT_FALSE(alice.has(game_create_reply));

    EXPECT_EQ(again.chat(bob.id(), text), 1);
    const std::string match = again.invite("Bob");
    const auto sayingIt = [&](Fields& notice) { return notice.skip(16 + 16 + 8).text() == text; };
    EXPECT_EQ(bob.takeAndCount(chat_message_sent, sayingIt), 1);
    const auto any = [](Fields&) { return true; };
    EXPECT_EQ(bob.takeAndCount(game_info_reply, any), 1);
    EXPECT_EQ(listsOf(bob).u8(), 1) << "matches between them";
}

}  // namespace
}  // namespace kestrow::test
