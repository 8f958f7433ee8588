#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "foundation/account.h"
#include "foundation/grid.h"
#include "online/framing.h"
#include "online/senders.h"

namespace kestrow::test {

struct Identity {
    std::string id;
    std::string name;
    std::string email;
    SessionToken token{};
    std::string language{};
};

/// The fields of a package that a `Peer` has received, with the bytes that they are read from.
class Fields : public BufferReader {
public:
    explicit Fields(std::shared_ptr<const Bytes> package)
        : BufferReader(ByteView(*package).subspan(1)), package_(std::move(package)) {}

    std::string guid();
    Fields& skip(std::size_t count);

private:
    std::shared_ptr<const Bytes> package_;
};

/// A package that begins with the id of a match or a chat.
[[nodiscard]] BufferWriter packageWithID(MessageType type, std::string_view id);

/// The proof of a password under a salt.
[[nodiscard]] Digest passwordProof(ByteView salt, std::string_view password);

/// A scripted client of the game server; `DevServer` makes them. Its calls block until the server
/// has answered, and throw when it doesn't. The real program runs no frame meanwhile, so wait for
/// something that it is still to send with `has` inside `Driver::waitForOutside`.
class Peer {
public:
    static constexpr const char* usualPassword = "tawny-Owl-58";

    /// Connects, and sends nothing yet.
    explicit Peer(int port);
    Peer(Peer&& other) noexcept;
    Peer& operator=(Peer&& other) noexcept;
    ~Peer();

    /// Who last signed in or up here.
    [[nodiscard]] const Identity& identity() const { return identity_; }
    [[nodiscard]] const std::string& id() const { return identity_.id; }

    // Each of these gives the server's result code: 1 for success.
    int signUp(const std::string& name, const std::string& email, const std::string& password);
    int signIn(const std::string& nameOrEmail, const std::string& password = usualPassword);
    /// Opens with that session's token, and takes the session as its own. Gives the reply.
    Fields resume(std::string_view publicKey, const Identity& identity);
    int accept(const std::string& match);
    int remove(const std::string& match);
    int chat(const std::string& userID, std::string_view text);

    /// The new match's id. A size of -1 is an unbounded board.
    std::string invite(const std::string& name, int boardSize = 11);
    /// The id in the next match record that arrives unasked, as an invitation does.
    std::string awaitRecord();
    /// Whether the server took the move.
    bool move(const std::string& match, Cell cell);
    void restart(const std::string& match);
    void typing(const std::string& userID, bool typing);

    /// Sends the connection package with this first request.
    void open(std::string_view publicKey, const BufferWriter& request);
    void send(const BufferWriter& package);
    /// Sends a request and waits for its reply, whose type is the next one.
    Fields ask(const BufferWriter& package);
    /// Puts bytes on the wire as they are.
    void sendRaw(ByteView bytes);
    [[nodiscard]] Bytes frameOf(const BufferWriter& package) const;

    /// Whether a package of that type has arrived and is not yet taken. Never waits.
    [[nodiscard]] bool has(MessageType type);
    /// Takes the oldest package of that type, waiting for one if need be. Others stay.
    Fields await(MessageType type);
    /// Waits until all that the server has sent here so far has arrived.
    void sync();
    /// Takes every package of that type that the server has sent here by now, and counts those
    /// that `counts`.
    int takeAndCount(MessageType type, const std::function<bool(Fields&)>& counts);
    /// Waits for the server to close the connection; false when it doesn't.
    [[nodiscard]] bool awaitClose();

private:
    bool receive(int milliseconds);
    int finishSignIn(Fields reply);

    int socket_;
    bool closed_ = false;
    SessionKey key_ = makeSessionKey();
    FrameGatherer gatherer_;
    std::deque<Bytes> inbox_;
    Identity identity_;
};

}  // namespace kestrow::test
