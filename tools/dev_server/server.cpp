#include "dev_server/server.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>
#include <atomic>
#include <deque>
#include <optional>
#include <stdexcept>

#include "dev_server/channel.h"
#include "dev_server/dispatch.h"

namespace kestrow::server {
namespace {

using asio::ip::tcp;
using Clock = asio::steady_timer::clock_type;

constexpr std::size_t readSize = 4096;
/// A client that leaves this much unread is dropped.
constexpr std::size_t maxBacklog = std::size_t{4} << 20;

class Connection;

/// What all connections share.
struct Service {
    std::string privateKey;
    Server::Reporter report;
    World world;
    /// Those hushed with `Server::Hush::RequestsHeld`, kept also once their clients have gone,
    /// until they hand on what they hold or close. Some may have done so already.
    std::vector<std::shared_ptr<Connection>> holding;
    /// How many of them still hold requests; any thread may read it.
    std::atomic<int> holdingCount = 0;
};

/// One client. It lives for as long as a read, a write or a late package is pending, or it holds
/// requests.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(tcp::socket socket, Service& service)
        : socket_(std::move(socket)), service_(service), channel_(service.privateKey) {
        std::error_code ignored;
        socket_.set_option(tcp::no_delay(true), ignored);
        session_.send = [this](ByteView package) { send(package); };
        session_.end = [this] { close(); };
        service_.world.sessions.insert(&session_);
    }
    ~Connection() { service_.world.sessions.erase(&session_); }

    [[nodiscard]] const Session& session() const { return session_; }

    /// A connection that holds requests goes on doing so until it hands them on.
    void hush(Server::Hush mode, std::chrono::milliseconds delay) {
        if (ended_ || holds()) return;
        hush_ = mode;
        delay_ = delay;
        if (mode != Server::Hush::RequestsHeld) return;
        service_.holding.push_back(shared_from_this());
        ++service_.holdingCount;
    }

    void read() {
        socket_.async_read_some(asio::buffer(chunk_),
                                [self = shared_from_this()](std::error_code error, size_t size) {
                                    if (error) return self->readEnded();
                                    self->take(ByteView(self->chunk_).first(size));
                                });
    }

    /// Nothing more of this connection is handled from here on: not what it holds, nor what is left
    /// in the channel, nor what a read that has already finished brings. Every package is taken in
    /// `handleAll`, which stops once `ended_` is set, as `take` and `handOn` do before it.
    void close() {
        if (holds()) --service_.holdingCount;
        ended_ = true;
        std::error_code ignored;
        socket_.close(ignored);
        timer_.cancel();
        handOnTimer_.cancel();
    }

    /// Another connection has begun a session. One of the same user's is the client come back, and
    /// is when a relay that held the bytes of the old connection may deliver them.
    void beganSession() {
        std::erase_if(service_.holding, [](const auto& held) { return !held->holds(); });
        for (const auto& held : service_.holding) {
            if (held.get() != this && held->session_.user == session_.user) held->handOnLater();
        }
    }

private:
    enum class Stage { Opening, Serving, TooOld };

    [[nodiscard]] bool holds() const { return !ended_ && hush_ == Server::Hush::RequestsHeld; }

    void take(ByteView bytes) {
        if (ended_) return;
        if (holds()) {
            held_.insert(held_.end(), bytes.begin(), bytes.end());
        } else {
            handleAll(bytes);
        }
        if (!ended_) read();
    }

    /// A client that has given up a connection that holds requests is not told so, as the relay
    /// that holds them would keep its own end open.
    void readEnded() {
        if (!holds()) return close();
        clientGone_ = true;
    }

    void handleAll(ByteView bytes) {
        try {
            channel_.receive(bytes);
            while (!ended_) {
                const std::optional<Bytes> package = channel_.nextPackage();
                if (!package) return;
                if (hush_ != Server::Hush::Unheard) handle(*package);
            }
        } catch (const DecodeError& error) {
            drop(error.what());
        }
    }

    void handle(ByteView package) {
        const std::optional<Id> before = session_.user;
        if (stage_ == Stage::Opening) {
            const bool served = handleFirstRequest(service_.world, session_, package);
            stage_ = served ? Stage::Serving : Stage::TooOld;
        } else if (stage_ == Stage::Serving) {
            handleRequest(service_.world, session_, package);
        } else {
            drop("the client is too old");
        }
        if (session_.user && session_.user != before) beganSession();
    }

    void handOnLater() {
        if (handingOn_) return;
        handingOn_ = true;
        handOnTimer_.expires_after(delay_);
        handOnTimer_.async_wait([self = shared_from_this()](std::error_code error) {
            if (!error) self->handOn();
        });
    }

    /// Handles what was held, and serves the connection as usual from then on.
    void handOn() {
        if (!holds()) return;
        hush_.reset();
        const Bytes held = std::exchange(held_, {});
        handleAll(held);
        if (clientGone_) close();
        // Only now, so that whoever waits for this finds all of it handled.
        --service_.holdingCount;
    }

    void send(ByteView package) {
        if (ended_) return;
        if (!hush_) return transmit(package);
        switch (*hush_) {
            case Server::Hush::AnswersLate: return sendLate(package);
            case Server::Hush::Unheard:
            case Server::Hush::AnswerLost:
            case Server::Hush::RequestsHeld: return;
        }
    }

    void sendLate(ByteView package) {
        late_.push_back({Clock::now() + delay_, Bytes(package.begin(), package.end())});
        if (late_.size() == 1) awaitLate();
    }

    void awaitLate() {
        timer_.expires_at(late_.front().due);
        timer_.async_wait([self = shared_from_this()](std::error_code error) {
            if (!error) self->sendDue();
        });
    }

    /// In the order in which they were sent, so a package waits for those before it too.
    void sendDue() {
        while (!late_.empty() && late_.front().due <= Clock::now()) {
            const Bytes package = std::move(late_.front().package);
            late_.pop_front();
            transmit(package);
        }
        if (!late_.empty() && !ended_) awaitLate();
    }

    void transmit(ByteView package) {
        if (ended_) return;
        if (waiting_.size() > maxBacklog) return drop("the client doesn't read");
        const Bytes frame = channel_.frame(package);
        waiting_.insert(waiting_.end(), frame.begin(), frame.end());
        if (writing_.empty()) write();
    }

    void write() {
        if (writing_.empty()) std::swap(writing_, waiting_);
        if (writing_.empty()) return;
        socket_.async_write_some(asio::buffer(writing_),
                                 [self = shared_from_this()](std::error_code error, size_t size) {
                                     if (error) return self->close();
                                     self->written(static_cast<std::ptrdiff_t>(size));
                                 });
    }

    void written(std::ptrdiff_t size) {
        writing_.erase(writing_.begin(), writing_.begin() + size);
        write();
    }

    void drop(std::string_view reason) {
        if (service_.report) service_.report(reason);
        close();
    }

    tcp::socket socket_;
    Service& service_;
    Channel channel_;
    Session session_;
    Stage stage_ = Stage::Opening;
    std::array<std::uint8_t, readSize> chunk_{};
    Bytes writing_;  ///< With the socket, and not to be touched until it is done.
    Bytes waiting_;

    struct LatePackage {
        Clock::time_point due;
        Bytes package;
    };
    bool ended_ = false;
    std::optional<Server::Hush> hush_;
    std::chrono::milliseconds delay_{};
    asio::steady_timer timer_{socket_.get_executor()};
    std::deque<LatePackage> late_;
    Bytes held_;  ///< What the client has sent while requests are held, unread by the channel.
    asio::steady_timer handOnTimer_{socket_.get_executor()};
    bool clientGone_ = false;
    bool handingOn_ = false;
};

}  // namespace

struct Server::Listener {
    Service service;  // Before `io`, which ends the connections that refer to it.
    asio::io_context io;
    tcp::acceptor acceptor;
    std::vector<std::weak_ptr<Connection>> connections;

    Listener(std::string privateKey, Server::Reporter report, std::uint16_t port)
        : service{std::move(privateKey), std::move(report)},
          acceptor(io, {asio::ip::address_v4::loopback(), port}) {}
    // The connections that are kept for what they hold need `io` to end.
    ~Listener() { service.holding.clear(); }
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    void accept() {
        acceptor.async_accept([this](std::error_code error, tcp::socket socket) {
            if (!error) {
                const auto connection = std::make_shared<Connection>(std::move(socket), service);
                std::erase_if(connections, [](const auto& old) { return old.expired(); });
                connections.push_back(connection);
                connection->read();
            }
            accept();
        });
    }

    void forEachConnectionOf(const std::string& userName,
                             const std::function<void(Connection&)>& action) {
        const User* user = service.world.userNamed(userName);
        if (user == nullptr) return;
        for (const auto& entry : connections) {
            const auto connection = entry.lock();
            if (connection && connection->session().user == user->id) action(*connection);
        }
    }
};

Server::Server(std::string privateKey, int port, Reporter report) {
    if (!rsaBlockSize(privateKey)) throw std::invalid_argument("the key is no usable RSA key");
    listener_ = std::make_unique<Listener>(std::move(privateKey), std::move(report),
                                           static_cast<std::uint16_t>(port));
    listener_->accept();
}

Server::~Server() = default;

int Server::port() const {
    return listener_->acceptor.local_endpoint().port();
}

void Server::run() {
    listener_->io.run();
}

void Server::stop() {
    listener_->io.stop();
}

void Server::cutConnections(std::string userName) {
    asio::post(listener_->io, [this, name = std::move(userName)] {
        listener_->forEachConnectionOf(name, [](Connection& connection) { connection.close(); });
    });
}

bool Server::holdsRequests() const {
    return listener_->service.holdingCount > 0;
}

void Server::hush(std::string userName, Hush mode, std::chrono::milliseconds delay) {
    asio::post(listener_->io, [this, name = std::move(userName), mode, delay] {
        listener_->forEachConnectionOf(
            name, [&](Connection& connection) { connection.hush(mode, delay); });
    });
}

}  // namespace kestrow::server
