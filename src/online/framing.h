#pragma once

// How packages are wrapped for the TCP stream. They are encrypted under the session key of the
// last connection package.

#include <optional>
#include <string_view>

#include "foundation/account.h"
#include "platform/bytes.h"

namespace kestrow {

/// What opens a connection: the greeting, a new session key under the server's public key, and the
/// first request, which resumes the session if there is a token. Nothing when the key is unusable.
[[nodiscard]] std::optional<Bytes> makeConnectionPackage(std::string_view publicKey,
                                                         const std::optional<SessionToken>& token);

/// The frame that carries a package to the server; nothing when the package is too long for one.
[[nodiscard]] std::optional<Bytes> package_frame(ByteView package);

/// The package in a frame's ciphertext; nothing when that was damaged or forged.
[[nodiscard]] std::optional<Bytes> decryptPackage(ByteView ciphertext);

/// Cuts the server's stream into frames, however its bytes are spread over events.
class FrameGatherer {
public:
    /// Takes bytes off the front of `arrived` until a frame is whole, and gives its ciphertext;
    /// nothing once `arrived` is used up without that.
    [[nodiscard]] std::optional<Bytes> take(ByteView& arrived);

private:
    [[nodiscard]] bool fillTo(std::size_t size, ByteView& arrived);

    Bytes gathered_;  ///< The frame so far, with its length prefix.
};

}  // namespace kestrow
