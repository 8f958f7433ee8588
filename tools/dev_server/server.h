#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace kestrow::server {

/// A game server on the loopback interface that keeps everything in memory. It shares no state with
/// the game, so both can run in one process.
class Server {
public:
    /// How a connection fails, as seen from the client.
    enum class Hush {
        /// Every package that the server sends on it goes out that much later, in order.
        AnswersLate,
        /// Requests are read, and neither handled nor answered, as by a server that is stuck.
        /// Nothing else goes out either.
        Unheard,
        /// Requests are handled as usual, so others hear of what they change, but nothing goes
        /// back on this connection.
        AnswerLost,
        /// None of the client's requests is taken, and nothing goes out, as while a relay holds the
        /// bytes. The connection stays open, also once the client has given it up. The delay
        /// after that user's next session has begun on another connection, what was held is
        /// handled here, as though the relay had delivered it late, and the connection is served
        /// as usual from then on.
        RequestsHeld,
    };

    /// Told why a connection was ended. Called on the thread of `run`.
    using Reporter = std::function<void(std::string_view reason)>;

    /// Listens at once; port 0 takes any free one. Throws when the key is no RSA key or the port
    /// can't be had.
    Server(std::string privateKey, int port, Reporter report = {});
    ~Server();

    [[nodiscard]] int port() const;

    /// Serves until `stop`, on this thread alone, so requests are handled one at a time.
    void run();

    // Any thread may call these.
    void stop();
    /// Closes the connections on which that user is signed in, as a failing network would.
    void cutConnections(std::string userName);
    /// Makes the connections on which that user is signed in now fail thus, for everything that the
    /// server reads or sends on them after this. Later connections are served as usual. The delay
    /// is that of `Hush::AnswersLate` or `Hush::RequestsHeld`.
    void hush(std::string userName, Hush mode, std::chrono::milliseconds delay = {});
    /// Whether a connection still holds requests that it may hand on, by `Hush::RequestsHeld`.
    [[nodiscard]] bool holdsRequests() const;

private:
    struct Listener;
    std::unique_ptr<Listener> listener_;
};

}  // namespace kestrow::server
