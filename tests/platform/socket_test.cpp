/*
 * Runs the system's sockets against a real listener on the loopback address, while the time that
 * `Socket` goes by comes from the scripted clock in `TestHost`. Events are fetched by polling:
 * `nextEvent` polls in real time for what the network brings, and a test moves the scripted clock
 * itself where the spacing of attempts matters.
 */
#include "platform/socket.h"

#include <gtest/gtest.h>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/write.hpp>
#include <thread>

#include "platform/crypto.h"
#include "support/test_host.h"

namespace kestrow::test {
namespace {

using asio::ip::tcp;
using Kind = SocketEvent::Kind;

class SocketTest : public testing::Test {
protected:
    /// The scripted clock stands still meanwhile, so no attempt times out.
    static SocketEvent nextEvent(Socket& socket) {
        // With a sleep of 1 ms between polls, a missing event ends the test after 30 seconds or a
        // little more instead of hanging it.
        for (int tries = 0; tries < 30'000; ++tries) {
            if (auto event = socket.poll()) return *event;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        throw std::runtime_error("no event");
    }

    [[nodiscard]] int port() const { return listener.local_endpoint().port(); }

    TestHost machine;
    std::unique_ptr<Network> network = makeSystemNetwork();
    asio::io_context context;
    // Port 0 lets the system pick a free one, which `port` then reads back. The acceptor uses
    // `context`, so it must be declared after it.
    tcp::acceptor listener{context, {asio::ip::address_v4::loopback(), 0}};
};

TEST_F(SocketTest, CarriesMoreThanTheSystemBuffersInOrderAndReportsTheEnd) {
    const auto socket = network->connect("localhost", port());
    ASSERT_EQ(nextEvent(*socket).kind, Kind::Connected);
    // The capture accepts on the test's own thread before the echo thread starts, so a refused
    // accept fails the test rather than the thread.
    const std::jthread echo([peer = listener.accept()]() mutable {
        std::array<char, 4096> chunk{};
        asio::error_code error;
        // Counts the bytes sent back. At 8,000,000, the sum of both sends, the peer closes, which
        // brings the final `Disconnected`.
        for (std::size_t left = 8'000'000; left > 0 && !error;) {
            const std::size_t size = peer.read_some(asio::buffer(chunk), error);
            left -= asio::write(peer, asio::buffer(chunk, size), error);
        }
        peer.close();
    });

    const Bytes sent = secureRandomBytes(8'000'000);
    socket->send(ByteView(sent).first(7'000'000));
    socket->send(ByteView(sent).last(1'000'000));
    Bytes received;
    SocketEvent event;
    // Any event but `Data` ends the loop, so the kind is checked afterwards.
    while ((event = nextEvent(*socket)).kind == Kind::Data) {
        received.insert(received.end(), event.data.begin(), event.data.end());
    }
    EXPECT_TRUE(received == sent);
    EXPECT_EQ(event.kind, Kind::Disconnected);
    EXPECT_FALSE(socket->poll());
}

TEST_F(SocketTest, FailsWhereNobodyListens) {
    // Read before closing, as a closed acceptor has no local endpoint to ask.
    const int closedPort = port();
    listener.close();
    EXPECT_EQ(nextEvent(*network->connect("127.0.0.1", closedPort)).kind, Kind::Failed);
}

TEST_F(SocketTest, SpacesItsAttemptsASecondApartAndFailsABadPort) {
    EXPECT_EQ(nextEvent(*network->connect("127.0.0.1", 0)).kind, Kind::Failed);
    // Cut to 16 bits, this number would be the listener's own port and the attempt would succeed.
    const auto second = network->connect("127.0.0.1", 65536 + port());
    // The clock counts microseconds: 999,000 is just short of the second since the first attempt,
    // and the next 1000 complete it.
    machine.clock.now += 999'000;
    EXPECT_FALSE(second->poll());
    machine.clock.now += 1000;
    EXPECT_EQ(second->poll().value().kind, Kind::Failed);
}

}  // namespace
}  // namespace kestrow::test
