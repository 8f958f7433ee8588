/*
 * Passes packages between the program's scripted network and the server's logic, frame by frame,
 * with delays drawn from the dice. carry() notices new connection attempts, answers them, hands
 * what the program sent to the server, and delivers what waits. The server replies through the
 * session's send function, which files a copy in history_ for forge() and queues the framed bytes
 * in outgoing_. The stage decides which of these steps may run.
 */
#include "monkey/wire.h"

#include <algorithm>

#include "dev_server/dispatch.h"
#include "online/framing.h"
#include "platform/files.h"

namespace kestrow::monkey {
namespace {

constexpr std::size_t keptOfEachType = 4;

/// Both ends are in this process and share the session key, so its block is simply skipped.
Bytes firstRequestIn(ByteView connectionPackage) {
    static const std::size_t keyBlock =
        rsaBlockSize(readFile(host.dataFolder / "public_key.txt").value()).value();
    const std::size_t start = magicPacket.size() + lengthPrefixSize + keyBlock;
    return decryptPackage(connectionPackage.subspan(start)).value();
}

}  // namespace

Wire::Wire(test::Driver& driver, server::World& world, Dice& dice)
    : network_(driver), world_(world), dice_(dice), lag_(dice.pick({2, 4, 15})) {
    // The world holds this address until the destructor takes it out. enter() assigns to the same
    // object, so the address stays good across connections.
    world_.sessions.insert(&session_);
}

Wire::~Wire() {
    world_.sessions.erase(&session_);
}

void Wire::step() {
    carry(lag_);
}

void Wire::stepPromptly() {
    stalled_ = down_ = 0;
    carry(1);
}

void Wire::carry(int lag) {
    // exchange() stores the new count and returns the old one, so several attempts since the last
    // call start just one fresh connection.
    if (std::exchange(attempts_, network_.attempts()) != network_.attempts()) {
        enter(Stage::Connecting);
    }
    if (down_ > 0) --down_;
    if (stalled_ > 0) {
        --stalled_;
    } else if (stage_ == Stage::Connecting) {
        // With a lag of 4 this is one chance in 12 per frame, so about 12 frames on average.
        if (dice_.oneIn(3 * lag)) answerAttempt();
    } else if (stage_ != Stage::Closed) {
        if (dice_.oneIn(lag)) serveRequests();
        if (dice_.oneIn(lag)) deliver();
    }
}

void Wire::cut(int frames) {
    down_ = frames;
    if (stage_ != Stage::Serving) return;
    network_.link().events.push_back({SocketEvent::Kind::Disconnected});
    enter(Stage::Closed);
}

void Wire::forge() {
    if (stage_ != Stage::Serving) return;
    // Picking the type first gives rare types the same chance as frequent ones. The copy later
    // goes straight to queue(), which keeps changed bytes out of history_.
    Bytes package = dice_.pick(dice_.pick(history_).second);
    if (dice_.oneIn(2)) {
        // Result codes stand right after the type, after a stage, or after an identifier.
        const int last = static_cast<int>(package.size()) - 1;
        // For a package of one byte, last is 0 and last - 1 is -1; the two bounds bring every
        // choice to 0, the type byte itself.
        const int at = std::min(last, dice_.pick({1, 2, 17, dice_.between(0, last), last - 1}));
        const int value = dice_.oneIn(4) ? dice_.between(0, 255) : dice_.between(0, 4);
        package.at(std::max(at, 0)) = static_cast<std::uint8_t>(value);
    }
    queue(package);
}

bool Wire::idle() const {
    return stage_ == Stage::Serving && outgoing_.empty() && network_.link().sent.empty() &&
           network_.link().events.empty();
}

void Wire::enter(Stage stage) {
    stage_ = stage;
    // Bytes left from the old connection would otherwise head the new one's stream.
    outgoing_.clear();
    session_ = {.send = [this](ByteView package) {
        std::deque<Bytes>& kept = history_[package.front()];
        kept.emplace_back(package.begin(), package.end());
        if (kept.size() > keptOfEachType) kept.pop_front();
        queue(package);
    }};
}

void Wire::answerAttempt() {
    const bool up = down_ == 0;
    network_.link().events.push_back(
        {up ? SocketEvent::Kind::Connected : SocketEvent::Kind::Failed});
    stage_ = up ? Stage::Opening : Stage::Closed;
}

// The server throws at a request that no client should send, which fails the run.
void Wire::serveRequests() {
    std::vector<Bytes>& sent = network_.link().sent;
    if (sent.empty()) return;
    if (stage_ == Stage::Opening) {
        const Bytes request = firstRequestIn(sent.front());
        // This must go before takeSent() below, or it would be handled again as an ordinary
        // request.
        sent.erase(sent.begin());
        if (!server::handleFirstRequest(world_, session_, request)) {
            throw std::runtime_error("the server finds the program too old");
        }
        stage_ = Stage::Serving;
    }
    for (const Bytes& request : network_.takeSent()) {
        server::handleRequest(world_, session_, request);
    }
}

void Wire::queue(ByteView package) {
    const Bytes frame = test::ScriptedServer::frameOf(package);
    outgoing_.insert(outgoing_.end(), frame.begin(), frame.end());
}

void Wire::deliver() {
    if (outgoing_.empty()) return;
    const int size = static_cast<int>(outgoing_.size());
    // With 10 bytes waiting, a draw of 3 sends 3 and leaves 7 for a later call, so a frame can
    // arrive in pieces.
    const auto end = outgoing_.begin() + (dice_.oneIn(4) ? dice_.between(1, size) : size);
    network_.link().events.push_back({SocketEvent::Kind::Data, Bytes(outgoing_.begin(), end)});
    outgoing_.erase(outgoing_.begin(), end);
}

}  // namespace kestrow::monkey
