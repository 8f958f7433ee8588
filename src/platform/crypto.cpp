/*
 * Seals and opens bytes with AES-GCM and RSA-OAEP, and hashes them, through OpenSSL's EVP
 * interface. Where the library fails, `require` throws; an unusable key or a tag that doesn't hold
 * comes back as `nullopt`. RSA calls take PEM texts, which pass through a small cache of parsed
 * keys on their way to `runRsa`. The base64 functions at the end wrap the byte ones, and
 * `aes_encrypt` and `aes_decrypt` share `currentKey`, so `aes_generate` has to run before them.
 */
#include "platform/crypto.h"

#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/rsa.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <vector>

#include "platform/base64.h"

namespace kestrow {
namespace {

// Makes a stateless deleter type out of a C function, so the pointers needn't carry a function
// pointer along.
template <auto free>
struct Freer {
    void operator()(auto* pointer) const { free(pointer); }
};

using Bio = std::unique_ptr<BIO, Freer<BIO_free>>;
using Cipher = std::unique_ptr<EVP_CIPHER_CTX, Freer<EVP_CIPHER_CTX_free>>;
using RsaKey = std::shared_ptr<EVP_PKEY>;
using KeyReader = decltype(&PEM_read_bio_PUBKEY);
using RsaContext = std::unique_ptr<EVP_PKEY_CTX, Freer<EVP_PKEY_CTX_free>>;

// The values are those of the last argument of `EVP_CipherInit_ex`.
enum class Direction { Decrypt = 0, Encrypt = 1 };

// Each `aes_generate` replaces it, after which texts sealed under the previous key no longer open.
SessionKey currentKey;

void require(bool succeeded) {
    if (!succeeded) throw std::runtime_error("The cryptography library failed.");
}

// For the OpenSSL calls that take an `int`, so the input must stay below 2 GiB.
int lengthOf(ByteView bytes) {
    return static_cast<int>(bytes.size());
}

/// Runs `input` through AES-GCM into `output`, and leaves the tag to the caller.
Cipher runCipher(const SessionKey& key, ByteView nonce, Direction direction, ByteView input,
                 std::uint8_t* output) {
    Cipher cipher(EVP_CIPHER_CTX_new());
    int written = 0;
    // No nonce length is set because GCM's default of 12 bytes equals `aesNonceSize`; another size
    // would need a control call first.
    require(cipher && EVP_CipherInit_ex(cipher.get(), EVP_aes_256_gcm(), nullptr, key.key.data(),
                                        nonce.data(), static_cast<int>(direction)) == 1);
    // A null output marks the input as associated data, which the tag covers but nothing encrypts.
    // It has to go in before the text.
    require(EVP_CipherUpdate(cipher.get(), nullptr, &written, key.iv.data(), lengthOf(key.iv)) ==
            1);
    // An empty view's pointer may be null, and there is nothing to run through; the tag then
    // covers the associated data alone.
    require(input.empty() ||
            EVP_CipherUpdate(cipher.get(), output, &written, input.data(), lengthOf(input)) == 1);
    return cipher;
}

// Encrypting, this computes the tag; decrypting, it checks the one set beforehand, so false there
// means that the key, nonce, IV, text or tag doesn't match.
bool finish(const Cipher& cipher) {
    std::array<std::uint8_t, EVP_MAX_BLOCK_LENGTH> rest{};  // GCM leaves none.
    int written = 0;
    return EVP_CipherFinal_ex(cipher.get(), rest.data(), &written) == 1;
}

/// Null for anything but a strong enough RSA key of the kind that `read` takes.
RsaKey parseKey(std::string_view pem, KeyReader read) {
    if (pem.empty()) return nullptr;
    // The BIO reads straight from `pem` without a copy.
    const Bio source(BIO_new_mem_buf(pem.data(), lengthOf(asBytes(pem))));
    require(source != nullptr);
    // Without this, an encrypted key would ask for its pass phrase on the terminal.
    const auto noPassPhrase = [](char*, int, int, void*) { return -1; };
    RsaKey key(read(source.get(), nullptr, noPassPhrase, nullptr), EVP_PKEY_free);
    // A failed read leaves its errors in the thread's queue, where a later OpenSSL call could take
    // them for its own.
    ERR_clear_error();
    const bool usable = key && EVP_PKEY_is_a(key.get(), "RSA") == 1 &&
                        EVP_PKEY_get_bits(key.get()) >= rsaMinimumBits;
    return usable ? std::move(key) : nullptr;
}

/// The last few texts that one reader parsed, and what came of each. A client seals the key block
/// of every connection with the same server key, and the server opens them all with its one private
/// key, while OpenSSL's decoders take far longer than the sealing itself. A test or fuzzing process
/// holds both ends, and the server runs on threads of its own.
class RecentKeys {
public:
    explicit RecentKeys(KeyReader read) : read_(read) {}

    // Parsing happens under the lock, so threads that bring the same new text parse it once.
    RsaKey parsed(std::string_view pem) {
        const std::scoped_lock lock(mutex_);
        const auto known = std::ranges::find(recent_, pem, &Entry::pem);
        if (known != recent_.end()) {
            // Moves the entry found to the front and those before it back by one: asking for C
            // turns A, B, C, D into C, A, B, D.
            std::rotate(recent_.begin(), known, known + 1);
        } else {
            // The last entry is the one unused for longest. Unusable texts are kept too, with a
            // null key, so they aren't parsed again either.
            if (recent_.size() == mostKept) recent_.pop_back();
            recent_.insert(recent_.begin(), {std::string(pem), parseKey(pem, read_)});
        }
        // The caller's share keeps the key alive even if another thread pushes the entry out.
        return recent_.front().key;
    }

private:
    struct Entry {
        std::string pem;
        RsaKey key;  ///< Null for a text that is no usable key.
    };
    static constexpr std::size_t mostKept = 4;

    const KeyReader read_;
    std::mutex mutex_;
    std::vector<Entry> recent_;  ///< The last used first.
};

RsaKey readPublicKey(std::string_view pem) {
    // An entry records what one reader made of a text, so each reader needs a cache of its own.
    static RecentKeys recent(PEM_read_bio_PUBKEY);
    return recent.parsed(pem);
}

RsaKey readPrivateKey(std::string_view pem) {
    static RecentKeys recent(PEM_read_bio_PrivateKey);
    return recent.parsed(pem);
}

std::optional<Bytes> runRsa(const RsaKey& key, Direction direction, ByteView input) {
    if (!key) return std::nullopt;
    const bool encrypting = direction == Direction::Encrypt;
    const auto start = encrypting ? EVP_PKEY_encrypt_init : EVP_PKEY_decrypt_init;
    const auto run = encrypting ? EVP_PKEY_encrypt : EVP_PKEY_decrypt;

    const RsaContext context(EVP_PKEY_CTX_new(key.get(), nullptr));
    // Both hashes must be the same at the two ends, or opening fails.
    require(context && start(context.get()) == 1 &&
            EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_OAEP_PADDING) == 1 &&
            EVP_PKEY_CTX_set_rsa_oaep_md(context.get(), EVP_sha256()) == 1 &&
            EVP_PKEY_CTX_set_rsa_mgf1_md(context.get(), EVP_sha256()) == 1);

    // The key's size is the most that either direction can give: 256 bytes for 2048 bits. `size`
    // goes in as the room available and comes out as the length written, which is shorter after
    // decrypting.
    Bytes output(EVP_PKEY_get_size(key.get()));
    std::size_t size = output.size();
    // Refused input ends here, such as a damaged ciphertext or a text too long for the padding. A
    // 2048-bit key takes at most 256 - 2 * 32 - 2 = 190 bytes.
    if (run(context.get(), output.data(), &size, input.data(), input.size()) != 1) {
        ERR_clear_error();
        return std::nullopt;
    }
    output.resize(size);
    return output;
}

template <class Write>
std::string pemText(Write write) {
    const Bio target(BIO_new(BIO_s_mem()));
    require(target && write(target.get()) == 1);
    char* text = nullptr;
    const long size = BIO_get_mem_data(target.get(), &text);
    // `text` points into the BIO's own memory, so it is copied before `target` goes.
    return {text, static_cast<std::size_t>(size)};
}

Bytes decoded(std::string_view text) {
    return base64_buffer_decode(text).value_or(Bytes{});
}

std::optional<std::string> encoded(const std::optional<Bytes>& bytes) {
    if (!bytes) return std::nullopt;
    return base64_buffer_encode(*bytes);
}

}  // namespace

Bytes secureRandomBytes(std::size_t count) {
    Bytes bytes(count);
    require(RAND_bytes(bytes.data(), lengthOf(bytes)) == 1);
    return bytes;
}

bool secretsEqual(ByteView a, ByteView b) {
    // `CRYPTO_memcmp` needs equal sizes, and unlike `memcmp` it doesn't stop at the first
    // difference.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

Digest sha256(ByteView bytes) {
    Digest digest{};
    require(EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_sha256(), nullptr) ==
            1);
    return digest;
}

SessionKey makeSessionKey() {
    // The two byte arrays leave no padding, so the block has 32 + 16 = 48 bytes and the result
    // always holds a key. Another member in `SessionKey` would break that.
    return *sessionKeyFromBlock(secureRandomBytes(sizeof(SessionKey)));
}

std::optional<SessionKey> sessionKeyFromBlock(ByteView block) {
    SessionKey key;
    if (block.size() != key.key.size() + key.iv.size()) return std::nullopt;
    std::ranges::copy(block.first(key.key.size()), key.key.begin());
    std::ranges::copy(block.last(key.iv.size()), key.iv.begin());
    return key;
}

Bytes aesSeal(const SessionKey& key, ByteView plaintext) {
    // GCM loses its protection if a nonce repeats under one key, so every call draws a new one.
    Bytes sealed = secureRandomBytes(aesNonceSize);
    // Five bytes of text make 33: the nonce at 0 to 11, the text at 12 to 16 and the tag at 17 to
    // 32. `body` is taken only after this, as resizing may move the buffer.
    sealed.resize(plaintext.size() + aesOverhead);
    std::uint8_t* const body = sealed.data() + aesNonceSize;
    const Cipher cipher =
        runCipher(key, ByteView(sealed).first(aesNonceSize), Direction::Encrypt, plaintext, body);
    // The tag exists only once `finish` has run.
    require(finish(cipher) && EVP_CIPHER_CTX_ctrl(cipher.get(), EVP_CTRL_GCM_GET_TAG, aesTagSize,
                                                  body + plaintext.size()) == 1);
    return sealed;
}

std::optional<Bytes> aesOpen(const SessionKey& key, ByteView sealed) {
    // Also keeps the unsigned subtraction below from wrapping round.
    if (sealed.size() < aesOverhead) return std::nullopt;
    Bytes plaintext(sealed.size() - aesOverhead);
    const Cipher cipher =
        runCipher(key, sealed.first(aesNonceSize), Direction::Decrypt,
                  sealed.subspan(aesNonceSize, plaintext.size()), plaintext.data());
    std::array<std::uint8_t, aesTagSize> tag{};
    std::ranges::copy(sealed.last(aesTagSize), tag.begin());
    // The expected tag must be in place before `finish` compares it.
    require(EVP_CIPHER_CTX_ctrl(cipher.get(), EVP_CTRL_GCM_SET_TAG, aesTagSize, tag.data()) == 1);
    // The text was decrypted before it was checked, so it may not leave this function until the
    // tag holds.
    if (!finish(cipher)) return std::nullopt;
    return plaintext;
}

KeyPair makeRsaKeyPair() {
    const RsaKey key(EVP_RSA_gen(rsaMinimumBits), EVP_PKEY_free);
    require(key != nullptr);
    const auto writePublic = [&](BIO* target) { return PEM_write_bio_PUBKEY(target, key.get()); };
    const auto writePrivate = [&](BIO* target) {
        // Without a cipher the private key is written unencrypted, as `parseKey` needs it, for it
        // supplies no pass phrase.
        return PEM_write_bio_PrivateKey(target, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
    };
    return {pemText(writePublic), pemText(writePrivate)};
}

std::optional<std::size_t> rsaBlockSize(std::string_view key) {
    RsaKey parsed = readPublicKey(key);
    if (!parsed) parsed = readPrivateKey(key);
    if (!parsed) return std::nullopt;
    return EVP_PKEY_get_size(parsed.get());
}

std::optional<Bytes> rsaSeal(std::string_view publicKey, ByteView plaintext) {
    return runRsa(readPublicKey(publicKey), Direction::Encrypt, plaintext);
}

std::optional<Bytes> rsaOpen(std::string_view privateKey, ByteView sealed) {
    return runRsa(readPrivateKey(privateKey), Direction::Decrypt, sealed);
}

std::string aes_generate() {
    currentKey = makeSessionKey();
    return base64_buffer_encode(currentKey.key) + "," + base64_buffer_encode(currentKey.iv);
}

std::string aes_encrypt(std::string_view text) {
    return base64_buffer_encode(aesSeal(currentKey, decoded(text)));
}

std::optional<std::string> aes_decrypt(std::string_view text) {
    return encoded(aesOpen(currentKey, decoded(text)));
}

std::optional<std::string> rsa_encrypt(std::string_view text, std::string_view publicKey) {
    return encoded(rsaSeal(publicKey, decoded(text)));
}

std::string sha_256(std::string_view text) {
    return base64_buffer_encode(sha256(decoded(text)));
}

}  // namespace kestrow
