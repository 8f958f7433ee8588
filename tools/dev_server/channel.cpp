/*
 * Cuts the client's byte stream into packages and seals the replies. `receive` collects bytes, and
 * `nextPackage` removes one complete unit from their front, or returns nothing until more have
 * arrived. `key_` decides what is expected: while it is empty, a connection package that brings
 * the session key, and afterwards plain frames.
 */
#include "dev_server/channel.h"

#include <stdexcept>

#include "foundation/buffer.h"
#include "online/protocol.h"

namespace kestrow::server {

void Channel::receive(ByteView bytes) {
    received_.insert(received_.end(), bytes.begin(), bytes.end());
}

std::optional<Bytes> Channel::nextPackage() {
    if (!key_) return takeConnectionPackage();
    const std::optional<Bytes> ciphertext = takeCounted(0);
    if (!ciphertext) return std::nullopt;
    return decrypt(*ciphertext);
}

// Throws `std::bad_optional_access` if no connection package has set the key yet.
Bytes Channel::frame(ByteView package) const {
    if (package.size() > maxPackageFromServer) throw std::length_error("a reply is too long");
    const Bytes ciphertext = aesSeal(key_.value(), package);
    const auto length = static_cast<std::uint16_t>(ciphertext.size());
    return BufferWriter().u16(length).bytes(ciphertext).written();
}

/// Takes a unit whose length field counts all of it, and gives what follows that field.
std::optional<Bytes> Channel::takeCounted(std::size_t lengthOffset) {
    const std::size_t headerSize = lengthOffset + lengthPrefixSize;
    if (received_.size() < headerSize) return std::nullopt;
    const std::size_t length = BufferReader(ByteView(received_).subspan(lengthOffset)).u16();
    // A length smaller than its own header would put the `subspan` below out of range.
    if (length < headerSize) throw DecodeError("impossible length");
    if (received_.size() < length) return std::nullopt;

    const ByteView body = ByteView(received_).first(length).subspan(headerSize);
    // Copied before the erase, because `body` is a view into `received_`.
    Bytes taken(body.begin(), body.end());
    received_.erase(received_.begin(), received_.begin() + static_cast<std::ptrdiff_t>(length));
    return taken;
}

std::optional<Bytes> Channel::takeConnectionPackage() {
    // Compares as much of the greeting as has arrived, so a wrong first byte fails at once, while
    // an empty or partial buffer just waits.
    const std::string_view greeting = asText(received_).substr(0, magicPacket.size());
    if (!magicPacket.starts_with(greeting)) throw DecodeError("wrong greeting");
    const std::optional<Bytes> body = takeCounted(magicPacket.size());
    if (!body) return std::nullopt;

    BufferReader fields(*body);
    const auto keyBlock = rsaOpen(privateKey_, fields.bytes(rsaBlockSize(privateKey_).value()));
    if (keyBlock) key_ = sessionKeyFromBlock(*keyBlock);
    if (!key_) throw DecodeError("the client holds another server's public key");
    // The request follows the RSA block and is sealed with the key from that block, so `key_` has
    // to be set first.
    return decrypt(fields.bytes(fields.remaining()));
}

Bytes Channel::decrypt(ByteView ciphertext) const {
    std::optional<Bytes> package = aesOpen(key_.value(), ciphertext);
    if (!package) throw DecodeError("a frame failed its tag");
    return std::move(*package);
}

}  // namespace kestrow::server
