/*
 * Replaces the network with queues in memory. Each connection attempt adds a `ScriptedLink`,
 * shared by the socket that the program holds and the server that the test holds. The test queues
 * events on the latest link and runs a frame, in which the program can poll them; what the program
 * writes collects in `sent` until the test takes it.
 */
#include "support/scripted_server.h"

#include <stdexcept>
#include <utility>

#include "foundation/buffer.h"
#include "online/framing.h"
#include "platform/base64.h"

namespace kestrow::test {
namespace {

using Links = std::vector<std::shared_ptr<ScriptedLink>>;

class ScriptedSocket final : public Socket {
public:
    explicit ScriptedSocket(std::shared_ptr<ScriptedLink> link) : link_(std::move(link)) {}

    std::optional<SocketEvent> poll() override {
        if (link_->events.empty()) return std::nullopt;
        SocketEvent event = std::move(link_->events.front());
        link_->events.pop_front();
        return event;
    }
    void send(ByteView bytes) override { link_->sent.emplace_back(bytes.begin(), bytes.end()); }

private:
    std::shared_ptr<ScriptedLink> link_;
};

class ScriptedNetwork final : public Network {
public:
    explicit ScriptedNetwork(std::shared_ptr<Links> links) : links_(std::move(links)) {}

    std::unique_ptr<Socket> connect(const std::string& hostName, int port) override {
        // Every attempt gets a new link, while earlier sockets keep their own.
        links_->push_back(std::make_shared<ScriptedLink>(ScriptedLink{hostName, port}));
        return std::make_unique<ScriptedSocket>(links_->back());
    }

private:
    std::shared_ptr<Links> links_;
};

}  // namespace

// Inside quotes each character is a byte, elsewhere each pair of digits: "06 'An' 00" gives 06 41
// 6e 00.
Bytes bytesOf(std::string_view notation) {
    Bytes bytes;
    bool quoted = false;
    for (std::size_t at = 0; at < notation.size(); ++at) {
        const char character = notation[at];
        if (character == '\'') {
            quoted = !quoted;
        } else if (quoted) {
            bytes.push_back(static_cast<std::uint8_t>(character));
        } else if (character != ' ' && character != '-') {
            // The increment here passes the pair's first digit, and the loop's own passes the
            // second.
            const std::string pair(notation.substr(at++, 2));
            bytes.push_back(static_cast<std::uint8_t>(std::stoi(pair, nullptr, 16)));
        }
    }
    return bytes;
}

ScriptedServer::ScriptedServer(Driver& driver)
    : driver_(driver), links_(std::make_shared<Links>()) {
    host.network = std::make_unique<ScriptedNetwork>(links_);
}

Bytes ScriptedServer::accept() {
    tell({SocketEvent::Kind::Connected});
    // Throws if the program wrote nothing in that frame. The package is removed because `takeSent`
    // expects ordinary frames, which start with their length.
    Bytes connectionPackage = link().sent.at(0);
    link().sent.erase(link().sent.begin());
    return connectionPackage;
}

void ScriptedServer::refuse() {
    tell({SocketEvent::Kind::Failed});
}

void ScriptedServer::hangUp() {
    tell({SocketEvent::Kind::Disconnected});
}

void ScriptedServer::stream(ByteView bytes) {
    tell({SocketEvent::Kind::Data, Bytes(bytes.begin(), bytes.end())});
}

Bytes ScriptedServer::frameOf(ByteView package) {
    // The cipher functions work on base64 text, hence the conversions on both sides. The prefix
    // counts only the sealed bytes, whereas `takeSent` expects the program's to count itself too:
    // for 32 sealed bytes, 32 here and 34 there.
    const Bytes sealed = base64_buffer_decode(aes_encrypt(base64_buffer_encode(package))).value();
    return BufferWriter().u16(static_cast<std::uint16_t>(sealed.size())).bytes(sealed).written();
}

std::vector<Bytes> ScriptedServer::takeSent() {
    std::vector<Bytes> packages;
    // Empties `sent` before decoding, so a frame that throws isn't met again by the next call.
    for (const Bytes& frame : std::exchange(link().sent, {})) {
        BufferReader reader(frame);
        if (reader.u16() != frame.size()) throw std::runtime_error("a frame's prefix is wrong");
        packages.push_back(decryptPackage(reader.bytes(reader.remaining())).value());
    }
    return packages;
}

// Packages of other types are discarded too, not kept for a later call.
std::vector<Bytes> ScriptedServer::takeSent(MessageType type) {
    std::vector<Bytes> packages = takeSent();
    std::erase_if(packages, [type](const Bytes& package) {
        return package.at(0) != static_cast<std::uint8_t>(type);
    });
    return packages;
}

// The event is queued before the frame runs, so the program can react before this returns. Without
// any attempt to connect, `link` throws.
void ScriptedServer::tell(SocketEvent event) {
    link().events.push_back(std::move(event));
    driver_.frame();
}

}  // namespace kestrow::test
