#pragma once

#include <string>
#include <thread>

#include "dev_server/server.h"
#include "support/peer.h"
#include "support/test_host.h"

namespace kestrow::test {

/// The development server, running on a thread of this process and on a free loopback port. Wait
/// for what it does to the real program with `Driver::waitForOutside`.
///
///     DevServer server;
///     Peer bob = server.signUp("Bob");
///     Driver driver;
///     server.pointProgramAt(driver, server.signUp("Alice").identity());
///     driver.start();
class DevServer {
public:
    /// Whose clock the server stamps its messages by: the machine's, or that of the program that a
    /// test scripts, which runs ahead of it.
    enum class Clock { System, Scripted };

    explicit DevServer(Clock clock = Clock::System);
    ~DevServer();

    [[nodiscard]] int port() const { return server_.port(); }
    [[nodiscard]] static const std::string& publicKey();

    /// A scripted client that has had the answer to its first request, and isn't signed in.
    [[nodiscard]] Peer connect() const;
    /// A scripted client with a new account, whose address is the name and "@example.org".
    [[nodiscard]] Peer signUp(const std::string& name,
                              const std::string& password = Peer::usualPassword) const;

    /// Makes the real program, when it next starts, connect here. This replaces its settings file
    /// with one that holds the developer override, and gives it this server's public key.
    void pointProgramAt(const TestHost& machine) const;
    /// The same, with a stored session of that account to resume.
    void pointProgramAt(const TestHost& machine, const Identity& identity) const;

    /// Closes the user's connections, before the server reads anything that is sent after this.
    void cutConnections(const std::string& userName) { server_.cutConnections(userName); }
    /// Makes the user's connections that are open now fail thus, from before the server reads
    /// anything that is sent after this; see `server::Server::Hush`. A reconnection is served
    /// as usual.
    void hush(const std::string& userName, server::Server::Hush mode,
              std::chrono::milliseconds delay = {}) {
        server_.hush(userName, mode, delay);
    }
    /// Whether a connection still holds requests that it may hand on; see `server::Server::Hush`.
    [[nodiscard]] bool holdsRequests() const { return server_.holdsRequests(); }

private:
    /// Set before the server's thread starts, and put back after it has ended.
    struct ClockChoice {
        explicit ClockChoice(Clock clock);
        ~ClockChoice();
        ClockChoice(const ClockChoice&) = delete;
        ClockChoice& operator=(const ClockChoice&) = delete;
    };

    ClockChoice clock_;
    TemporaryFolder dataFolder_;
    server::Server server_;
    std::jthread thread_;
};

}  // namespace kestrow::test
