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
    /// is that of `Hush::AnswersLate`.
    void hush(std::string userName, Hush mode, std::chrono::milliseconds delay = {});

private:
    struct Listener;
    std::unique_ptr<Listener> listener_;
};

}  // namespace kestrow::server
