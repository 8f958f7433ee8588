/*
 * Builds the encrypted packages that go to the server, and cuts the arriving stream of bytes back
 * into frames. `makeConnectionPackage` must come first on a connection, because it makes the
 * session key that all later encryption and decryption use. The cipher functions work on base64
 * text, so bytes are converted on the way in and out.
 */
#include "online/framing.h"

#include <algorithm>
#include <utility>

#include "foundation/strings.h"
#include "online/senders.h"
#include "platform/base64.h"

namespace kestrow {
namespace {

Bytes encrypt(ByteView plaintext) {
    return base64_buffer_decode(aes_encrypt(base64_buffer_encode(plaintext))).value();
}

/// Makes a new session key, and gives it with its IV under the public key.
std::optional<Bytes> makeKeyBlock(std::string_view publicKey) {
    BufferWriter block;
    for (const std::string& part : string_split(aes_generate(), ",")) {
        block.bytes(base64_buffer_decode(part).value());
    }
    const auto sealed = rsa_encrypt(base64_buffer_encode(block.written()), publicKey);
    return sealed ? base64_buffer_decode(*sealed) : std::nullopt;
}

Bytes firstRequest(const std::optional<SessionToken>& token) {
    if (!token) return package_create(MessageType::connect).u32(APIversion).written();
    return package_create(MessageType::connect_token).u32(APIversion).bytes(*token).written();
}

}  // namespace

std::optional<Bytes> makeConnectionPackage(std::string_view publicKey,
                                           const std::optional<SessionToken>& token) {
    const std::optional<Bytes> key_block = makeKeyBlock(publicKey);
    if (!key_block) return std::nullopt;
    // Must follow `makeKeyBlock`: `encrypt` uses the current session key, and before that call it
    // would be an old one that the server isn't told of.
    const Bytes request = encrypt(firstRequest(token));
    // Counts the whole package, its own two bytes included: 8 of magic, 256 of key block and 48 of
    // request would give 314.
    const std::size_t length =
        magicPacket.size() + lengthPrefixSize + key_block->size() + request.size();
    return BufferWriter()
        .bytes(asBytes(magicPacket))
        .u16(static_cast<std::uint16_t>(length))
        .bytes(*key_block)
        .bytes(request)
        .written();
}

std::optional<Bytes> package_frame(ByteView package) {
    // Checked before encrypting, on the plain size; the limit must leave room for what encryption
    // adds, or the 16-bit length would wrap.
    if (package.size() > maxPackageToServer) return std::nullopt;
    const Bytes ciphertext = encrypt(package);
    const auto length = static_cast<std::uint16_t>(lengthPrefixSize + ciphertext.size());
    return BufferWriter().u16(length).bytes(ciphertext).written();
}

std::optional<Bytes> decryptPackage(ByteView ciphertext) {
    const auto text = aes_decrypt(base64_buffer_encode(ciphertext));
    return text ? base64_buffer_decode(*text) : std::nullopt;
}

// Gives at most one frame, so call it until it gives nothing; by then all of `arrived` is used up.
std::optional<Bytes> FrameGatherer::take(ByteView& arrived) {
    if (!fillTo(lengthPrefixSize, arrived)) return std::nullopt;
    if (!fillTo(lengthPrefixSize + BufferReader(gathered_).u16(), arrived)) return std::nullopt;
    Bytes ciphertext(gathered_.begin() + lengthPrefixSize, gathered_.end());
    gathered_.clear();
    return ciphertext;
}

bool FrameGatherer::fillTo(std::size_t size, ByteView& arrived) {
    if (gathered_.size() >= size) return true;
    // Never takes more than is missing. With 4 of 10 bytes held, 3 arriving are all taken and it
    // returns false; of the next 5 it takes 3 and leaves 2.
    const ByteView taken = arrived.first(std::min(size - gathered_.size(), arrived.size()));
    gathered_.insert(gathered_.end(), taken.begin(), taken.end());
    arrived = arrived.subspan(taken.size());
    return gathered_.size() == size;
}

}  // namespace kestrow
