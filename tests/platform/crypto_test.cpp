/*
 * Checks hashing, sealing with a session key, and the RSA key blocks that are sealed with a public
 * key and opened with the private one. Opening gives nothing if the key or any byte is wrong, so
 * the tests change their input piece by piece. Parsing of PEM keys is counted by wrappers around
 * OpenSSL's two parsers, which shows that a key parsed once is kept for later calls.
 */
#include "platform/crypto.h"

#include <gtest/gtest.h>

#include "foundation/strings.h"
#include "platform/base64.h"
#include "support/scripted_server.h"

namespace {

// Counts calls of both wrappers for the whole process, so it is set to 0 before each measurement.
int keysParsed = 0;

}  // namespace

// The parsers are OpenSSL's, whose types the tests need not know.
extern "C" {
// The linker's wrap option sends calls of a function to its __wrap_ name and keeps the original
// under __real_. Both names depend on C linkage, as C++ would alter them.
void* __real_PEM_read_bio_PUBKEY(void*, void*, void*, void*);
void* __real_PEM_read_bio_PrivateKey(void*, void*, void*, void*);

void* __wrap_PEM_read_bio_PUBKEY(void* source, void* key, void* passPhrase, void* context) {
    ++keysParsed;
    return __real_PEM_read_bio_PUBKEY(source, key, passPhrase, context);
}

void* __wrap_PEM_read_bio_PrivateKey(void* source, void* key, void* passPhrase, void* context) {
    ++keysParsed;
    return __real_PEM_read_bio_PrivateKey(source, key, passPhrase, context);
}
}

namespace kestrow::test {
namespace {

const KeyPair& keys() {
    // Making an RSA key is slow, so the pair is made at its first use and then shared.
    static const KeyPair pair = makeRsaKeyPair();
    return pair;
}

TEST(Crypto, HashesTheStandardExample) {
    EXPECT_EQ(hexText(base64_buffer_decode(sha_256("YWJj")).value()),
              "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD");
}

// Sealed by another implementation, so that nonce, tag and associated data are where others expect.
TEST(Crypto, OpensAForeignCiphertext) {
    SessionKey key;
    key.key.fill(0x11);
    key.iv.fill(0x22);
    // The sealed form is 12 bytes of nonce, a ciphertext as long as the plaintext, here 13 bytes,
    // and 16 bytes of tag.
    EXPECT_EQ(aesOpen(key, bytesOf("333333333333333333333333 E2EA2423EAFB1B0CD3989902D0 "
                                   "5CC7F124FE99B78015DCA7D4408B3F51")),
              bytesOf("'five in a row'"));
}

TEST(Crypto, SealsWithAFreshNonceAndNoticesEveryChange) {
    SessionKey key = makeSessionKey();
    const Bytes plaintext = bytesOf("'hello'");
    const Bytes sealed = aesSeal(key, plaintext);
    EXPECT_EQ(aesOpen(key, sealed), plaintext);
    EXPECT_NE(aesSeal(key, plaintext), sealed);
    EXPECT_EQ(aesOpen(key, aesSeal(key, {})), Bytes{});

    // Each byte is changed by one bit in turn, nonce and tag included, and each shorter length is
    // tried, from nothing to one byte less.
    for (std::size_t at = 0; at < sealed.size(); ++at) {
        Bytes changed = sealed;
        changed[at] ^= 1;
        EXPECT_FALSE(aesOpen(key, changed)) << at;
        EXPECT_FALSE(aesOpen(key, ByteView(sealed).first(at))) << at;
    }
    // The nonce travels with the message, yet the key's iv takes part as well: with another iv the
    // same message no longer opens.
    key.iv[0] ^= 1;
    EXPECT_FALSE(aesOpen(key, sealed));
}

TEST(Crypto, OnlyThePrivateKeyOpensAKeyBlock) {
    const Bytes block = secureRandomBytes(48);
    Bytes sealed = rsaSeal(keys().publicKey, block).value();
    EXPECT_EQ(sealed.size(), rsaBlockSize(keys().privateKey));
    EXPECT_EQ(rsaOpen(keys().privateKey, sealed), block);
    EXPECT_FALSE(rsaOpen(keys().publicKey, sealed));
    sealed.back() ^= 1;
    EXPECT_FALSE(rsaOpen(keys().privateKey, sealed));
}

/// Connects as a client and a server in one process do, and gives how many PEM texts were parsed.
int parsesOfConnections(const KeyPair& pair, int count) {
    keysParsed = 0;
    for (int connection = 0; connection < count; ++connection) {
        const Bytes block = secureRandomBytes(48);
        const Bytes sealed = rsaSeal(pair.publicKey, block).value();
        EXPECT_EQ(sealed.size(), rsaBlockSize(pair.privateKey));
        EXPECT_EQ(rsaOpen(pair.privateKey, sealed), block);
    }
    return keysParsed;
}

TEST(Crypto, ParsesEachKeyOnceForManyConnections) {
    // The shared pair may have been parsed by an earlier test, which would lower the count, so
    // this test makes its own pairs.
    const KeyPair first = makeRsaKeyPair();
    const KeyPair second = makeRsaKeyPair();
    // The public key, the private one, and the private one tried as a public key.
    EXPECT_EQ(parsesOfConnections(first, 3), 3);
    EXPECT_EQ(parsesOfConnections(second, 3), 3);
    // The first pair is still known after the second was used, so more than the latest pair is
    // kept.
    EXPECT_EQ(parsesOfConnections(first, 3), 0);
    EXPECT_FALSE(rsaOpen(second.privateKey, rsaSeal(first.publicKey, bytesOf("01")).value()));
}

TEST(Crypto, RefusesKeysThatAreDamagedOrWeak) {
    const std::string weak = R"(-----BEGIN PUBLIC KEY-----
MIGfMA0GCSqGSIb3DQEBAQUAA4GNADCBiQKBgQCZfFNhiPwnWMAJ+UA9RH6l5PHG
viBMMIqvxUjNdyXaEjhLL1YfwBelofYBZzcoU6kncJVh139mPiQlQUUccnAG8LXh
8amMSdeORCf0exUg/PsovGKSHRS8+PzTkwvi2pScdYM2uQtkrxii/TbHiSV7wj0J
flISZxxCKjU50olWuQIDAQAB
-----END PUBLIC KEY-----
)";
    for (const std::string& key : {std::string(), keys().publicKey.substr(0, 200), weak}) {
        EXPECT_FALSE(rsaSeal(key, bytesOf("01"))) << key;
    }
}

}  // namespace
}  // namespace kestrow::test
