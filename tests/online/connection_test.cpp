/*
 * Runs the client against a scripted server and checks how a connection opens, cuts its stream
 * into packages, ends and gives way to the next. Tests that need an open line begin with
 * connect(); the others start the driver and let the server accept or refuse the attempt
 * themselves. Time passes only as the driver runs frames, so deadlines are checked by waiting to
 * just before and just after them. What the client did is read from its log, the server's count of
 * attempts and the packages sent.
 */
#include "online/connection.h"

#include "foundation/build_settings.h"
#include "foundation/frame_clock.h"
#include "online/online_fixture.h"
#include "online/scheduler.h"
#include "online/senders.h"
#include "platform/files.h"

namespace kestrow::test {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

class ConnectionTest : public OnlineTest {
protected:
    /// Gives the program this text as the server's key, in a data folder of its own.
    void usePublicKey(const std::string& key) {
        ASSERT_FALSE(replaceFile(data.path() / "public_key.txt", key));
        // Every other entry of the original folder is linked in beside the new key. Names already
        // present are skipped, because create_symlink throws on an existing path and the key
        // written above must stay.
        for (const auto& entry : std::filesystem::directory_iterator(host.dataFolder)) {
            const auto link = data.path() / entry.path().filename();
            if (!fileExists(link)) std::filesystem::create_symlink(entry.path(), link);
        }
        // Switched only after the loop, which still reads the original folder.
        host.dataFolder = data.path();
    }

    // Each dispatched FE package logs this text once, so the count tells how many of them got
    // through.
    [[nodiscard]] int wats() const { return driver.desktop.logged("WAT\nWAT\nWAT\nWAT"); }

    TemporaryFolder data;
};

TEST_F(ConnectionTest, OpensWithTheGreetingANewKeyAndTheRequestThatFitsTheToken) {
    const KeyPair keys = makeRsaKeyPair();
    usePublicKey(keys.publicKey);
    std::vector<Bytes> keyBlocks;
    // Takes one connection's opening apart in wire order: 21 bytes of greeting, a u16 that counts
    // the whole package including itself, 256 bytes of RSA block, and the AES-encrypted request in
    // the rest. Each read moves the reader on, so the order matters.
    const auto firstRequest = [&] {
        const Bytes package = server.accept();
        BufferReader reader(package);
        EXPECT_EQ(asText(reader.bytes(21)), "KESTROW/1 FIVE-IN-ROW");
        EXPECT_EQ(reader.u16(), package.size());
        keyBlocks.push_back(rsaOpen(keys.privateKey, reader.bytes(256)).value());
        return aesOpen(sessionKeyFromBlock(keyBlocks.back()).value(),
                       reader.bytes(reader.remaining()));
    };

    driver.start();
    EXPECT_EQ(firstRequest(), bytesOf("01 E8030000"));
    // Set before the line drops, so that the next opening carries the token's 64 bytes.
    account.token.emplace().fill(0x7E);
    server.hangUp();
    EXPECT_EQ(firstRequest(), bytesOf("03 E8030000" + repeated("7E", 64)));
    // A session key must not be used for a second connection.
    EXPECT_NE(keyBlocks[0], keyBlocks[1]);
}

TEST_F(ConnectionTest, AnUnreadableKeyIsLoggedOnceAndLeavesTheGameOffline) {
    usePublicKey("not a key");
    driver.start();
    // Three seconds of frames would show a repeated log line or a late attempt.
    driver.wait(3);
    EXPECT_EQ(server.attempts(), 0);
    EXPECT_EQ(driver.desktop.logged("public key"), 1);
    EXPECT_TRUE(connectionStatus.displayDisconnected);
}

TEST_F(ConnectionTest, ReassemblesFramesWhereverTheStreamIsCut) {
    connect();
    const Bytes frame = ScriptedServer::frameOf(bytesOf("FE"));
    const Bytes stream = BufferWriter().bytes(frame).bytes(frame).bytes(frame).written();
    // Both ends are included, so the first or the second piece may be empty.
    for (std::size_t cut = 0; cut <= stream.size(); ++cut) {
        const int before = wats();
        server.stream(ByteView(stream).first(cut));
        // Integer division gives the whole frames in the first piece: with 31-byte frames, a cut
        // at 40 completes 40 / 31 = 1. An assertion stops at the first bad cut, since leftover
        // bytes would spoil the later ones.
        ASSERT_EQ(wats() - before, cut / frame.size());
        server.stream(ByteView(stream).subspan(cut));
        ASSERT_EQ(wats() - before, 3);
    }
}

TEST_F(ConnectionTest, ADisconnectEndsTheConnectionAtOnceAndLeavesNothingBehind) {
    connect();
    // The start of a frame that never completes. If these bytes outlived the connection, the next
    // one's first frame would be read as their continuation.
    server.stream(bytesOf("40 00 01 02 03"));
    dataRequests.requestedData = true;
    ScriptedLink& oldLink = server.link();
    server.hangUp();
    EXPECT_FALSE(isConnected());
    EXPECT_FALSE(isConfirmedConnected());
    EXPECT_FALSE(dataRequests.requestedData);
    // The next attempt has already begun, but isConnected() stays false until the server accepts
    // it.
    ASSERT_EQ(server.attempts(), 2);

    server.accept();
    // A late event of the old link must not end the connection that replaced it.
    oldLink.events.push_back({SocketEvent::Kind::Disconnected});
    server.deliver("FE");
    EXPECT_EQ(wats(), 1);
    EXPECT_TRUE(isConnected());
}

TEST_F(ConnectionTest, AForgedFrameEndsTheConnectionAndNothingAfterItIsDispatched) {
    connect();
    const Bytes good = ScriptedServer::frameOf(bytesOf("FE"));
    Bytes forged = good;
    // One flipped bit leaves the length intact, so only the check of the contents can reject the
    // frame.
    forged.back() ^= 1;
    // Sent in one piece, so the last good frame has already arrived when the forged one fails.
    server.stream(BufferWriter().bytes(good).bytes(forged).bytes(good).written());
    EXPECT_EQ(wats(), 1);
    EXPECT_FALSE(isConnected());
    EXPECT_EQ(server.attempts(), 2);
}

TEST_F(ConnectionTest, UnknownAndEmptyPackagesDisturbNothing) {
    connect();
    server.deliver("26 01");
    // A frame whose package lacks even the type byte. The FE after it shows that the stream is
    // still read correctly.
    server.deliver("");
    server.deliver("FE");
    EXPECT_EQ(driver.desktop.logged("Could not parse packet of type 38"), 1);
    EXPECT_EQ(wats(), 1);
}

TEST_F(ConnectionTest, SendsTheLongestPackageThatFitsAFrameAndNoLonger) {
    connect();
    // A whole frame may take 65535 bytes, the most a u16 holds. That leaves 65533 - 28 = 65505 for
    // the package: one byte of type and 65504 of filling.
    BufferWriter package = package_create(MessageType::ping).bytes(Bytes(65533 - 28 - 1));
    EXPECT_TRUE(package_send(package));
    EXPECT_EQ(server.link().sent.at(0).size(), 65535);
    // The writer is extended in place, so this is the same package one byte longer. It must be
    // refused whole, with nothing sent.
    EXPECT_FALSE(package_send(package.u8(0)));
    EXPECT_THAT(server.takeSent(), SizeIs(1));
}

TEST_F(ConnectionTest, QueuesNothingWhileDownAndRetriesAFailedAttempt) {
    driver.start();
    // Sent before the server has accepted: it must be dropped, not kept for the connection that
    // opens later.
    scr_network_ping();
    server.refuse();
    EXPECT_EQ(driver.desktop.logged("Failed connection"), 1);
    ASSERT_EQ(server.attempts(), 2);
    server.accept();
    EXPECT_THAT(server.takeSent(), IsEmpty());
}

TEST_F(ConnectionTest, PingsAfterTenSilentSecondsAndDropsFiveAfterAnUnansweredPing) {
    connect();
    driver.wait(8);
    EXPECT_THAT(server.takeSent(), IsEmpty());
    // Stops at the frame that sends the ping, so the clock read below is still the time the ping
    // carries.
    ASSERT_TRUE(driver.waitUntil([&] { return !server.link().sent.empty(); }, 3));
    EXPECT_THAT(server.takeSent(), packagesAre({"11" + number(driver.clock.now / 1000, 8)}));
    // 4.8 and then 0.4 seconds put the two checks on either side of the five-second limit.
    driver.wait(4.8);
    EXPECT_TRUE(isConnected());
    driver.wait(0.4);
    EXPECT_FALSE(isConnected());
    EXPECT_EQ(server.attempts(), 2);
}

/// A request whose answer never comes is lost, although other packages keep coming: the client
/// gives the connection up just over five seconds after it, and makes a new one that asks again.
TEST_F(ConnectionTest, GivesUpWhenAnAnswerIsOverdueWhateverElseArrives) {
    for (const bool resuming : {true, false}) {
        SCOPED_TRACE(resuming ? "the resumed session" : "a board");
        std::size_t firstOpening = 0;
        if (resuming) {
            driver.start();
            // Set before the server accepts, so that already this first opening asks to resume.
            account.token.emplace().fill(0x7E);
            firstOpening = server.accept().size();
        } else {
            signIn({Record{}});
            ASSERT_THAT(server.takeSent(MessageType::game_board_data), SizeIs(1));
        }
        // The server's count runs on through both passes, so only the difference counts.
        const std::size_t attempts = server.attempts();
        idle(4.5);
        EXPECT_TRUE(isConnected());
        idle(1);
        ASSERT_FALSE(isConnected());
        ASSERT_EQ(server.attempts(), attempts + 1);
        const std::size_t opening = server.accept().size();
        if (resuming) {
            // The contents are encrypted under a new key each time, but a request with the token
            // is 64 bytes longer than one without, so equal lengths show the same kind of request.
            EXPECT_EQ(opening, firstOpening) << "It asks to resume again.";
        } else {
            resumeSession({Record{}}, {});
            idle(1);
            EXPECT_THAT(server.takeSent(MessageType::game_board_data), SizeIs(1));
        }
        EXPECT_TRUE(isConnected());
        driver.quit();
    }
}

/// An answer's time runs on a clock that only moves forward, from the moment its request goes out:
/// the device's clock set back, or a frame that comes long after the one before, changes nothing.
TEST_F(ConnectionTest, TimesAnAnswerFromItsRequestWhateverTheDeviceClockDoes) {
    signIn({Record{}});
    ASSERT_THAT(server.takeSent(MessageType::game_board_data), SizeIs(1));
    driver.clock.start -= 3600;  // The player sets the device's clock back an hour.
    idle(4.5);
    EXPECT_TRUE(isConnected());
    idle(1);
    EXPECT_FALSE(isConnected()) << "The board's answer is overdue.";
    driver.quit();

    // The program stopped for ten seconds, as on a laptop asleep; the first frame after it handles
    // a move that disagrees with the board, whose request then goes out.
    play({.turn = 2});
    const std::string outOfStep =
        "90" + matchID + "01 01 02 01" + number(serverTime / 1000, 8) + number(9, 4) + "01";
    // Queued without running a frame, so that the ten-second frame below is the one that handles
    // it.
    server.link().events.push_back(
        {SocketEvent::Kind::Data, ScriptedServer::frameOf(bytesOf(outOfStep))});
    driver.frame(10);
    ASSERT_THAT(server.takeSent(MessageType::game_board_data), SizeIs(1));
    // A deadline counted from the frame before the pause would already have passed here.
    idle(4.5);
    EXPECT_TRUE(isConnected()) << "The request went out after the pause, not before it.";
    idle(1);
    EXPECT_FALSE(isConnected());
}

TEST_F(ConnectionTest, ReconnectsAfterALongSleep) {
    connect();
    driver.frame(60);
    EXPECT_EQ(driver.desktop.logged("Disconnected because "), 1);
    EXPECT_EQ(server.attempts(), 2);
}

TEST_F(ConnectionTest, AnAnsweredPingKeepsTheConnectionAndSetsTheClock) {
    connect();
    const double frameMS = Driver::frameSeconds * 1000;
    EXPECT_NEAR(frameClock.currentTimeStampMS, serverTime - 30 + frameMS, 1);

    ASSERT_TRUE(driver.waitUntil([&] { return !server.link().sent.empty(); }, 11));
    const std::int64_t sentAt = driver.clock.now / 1000;
    // Delivering the answer runs one more frame, which is left out here so that the round trip
    // comes to 400 ms.
    driver.frame(0.4 - Driver::frameSeconds);
    server.deliver("12" + number(sentAt, 8) + number(5'000'000, 8));
    EXPECT_NEAR(instance_find<oNetworkConnection>()->ping, 400, 1);
    EXPECT_NEAR(frameClock.currentTimeStamp * 1000, 5'000'000 - 200 + frameMS, 1);
    // Longer than the five seconds an unanswered ping is allowed, but short of the ten silent
    // seconds that bring the next one.
    driver.wait(8);
    EXPECT_EQ(server.attempts(), 1);
}

TEST_F(ConnectionTest, ShowsAsDisconnectedUntilTheServerConfirms) {
    driver.start();
    server.accept();
    server.deliver("02 07");
    EXPECT_EQ(driver.desktop.logged("FAILED TO CONNECT! FAILURE REASON: 7"), 1);
    EXPECT_FALSE(connectionStatus.displayDisconnected);
    // The refusal leaves the line open, and the display follows only after a delay. The later
    // confirmation arrives on this same connection.
    driver.wait(2.1);
    EXPECT_TRUE(connectionStatus.displayDisconnected);
    server.deliver("02 01" + number(serverTime, 8));
    EXPECT_FALSE(connectionStatus.displayDisconnected);
}

TEST_F(ConnectionTest, AClientThatIsTooOldSaysSoAndNeverTriesAgain) {
    for (const char* reply : {"02 0A", "04 0A"}) {
        driver.start();
        // Read after the start, which makes an attempt of its own.
        const std::size_t attempts = server.attempts();
        server.accept();
        server.deliver(reply);
        EXPECT_EQ(Driver::popupText(), localize("menu_main", "too_old_generic"));
        // A lost line otherwise leads to a new attempt, so this is where a retry would show.
        server.hangUp();
        driver.wait(1);
        EXPECT_EQ(server.attempts(), attempts);
        driver.quit();
    }
}

TEST(ServerAddress, FollowsTheDeveloperOverride) {
    EXPECT_EQ(serverAddress(""), (ServerAddress{std::string(build::serverHost), 42992}));
    EXPECT_EQ(serverAddress("box"), (ServerAddress{"box", 42992}));
    EXPECT_EQ(serverAddress("10.0.0.1:81"), (ServerAddress{"10.0.0.1", 81}));
    // A port that can't be read becomes 0 and doesn't fall back to 42992, which stands in only
    // where no colon is given.
    EXPECT_EQ(serverAddress("box:eighty"), (ServerAddress{"box", 0}));
    EXPECT_EQ(serverAddress("box:"), (ServerAddress{"box", 0}));
}

}  // namespace
}  // namespace kestrow::test
