// Run by the build: writes a new key pair for the development server.

#include <iostream>

#include "platform/crypto.h"
#include "platform/files.h"

int main(int argc, char** argv) {
    using namespace kestrow;
    if (argc != 3) {
        std::cerr << "Usage: kestrow-make-keys PRIVATE_KEY_FILE PUBLIC_KEY_FILE\n";
        return 2;
    }
    const KeyPair keys = makeRsaKeyPair();
    std::error_code error = replaceFile(argv[1], keys.privateKey, FileAccess::OwnerOnly);
    if (!error) error = replaceFile(argv[2], keys.publicKey);
    if (error) std::cerr << "kestrow-make-keys: " << error.message() << '\n';
    return error ? 1 : 0;
}
