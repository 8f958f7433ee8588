#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace kestrow::server {

/// A game server on the loopback interface that keeps everything in memory. It shares no state with
/// the game, so both can run in one process.
class Server {
public:
    /// Told why a connection was ended. Called on the thread of `run`.
    using Reporter = std::function<void(std::string_view reason)>;

    /// Listens at once; port 0 takes any free one. Throws when the key is no RSA key or the port
    /// can't be had.
    Server(std::string privateKey, int port, Reporter report = {});
    ~Server();

    [[nodiscard]] int port() const;

    /// Serves until `stop`.
    void run();

    // Any thread may call these.
    void stop();
    /// Closes the connections on which that user is signed in, as a failing network would.
    void cutConnections(std::string userName);

private:
    struct Listener;
    std::unique_ptr<Listener> listener_;
};

}  // namespace kestrow::server
