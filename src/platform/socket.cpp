/*
 * Makes TCP connections that are driven by polling. A socket waits for its start time, looks the
 * name up on a separate thread, connects, and then trades bytes; each poll() moves it on as far as
 * it can without blocking and returns at most one event. The lookup thread hands its result over
 * through a future, and the rest of the state is used without locks, so poll() and send() belong
 * on one thread. The network spaces the start times of its attempts.
 */
#include "platform/socket.h"

#include <algorithm>
#include <array>
#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <chrono>
#include <future>
#include <limits>
#include <thread>
#include <vector>

#include "platform/host.h"

namespace kestrow {
namespace {

using asio::ip::tcp;
using Endpoints = std::vector<tcp::endpoint>;
using Kind = SocketEvent::Kind;

// Milliseconds.
constexpr std::int64_t attemptSpacing = 1000;
// Counted from the attempt's start time, so it covers the lookup as well as the connecting.
constexpr std::int64_t connectTimeOut = 5000;

constexpr std::size_t readSize = 16384;

/// Empty when the name is unknown. May take many seconds.
Endpoints resolve(const std::string& hostName, int port) {
    asio::io_context context;
    asio::error_code error;
    Endpoints endpoints;
    const auto entries = tcp::resolver(context).resolve(hostName, std::to_string(port),
                                                        tcp::resolver::numeric_service, error);
    for (const auto& entry : entries) endpoints.push_back(entry.endpoint());
    return endpoints;
}

/// A lookup can't be cancelled, and Asio's own background lookup is waited for when its context
/// ends. So each gets a thread that nobody waits for.
std::future<Endpoints> startLookup(const std::string& hostName, int port) {
    // The name is copied because the thread may outlive the socket. Unlike the future of
    // std::async, this one doesn't wait when destroyed.
    std::packaged_task lookup([hostName, port] { return resolve(hostName, port); });
    std::future<Endpoints> result = lookup.get_future();
    std::thread(std::move(lookup)).detach();
    return result;
}

class TcpSocket final : public Socket {
public:
    TcpSocket(std::string hostName, int port, std::int64_t startTime)
        : hostName_(std::move(hostName)), port_(port), startTime_(startTime) {}

    std::optional<SocketEvent> poll() override {
        if (state_ == State::Ended) return std::nullopt;
        if (state_ == State::Open) return exchange();
        try {
            return advanceAttempt();
        } catch (const std::system_error&) {
            return end(Kind::Failed);  // The system is out of threads or descriptors.
        }
    }

    void send(ByteView bytes) override {
        if (state_ != State::Open) return;
        unsent_.insert(unsent_.end(), bytes.begin(), bytes.end());
        flush();
    }

private:
    enum class State { Waiting, LookingUp, Connecting, Open, Ended };

    // The steps follow on within one call, so a finished lookup leads straight to connecting. The
    // result is read before the time limit, so a connection found made in a late poll still
    // counts.
    std::optional<SocketEvent> advanceAttempt() {
        const std::int64_t elapsed = host.clock->milliseconds() - startTime_;
        if (elapsed < 0) return std::nullopt;
        if (state_ == State::Waiting) {
            if (port_ < 1 || port_ > std::numeric_limits<std::uint16_t>::max()) {
                return end(Kind::Failed);
            }
            lookup_ = startLookup(hostName_, port_);
            state_ = State::LookingUp;
        }
        // An unknown name gives no endpoints, for which async_connect reports an error, so it ends
        // as Failed too.
        if (state_ == State::LookingUp && lookupDone()) startConnecting(lookup_.get());
        if (state_ == State::Connecting) context_->poll();
        if (connectResult_) return *connectResult_ ? end(Kind::Failed) : open();
        if (elapsed > connectTimeOut) return end(Kind::Failed);
        return std::nullopt;
    }

    [[nodiscard]] bool lookupDone() const {
        return lookup_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }

    void startConnecting(const Endpoints& endpoints) {
        context_ = std::make_unique<asio::io_context>();
        socket_.emplace(*context_);
        // The handler runs only inside context_->poll(), so it needs no lock and can't run after
        // this object is gone.
        asio::async_connect(*socket_, endpoints, [this](asio::error_code error, const auto&) {
            connectResult_ = error;
        });
        state_ = State::Connecting;
    }

    SocketEvent open() {
        // exchange() and flush() need non-blocking calls. If either setting throws, poll() reports
        // Failed instead.
        socket_->non_blocking(true);
        socket_->set_option(tcp::no_delay(true));
        state_ = State::Open;
        return {Kind::Connected};
    }

    SocketEvent end(Kind kind) {
        socket_.reset();
        state_ = State::Ended;
        return {kind};
    }

    std::optional<SocketEvent> exchange() {
        flush();
        asio::error_code error;
        // One event carries at most 16384 bytes, so 40000 waiting bytes take at least three polls.
        const std::size_t count = socket_->read_some(asio::buffer(readBuffer_), error);
        if (error == asio::error::would_block) return std::nullopt;
        // The other side closing in order also arrives as an error, end of file.
        if (error) return end(Kind::Disconnected);
        return SocketEvent{Kind::Data, Bytes(readBuffer_.data(), readBuffer_.data() + count)};
    }

    void flush() {
        if (unsent_.empty()) return;
        asio::error_code ignored;  // A broken connection shows at the next read.
        // The system may take only part; the rest stays at the front for the next flush.
        const std::size_t count = socket_->write_some(asio::buffer(unsent_), ignored);
        unsent_.erase(unsent_.begin(), unsent_.begin() + static_cast<std::ptrdiff_t>(count));
    }

    std::string hostName_;
    int port_;
    std::int64_t startTime_;
    State state_ = State::Waiting;
    std::future<Endpoints> lookup_;
    std::optional<asio::error_code> connectResult_;
    // Declared before socket_ so that it is destroyed after it.
    std::unique_ptr<asio::io_context> context_;
    std::optional<tcp::socket> socket_;
    std::array<std::uint8_t, readSize> readBuffer_{};
    Bytes unsent_;
};

class SystemNetwork final : public Network {
public:
    std::unique_ptr<Socket> connect(const std::string& hostName, int port) override {
        // Three calls at 10000 on a new network start at 10000, 11000 and 12000.
        const std::int64_t startTime = std::max(host.clock->milliseconds(), earliestStart_);
        earliestStart_ = startTime + attemptSpacing;
        return std::make_unique<TcpSocket>(hostName, port, startTime);
    }

private:
    std::int64_t earliestStart_ = 0;
};

}  // namespace

std::unique_ptr<Network> makeSystemNetwork() {
    return std::make_unique<SystemNetwork>();
}

}  // namespace kestrow
