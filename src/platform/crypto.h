#pragma once

// The protocol's cryptography: AES-256-GCM, RSA-OAEP with SHA-256, and SHA-256. Keys are PEM texts.
// Bad input gives nothing; a failure of the library itself throws `std::runtime_error`.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/bytes.h"

namespace kestrow {

using Digest = std::array<std::uint8_t, 32>;

/// What both ends of one connection encrypt with.
struct SessionKey {
    std::array<std::uint8_t, 32> key{};
    std::array<std::uint8_t, 16> iv{};  ///< The associated data of every ciphertext.
};

struct KeyPair {
    std::string publicKey;
    std::string privateKey;
};

inline constexpr std::size_t aesNonceSize = 12;
inline constexpr std::size_t aesTagSize = 16;
/// How much longer a ciphertext is than its plaintext.
inline constexpr std::size_t aesOverhead = aesNonceSize + aesTagSize;
inline constexpr int rsaMinimumBits = 2048;

/// Fit for keys, salts and tokens.
[[nodiscard]] Bytes secureRandomBytes(std::size_t count);
/// Compares in a time that tells nothing about the contents.
[[nodiscard]] bool secretsEqual(ByteView a, ByteView b);
[[nodiscard]] Digest sha256(ByteView bytes);

[[nodiscard]] SessionKey makeSessionKey();
/// The key followed by the IV; nothing unless the block is exactly that long.
[[nodiscard]] std::optional<SessionKey> sessionKeyFromBlock(ByteView block);
/// A fresh nonce, the ciphertext and its tag.
[[nodiscard]] Bytes aesSeal(const SessionKey& key, ByteView plaintext);
/// Nothing unless the tag holds.
[[nodiscard]] std::optional<Bytes> aesOpen(const SessionKey& key, ByteView sealed);

[[nodiscard]] KeyPair makeRsaKeyPair();
/// The length of a ciphertext under this public or private key; nothing for a text that is no RSA
/// key of at least `rsaMinimumBits`.
[[nodiscard]] std::optional<std::size_t> rsaBlockSize(std::string_view key);
[[nodiscard]] std::optional<Bytes> rsaSeal(std::string_view publicKey, ByteView plaintext);
[[nodiscard]] std::optional<Bytes> rsaOpen(std::string_view privateKey, ByteView sealed);

// The same on base64 texts, as the client uses it.

/// Makes the session key of the calls that follow, and gives its key, "," and its IV.
[[nodiscard]] std::string aes_generate();
[[nodiscard]] std::string aes_encrypt(std::string_view text);
[[nodiscard]] std::optional<std::string> aes_decrypt(std::string_view text);
[[nodiscard]] std::optional<std::string> rsa_encrypt(std::string_view text,
                                                     std::string_view publicKey);
[[nodiscard]] std::string sha_256(std::string_view text);

}  // namespace kestrow
