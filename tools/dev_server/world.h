#pragma once

// Everything that the development server knows. It lives in memory only.

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "board/game.h"
#include "foundation/account.h"
#include "foundation/buffer.h"
#include "online/protocol.h"

namespace kestrow::server {

/// A user's or a match's identifier, as it travels.
using Id = std::array<std::uint8_t, 16>;
using Salt = std::array<std::uint8_t, saltSize>;

/// Lists are counted in one byte.
inline constexpr std::size_t maxListLength = 255;

struct User {
    Id id{};
    std::string name;
    std::string email;
    std::string language;
    Salt salt{};
    Digest proof{};  ///< Of the password, under `salt`.
    PieceStyle style = PieceStyle::Default;
    int wins = 0;
    int losses = 0;
    std::deque<SessionToken> tokens;  ///< Oldest first.
};

struct Player {
    Id user{};
    int wins = 0;
};

struct Match {
    Id id{};
    Player inviter;  ///< Plays `Slot::Cross`.
    Player invited;
    Grid grid;
    bool unbounded = false;
    GameState state = GameState::Invite;
    Slot turn = Slot::Ring;
    int turnCount = 0;
    std::uint64_t lastPlaySeconds = 0;
    std::optional<Cell> lastMove;

    /// `Slot::None` for a user who doesn't play in this match.
    [[nodiscard]] Slot slotOf(const Id& user) const;
    [[nodiscard]] const Id& opponentOf(const Id& user) const;
};

struct Message {
    Id sender{};
    std::uint64_t stamp = 0;
    std::string content;
};

/// What two users have written to each other.
struct Conversation {
    std::deque<Message> messages;  ///< Oldest first.
    std::map<Id, std::uint64_t> readStamps;
    std::uint64_t lastStamp = 0;  ///< Of the newest message, or of the invitation that began it.
};

/// One client, from the moment it connects.
struct Session {
    // Neither calls back into the server, so both are safe in the middle of any change.
    std::function<void(ByteView package)> send;
    /// Closes the connection at once: nothing more that it has received or will receive is
    /// handled, and nothing more goes out.
    std::function<void()> end;

    std::optional<Id> user;  ///< Who is signed in.
    SessionToken token{};

    // What the first stage of an exchange has left for its second.
    std::optional<Id> signingIn;
    std::optional<User> signingUp;
    std::optional<Salt> nextSalt;
};

struct World {
    std::map<Id, User> users;
    std::vector<Match> matches;                               ///< Oldest first.
    std::map<std::pair<Id, Id>, Conversation> conversations;  ///< By `pairOf`.
    std::set<Session*> sessions;

    // Names and addresses match whatever the case of their ASCII letters. Null when there is none.
    [[nodiscard]] User* userNamed(std::string_view name);
    [[nodiscard]] User* userWithEmail(std::string_view email);

    [[nodiscard]] std::vector<const Match*> matchesOf(const Id& user) const;

    /// Sends a package to every client on which the user is signed in.
    void notify(const Id& user, const BufferWriter& package) const;
};

/// The two users in an order that doesn't depend on who asks.
[[nodiscard]] std::pair<Id, Id> pairOf(const Id& a, const Id& b);

/// Milliseconds since 1970.
[[nodiscard]] std::uint64_t systemTime();
/// The server's clock. A test that must repeat exactly puts its own here.
inline std::uint64_t (*serverTime)() = systemTime;

/// An `Id`, a `Salt` or a `SessionToken` that no one can guess.
template <class ByteArray>
[[nodiscard]] ByteArray makeRandom() {
    ByteArray array{};
    std::ranges::copy(secureRandomBytes(array.size()), array.begin());
    return array;
}

}  // namespace kestrow::server
