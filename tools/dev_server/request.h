#pragma once

#include <algorithm>
#include <cstdint>

#include "dev_server/world.h"
#include "online/senders.h"

namespace kestrow::server {

/// A package from a client, after its type byte. A handler reads all of its fields before it
/// changes anything, because a field that is missing throws `DecodeError`. It always answers.
struct Request {
    World& world;
    Session& session;
    BufferReader fields;

    /// Null while no one is signed in.
    [[nodiscard]] User* user() const {
        return session.user ? &world.users.at(*session.user) : nullptr;
    }

    /// Reads an `Id`, a `Digest` or a `SessionToken`.
    template <class ByteArray>
    [[nodiscard]] ByteArray read() {
        ByteArray array{};
        std::ranges::copy(fields.bytes(array.size()), array.begin());
        return array;
    }

    void reply(const BufferWriter& package) const { session.send(package.written()); }
};

/// A slot, a state or a style as it travels.
template <class Enumeration>
[[nodiscard]] constexpr std::uint8_t byteOf(Enumeration value) {
    return static_cast<std::uint8_t>(value);
}

}  // namespace kestrow::server
