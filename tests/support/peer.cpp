/*
 * Plays a client over a blocking loopback socket. `open` hands the server the session key, under
 * which `frameOf` seals what is sent later. Whatever arrives passes through `receive`, which cuts
 * the stream into packages, decrypts them and appends them to `inbox_`. `has` and `await` look
 * there by type, so packages can be taken in another order than they came. Most requests go
 * through `ask`, which pairs a package with its reply.
 */
#include "support/peer.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "foundation/guid.h"

namespace kestrow::test {
namespace {

/// Only a broken test waits this long.
constexpr int patienceMilliseconds = 30'000;

// The first byte of a decrypted package is its type; `at` throws for an empty package.
auto ofType(MessageType type) {
    return [type](const Bytes& package) { return package.at(0) == static_cast<int>(type); };
}

std::uint16_t lengthField(std::size_t length) {
    return static_cast<std::uint16_t>(length);
}

}  // namespace

std::string Fields::guid() {
    return buffer_read_guid(*this);
}

// Reads the bytes only to move the position on, and returns the reader so that the next read can
// be chained.
Fields& Fields::skip(std::size_t count) {
    bytes(count);
    return *this;
}

BufferWriter packageWithID(MessageType type, std::string_view id) {
    BufferWriter package = package_create(type);
    buffer_write_guid(package, id);
    return package;
}

// The salt must come before the password, since the hash depends on the order.
Digest passwordProof(ByteView salt, std::string_view password) {
    return sha256(BufferWriter().bytes(salt).text(password).written());
}

Peer::Peer(int port) : socket_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    const sockaddr_in address{.sin_family = AF_INET,
                              .sin_port = htons(static_cast<std::uint16_t>(port)),
                              .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (::connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        throw std::system_error(errno, std::generic_category(), "connect");
    }
}

// Leaves -1 behind, so that the destructor of the moved-from peer doesn't close the socket now
// owned here.
Peer::Peer(Peer&& other) noexcept
    : socket_(std::exchange(other.socket_, -1)),
      closed_(other.closed_),
      key_(other.key_),
      gatherer_(std::move(other.gatherer_)),
      inbox_(std::move(other.inbox_)),
      identity_(std::move(other.identity_)) {}

Peer& Peer::operator=(Peer&& other) noexcept {
    // Takes over the present connection, whose socket is closed when `old` goes out of scope at
    // the end.
    Peer old(std::move(*this));
    socket_ = std::exchange(other.socket_, -1);
    closed_ = other.closed_;
    key_ = other.key_;
    gatherer_ = std::move(other.gatherer_);
    inbox_ = std::move(other.inbox_);
    identity_ = std::move(other.identity_);
    return *this;
}

Peer::~Peer() {
    if (socket_ >= 0) ::close(socket_);
}

int Peer::signUp(const std::string& name, const std::string& email, const std::string& password) {
    // Signing up takes two rounds: the first sends the account's details and brings the salt, the
    // second sends the proof made with it. A result other than 1 in the first round is returned at
    // once, and the second is not sent.
    Fields first =
        ask(package_create(MessageType::signup).u8(0).text(name).text(email).text("en-US"));
    if (const int result = first.skip(1).u8(); result != 1) return result;
    const Digest proof = passwordProof(first.bytes(saltSize), password);
    return finishSignIn(ask(package_create(MessageType::signup).u8(1).bytes(proof)));
}

int Peer::signIn(const std::string& nameOrEmail, const std::string& password) {
    Fields first = ask(package_create(MessageType::login).u8(0).text(nameOrEmail));
    if (const int result = first.skip(1).u8(); result != 1) return result;
    const Digest proof = passwordProof(first.bytes(saltSize), password);
    return finishSignIn(ask(package_create(MessageType::login).u8(1).bytes(proof).flag(false)));
}

Fields Peer::resume(std::string_view publicKey, const Identity& identity) {
    open(publicKey,
         package_create(MessageType::connect_token).u32(APIversion).bytes(identity.token));
    // Set before the reply is read, so `identity` gives this session even if the server turns the
    // token down.
    identity_ = identity;
    return await(MessageType::connect_token_reply);
}

// Reads the fields in the order of the reply, so the skips must stay between the right ones. A
// result other than 1 returns before `identity_` is touched, which keeps the earlier identity.
int Peer::finishSignIn(Fields reply) {
    if (const int result = reply.skip(1).u8(); result != 1) return result;
    std::ranges::copy(reply.bytes(identity_.token.size()), identity_.token.begin());
    identity_.id = reply.guid();
    identity_.name = reply.text();
    identity_.email = reply.skip(2).text();
    identity_.language = reply.skip(8).text();
    return 1;
}

// Passes over 16 bytes, the length of an id, to reach the result.
int Peer::accept(const std::string& match) {
    return ask(packageWithID(MessageType::accept_game, match)).skip(16).u8();
}

int Peer::remove(const std::string& match) {
    return ask(packageWithID(MessageType::game_remove, match)).skip(16).u8();
}

int Peer::chat(const std::string& userID, std::string_view text) {
    return ask(packageWithID(MessageType::chat_message, userID).u64(0).text(text)).u8();
}

std::string Peer::invite(const std::string& name, int boardSize) {
    // The size travels as one signed byte, which leaves room for -1 but for nothing above 127.
    Fields reply = ask(package_create(MessageType::game_create)
                           .text(name)
                           .s8(static_cast<std::int8_t>(boardSize)));
    if (reply.u8() != 1) throw std::runtime_error("could not invite " + name);
    return reply.guid();
}

std::string Peer::awaitRecord() {
    return await(MessageType::game_info_reply).skip(1).guid();
}

bool Peer::move(const std::string& match, Cell cell) {
    BufferWriter package = packageWithID(MessageType::game_piece_place, match);
    package.u8(static_cast<std::uint8_t>(cell.x)).u8(static_cast<std::uint8_t>(cell.y));
    // Here 0 means success, unlike the result codes of the other requests, where it is 1.
    return ask(package).skip(16).u8() == 0;
}

// Waits for the reply but drops its contents, so a refusal goes unnoticed here.
void Peer::restart(const std::string& match) {
    ask(packageWithID(MessageType::game_restart, match));
}

void Peer::typing(const std::string& userID, bool typing) {
    ask(packageWithID(MessageType::chat_typing, userID).flag(typing));
}

void Peer::open(std::string_view publicKey, const BufferWriter& request) {
    const Bytes keyBlock =
        rsaSeal(publicKey, BufferWriter().bytes(key_.key).bytes(key_.iv).written()).value();
    const Bytes sealed = aesSeal(key_, request.written());
    // This first package has its own layout: the magic bytes, the length, the sealed key and the
    // sealed request. The length covers all four parts, itself included.
    BufferWriter package;
    package.bytes(asBytes(magicPacket));
    package.u16(
        lengthField(magicPacket.size() + lengthPrefixSize + keyBlock.size() + sealed.size()));
    sendRaw(package.bytes(keyBlock).bytes(sealed).written());
}

void Peer::send(const BufferWriter& package) {
    sendRaw(frameOf(package));
}

// The reply's type is the request's plus one, so a request of type 6 waits for type 7. An untaken
// package of that type already in `inbox_` would be taken as the answer.
Fields Peer::ask(const BufferWriter& package) {
    send(package);
    return await(static_cast<MessageType>(package.written().at(0) + 1));
}

// NOLINTNEXTLINE(readability-make-member-function-const)
void Peer::sendRaw(ByteView bytes) {
    // A partial write counts as a failure too. MSG_NOSIGNAL makes a write to a closed connection
    // return an error instead of raising SIGPIPE, which would end the test process by default.
    if (::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL) != std::ssize(bytes)) {
        throw std::system_error(errno, std::generic_category(), "send");
    }
}

// The prefix counts itself as well as the sealed bytes.
Bytes Peer::frameOf(const BufferWriter& package) const {
    const Bytes sealed = aesSeal(key_, package.written());
    return BufferWriter()
        .u16(lengthField(lengthPrefixSize + sealed.size()))
        .bytes(sealed)
        .written();
}

bool Peer::has(MessageType type) {
    while (receive(0)) continue;
    return std::ranges::any_of(inbox_, ofType(type));
}

// The time limit starts afresh whenever bytes arrive, so it bounds the silence and not the whole
// wait.
Fields Peer::await(MessageType type) {
    while (!has(type)) {
        if (!receive(patienceMilliseconds)) {
            throw std::runtime_error("no package of type " +
                                     std::to_string(static_cast<int>(type)));
        }
    }
    const auto found = std::ranges::find_if(inbox_, ofType(type));
    // The bytes move into shared ownership because the reader only views them. This must happen
    // before the entry is erased.
    Fields fields(std::make_shared<const Bytes>(std::move(*found)));
    inbox_.erase(found);
    return fields;
}

// The connection keeps the order of bytes, so once the ping's reply is here, whatever the server
// wrote before it is in `inbox_` too.
void Peer::sync() {
    ask(package_create(MessageType::ping).u64(0));
}

// Packages that `counts` rejects are taken out as well, and are gone for later calls.
int Peer::takeAndCount(MessageType type, const std::function<bool(Fields&)>& counts) {
    sync();
    int counted = 0;
    while (has(type)) {
        Fields package = await(type);
        if (counts(package)) ++counted;
    }
    return counted;
}

// Reads on until `receive` fails; `closed_` then tells a closed connection from mere silence.
bool Peer::awaitClose() {
    while (receive(patienceMilliseconds)) continue;
    return closed_;
}

/// False when nothing came in that time, or ever will.
bool Peer::receive(int milliseconds) {
    pollfd watched{.fd = socket_, .events = POLLIN};
    if (closed_ || ::poll(&watched, 1, milliseconds) <= 0) return false;
    std::array<std::uint8_t, 4096> chunk{};
    const ssize_t size = ::recv(socket_, chunk.data(), chunk.size(), 0);
    // Zero means that the server closed its end, and a negative size is an error; both end the
    // connection for this peer.
    closed_ = size <= 0;
    if (closed_) return false;

    ByteView arrived = ByteView(chunk).first(size);
    // A chunk may hold several packages or just part of one. True therefore means that bytes came,
    // not that `inbox_` grew, and callers have to look again.
    while (const auto ciphertext = gatherer_.take(arrived)) {
        inbox_.push_back(aesOpen(key_, *ciphertext).value());
    }
    return true;
}

}  // namespace kestrow::test
