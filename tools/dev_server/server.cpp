#include "dev_server/server.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>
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

/// What all connections share.
struct Service {
    std::string privateKey;
    Server::Reporter report;
    World world;
};

/// One client. It lives for as long as a read, a write or a late package is pending.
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

    void hush(Server::Hush mode, std::chrono::milliseconds delay) {
        hush_ = mode;
        delay_ = delay;
    }

    void read() {
        socket_.async_read_some(asio::buffer(chunk_),
                                [self = shared_from_this()](std::error_code error, size_t size) {
                                    if (error) return self->close();
                                    self->take(ByteView(self->chunk_).first(size));
                                });
    }

    /// Also drops whatever has been read and not yet handled, so nothing more of this connection is
    /// handled from here on, even if a read that has already finished is still to be taken.
    void close() {
        ended_ = true;
        channel_.forget();
        std::error_code ignored;
        socket_.close(ignored);
        timer_.cancel();
    }

private:
    enum class Stage { Opening, Serving, TooOld };

    void take(ByteView bytes) {
        if (ended_) return;
        handleAll(bytes);
        if (!ended_) read();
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
        if (stage_ == Stage::Opening) {
            const bool served = handleFirstRequest(service_.world, session_, package);
            stage_ = served ? Stage::Serving : Stage::TooOld;
        } else if (stage_ == Stage::Serving) {
            handleRequest(service_.world, session_, package);
        } else {
            drop("the client is too old");
        }
    }

    void send(ByteView package) {
        if (ended_) return;
        if (!hush_) return transmit(package);
        switch (*hush_) {
            case Server::Hush::AnswersLate: return sendLate(package);
            case Server::Hush::Unheard:
            case Server::Hush::AnswerLost: return;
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
};

}  // namespace

struct Server::Listener {
    Service service;  // Before `io`, which ends the connections that refer to it.
    asio::io_context io;
    tcp::acceptor acceptor;
    std::vector<std::weak_ptr<Connection>> connections;

    Listener(Service shared, std::uint16_t port)
        : service(std::move(shared)), acceptor(io, {asio::ip::address_v4::loopback(), port}) {}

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
    listener_ = std::make_unique<Listener>(Service{std::move(privateKey), std::move(report)},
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

void Server::hush(std::string userName, Hush mode, std::chrono::milliseconds delay) {
    asio::post(listener_->io, [this, name = std::move(userName), mode, delay] {
        listener_->forEachConnectionOf(
            name, [&](Connection& connection) { connection.hush(mode, delay); });
    });
}

}  // namespace kestrow::server
