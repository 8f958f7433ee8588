// The project's own stress tool: a server on 127.0.0.1 that resumes a client's session and then
// misbehaves, to measure what that costs the client. It answers pings, and ends by itself.
//
//   kestrow-flood --key PRIVATE.pem --port NUMBER flood COUNT SECONDS
//       Sends COUNT each of four unasked refusals, of unasked invitations, of ever older messages
//       in one chat and of messages from new chats; answers pings for SECONDS, hangs up, and
//       tells how soon the client came back.
//   kestrow-flood --key PRIVATE.pem --port NUMBER slow SECONDS
//       Sends 3 bytes of a frame and then one byte every 2 s, and tells when the client gave up.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "dev_server/channel.h"
#include "dev_server/world.h"
#include "foundation/buffer.h"
#include "foundation/guid.h"
#include "online/protocol.h"
#include "platform/files.h"

namespace kestrow::server {
namespace {

using Clock = std::chrono::steady_clock;

const std::string userID = "00010203-0405-0607-0809-0A0B0C0D0E0F";

std::string idOf(int number) {
    char text[37];
    std::snprintf(text, sizeof text, "%08X-0000-4000-8000-00000000000B", number);
    return text;
}

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

BufferWriter package(MessageType type) {
    return BufferWriter().u8(static_cast<std::uint8_t>(type));
}

BufferWriter& guid(BufferWriter& writer, const std::string& id) {
    buffer_write_guid(writer, id);
    return writer;
}

/// One accepted connection, read without blocking and written in full.
class Link {
public:
    Link(int socket, const std::string& key) : socket_(socket), channel_(key) {}
    Link(const Link&) = delete;
    Link& operator=(const Link&) = delete;
    ~Link() { ::close(socket_); }

    /// Reads what has arrived, waiting up to that long; false once the client has hung up.
    bool pump(int waitMS) {
        pollfd entry{.fd = socket_, .events = POLLIN, .revents = 0};
        if (::poll(&entry, 1, waitMS) <= 0) return true;
        std::uint8_t bytes[65536];
        const ssize_t got = ::recv(socket_, bytes, sizeof bytes, 0);
        if (got <= 0) return false;
        channel_.receive(ByteView(bytes, static_cast<std::size_t>(got)));
        while (const std::optional<Bytes> arrived = channel_.nextPackage())
            packages_.push_back(*arrived);
        return true;
    }

    /// The next package from the client, reading until it comes; nothing if it hung up.
    std::optional<Bytes> next() {
        while (packages_.empty()) {
            if (!pump(1000)) return std::nullopt;
        }
        Bytes first = packages_.front();
        packages_.erase(packages_.begin());
        return first;
    }

    void sendRaw(ByteView bytes) const {
        for (std::size_t sent = 0; sent < bytes.size();) {
            const ssize_t done =
                ::send(socket_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (done <= 0) throw std::runtime_error("the client went away");
            sent += static_cast<std::size_t>(done);
        }
    }
    void send(const BufferWriter& written) { queued_.push_back(channel_.frame(written.written())); }
    void flush() {
        BufferWriter all;
        for (const Bytes& frame : queued_) all.bytes(frame);
        queued_.clear();
        sendRaw(all.written());
    }

    /// Answers the requests that have arrived as a server that knows little would: every board is
    /// empty and every history refused.
    void answerRequests() {
        for (const Bytes& arrived : packages_) {
            BufferReader reader(arrived);
            switch (static_cast<MessageType>(reader.u8())) {
                case MessageType::ping:
                    send(package(MessageType::ping_reply).u64(reader.u64()).u64(systemTime()));
                    ++pings_;
                    break;
                case MessageType::game_board_data: {
                    BufferWriter board = package(MessageType::game_board_data_reply);
                    send(guid(board, buffer_read_guid(reader)).u8(11).u8(1).u16(0));
                    break;
                }
                case MessageType::chat_messages_request: {
                    BufferWriter history = package(MessageType::chat_messages_request_reply);
                    send(guid(history, buffer_read_guid(reader)).u8(results::refused));
                    break;
                }
                case MessageType::push_id:
                    send(package(MessageType::update_device_token_reply).flag(false));
                    break;
                default: break;
            }
        }
        packages_.clear();
        flush();
    }

    [[nodiscard]] int pings() const { return pings_; }

private:
    int socket_;
    Channel channel_;
    std::vector<Bytes> packages_;
    std::vector<Bytes> queued_;
    int pings_ = 0;
};

int listenOn(int port) {
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    const int yes = 1;
    ::setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener, 4) != 0) {
        throw std::runtime_error("can't listen on that port");
    }
    return listener;
}

/// Waits up to that long for the client; -1 when it doesn't come.
int acceptWithin(int listener, int waitMS) {
    pollfd entry{.fd = listener, .events = POLLIN, .revents = 0};
    if (::poll(&entry, 1, waitMS) <= 0) return -1;
    return ::accept(listener, nullptr, nullptr);
}

/// Takes the connection package and resumes whatever session it holds, with no matches or chats.
bool resumeSession(Link& link) {
    const std::optional<Bytes> request = link.next();
    if (!request) return false;
    BufferWriter reply =
        package(MessageType::connect_token_reply).u8(results::accepted).u64(systemTime());
    guid(reply, userID).text("Flood").s8(0).flag(false).text("flood@example.org");
    reply.s32(0).s32(0).text("en-US").u8(0).u8(0);
    link.send(reply);
    link.flush();
    return true;
}

void sendFlood(Link& link, int count) {
    const std::string chat = idOf(0x7FFFFFFF);
    for (int index = 0; index < count; ++index) {
        BufferWriter refusal = package(MessageType::chat_message_reply).u8(2);
        link.send(guid(refusal, chat).u64(1000 + static_cast<std::uint64_t>(index)));
        BufferWriter acceptance = package(MessageType::game_invite_accept_reply);
        link.send(guid(acceptance, idOf(index)).u8(2));
        link.send(package(MessageType::remove_account_reply).u8(1).u8(2));
        link.send(package(MessageType::reset_password_reply).u8(results::refused));
    }
    for (int index = 0; index < count; ++index) {
        BufferWriter invitation = package(MessageType::game_info_reply).u8(results::accepted);
        guid(invitation, idOf(index)).u8(2);
        guid(invitation, idOf(1'000'000 + index)).text("Inviter " + std::to_string(index)).u8(0);
        invitation.u8(0)
            .u8(1)
            .s32(0)
            .s32(0)
            .s32(0)
            .u64(systemTime() / 1000)
            .u8(255)
            .u8(255)
            .u8(11)
            .u8(0);
        link.send(invitation);
    }
    for (int index = 0; index < count; ++index) {
        BufferWriter message = package(MessageType::chat_message_sent);
        guid(guid(message, chat), chat)
            .u64(systemTime() - 2 * static_cast<std::uint64_t>(index) - 10'000'000);
        link.send(message.text("An older message"));
    }
    for (int index = 0; index < count; ++index) {
        const std::string sender = idOf(2'000'000 + index);
        BufferWriter message = package(MessageType::chat_message_sent);
        guid(guid(message, sender), sender).u64(systemTime()).text("Hello from a new chat");
        link.send(message);
    }
    link.flush();
}

int flood(int listener, const std::string& key, int count, int seconds) {
    const int first = acceptWithin(listener, 60'000);
    if (first < 0) throw std::runtime_error("no client came");
    {
        Link link(first, key);
        if (!resumeSession(link)) throw std::runtime_error("the client hung up at once");
        const auto sent = Clock::now();
        sendFlood(link, count);
        std::cout << "Flooded with " << count << " of each in " << secondsSince(sent) << " s"
                  << std::endl;
        const auto start = Clock::now();
        while (secondsSince(start) < seconds) {
            if (!link.pump(200)) throw std::runtime_error("the client hung up");
            link.answerRequests();
        }
        std::cout << "Answered " << link.pings() << " pings; hanging up" << std::endl;
    }
    const auto hungUp = Clock::now();
    const int second = acceptWithin(listener, 60'000);
    if (second < 0) {
        std::cout << "The client did not come back within 60 s" << std::endl;
        return 1;
    }
    std::cout << "The client came back after " << secondsSince(hungUp) << " s" << std::endl;
    Link link(second, key);
    resumeSession(link);
    return 0;
}

int slow(int listener, const std::string& key, int seconds) {
    const int socket = acceptWithin(listener, 60'000);
    if (socket < 0) throw std::runtime_error("no client came");
    Link link(socket, key);
    if (!resumeSession(link)) throw std::runtime_error("the client hung up at once");
    const std::uint8_t start[] = {0xFF, 0xFF, 0x00};
    link.sendRaw(start);
    const auto began = Clock::now();
    while (secondsSince(began) < seconds) {
        for (int tick = 0; tick < 10; ++tick) {
            if (!link.pump(200)) {
                std::cout << "The client gave up after " << secondsSince(began) << " s"
                          << std::endl;
                return 0;
            }
        }
        const std::uint8_t one[] = {0x00};
        link.sendRaw(one);
    }
    std::cout << "The client still held on after " << seconds << " s" << std::endl;
    return 1;
}

}  // namespace
}  // namespace kestrow::server

int main(int argc, char** argv) {
    using namespace kestrow::server;
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    try {
        if (arguments.size() < 6 || arguments[0] != "--key" || arguments[2] != "--port") {
            throw std::invalid_argument("see the top of tools/dev_server/flood.cpp");
        }
        const std::optional<std::string> key = kestrow::readFile(arguments[1]);
        if (!key) throw std::runtime_error("can't read the key");
        const int listener = listenOn(std::stoi(arguments[3]));
        if (arguments[4] == "flood" && arguments.size() == 7) {
            return flood(listener, *key, std::stoi(arguments[5]), std::stoi(arguments[6]));
        }
        if (arguments[4] == "slow") return slow(listener, *key, std::stoi(arguments[5]));
        throw std::invalid_argument("see the top of tools/dev_server/flood.cpp");
    } catch (const std::exception& error) {
        std::cerr << "kestrow-flood: " << error.what() << '\n';
        return 2;
    }
}
