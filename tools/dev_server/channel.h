#pragma once

#include <optional>
#include <string_view>

#include "platform/crypto.h"

namespace kestrow::server {

/// The server's end of one encrypted stream: the connection package, then frames.
class Channel {
public:
    /// The key must outlive the channel.
    explicit Channel(std::string_view privateKey) : privateKey_(privateKey) {}

    void receive(ByteView bytes);

    /// The next package that has arrived whole; the first is the request in the connection package.
    /// Throws `DecodeError` when the stream is not the protocol, or was tampered with.
    [[nodiscard]] std::optional<Bytes> nextPackage();

    /// The frame that carries a package to the client. The first package must have arrived.
    [[nodiscard]] Bytes frame(ByteView package) const;

private:
    [[nodiscard]] std::optional<Bytes> takeCounted(std::size_t lengthOffset);
    [[nodiscard]] std::optional<Bytes> takeConnectionPackage();
    [[nodiscard]] Bytes decrypt(ByteView ciphertext) const;

    std::string_view privateKey_;
    std::optional<SessionKey> key_;
    Bytes received_;
};

}  // namespace kestrow::server
