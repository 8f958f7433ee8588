/*
 * Runs the development server on a thread inside the test process and steers both scripted clients
 * and the real program to it. One key pair, made for this process, is shared by its servers, the
 * clients and the copied data folder. `pointProgramAt` has to come before the program starts,
 * since it swaps the data folder and writes the files that start-up reads. The server's clock is a
 * global, so servers alive at the same time share one choice.
 */
#include "support/dev_server.h"

#include <filesystem>
#include <iomanip>
#include <sstream>

#include "dev_server/world.h"
#include "platform/base64.h"
#include "platform/files.h"

namespace kestrow::test {
namespace {

namespace fs = std::filesystem;

/// Not the build's pair, whose public half may have given way to a real server's.
const KeyPair& keys() {
    // Made at the first call and kept, so that the key a client is given matches the one its
    // server was started with.
    static const KeyPair pair = makeRsaKeyPair();
    return pair;
}

/// Fills `copy` with links to all of the game's data but its public keys.
void mirrorData(const fs::path& original, const fs::path& copy) {
    // The keys are written before the links are made. The loop below passes over names that exist,
    // which keeps the original key files out of the copy.
    for (const char* name : {"public_key.txt", "public_key_formatted.txt"}) {
        if (const auto error = replaceFile(copy / name, keys().publicKey)) {
            throw std::system_error(error);
        }
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(original)) {
        const fs::path link = copy / entry.path().filename();
        // The target must be absolute, as a relative one would be looked up from the link's own
        // folder.
        if (!fs::exists(link)) fs::create_symlink(fs::absolute(entry.path()), link);
    }
}

std::uint64_t scriptedTime() {
    // Read on the server's thread while `Driver::frame` writes it on the test's.
    return static_cast<std::uint64_t>(scriptedMilliseconds.load());
}

}  // namespace

DevServer::ClockChoice::ClockChoice(Clock clock) {
    server::serverTime = clock == Clock::Scripted ? scriptedTime : server::systemTime;
}

DevServer::ClockChoice::~ClockChoice() {
    server::serverTime = server::systemTime;
}

DevServer::DevServer(Clock clock)
    : clock_(clock), server_(keys().privateKey, 0), thread_([this] { server_.run(); }) {}

DevServer::~DevServer() {
    // Makes `run` return. The thread is the last member and so the first destroyed, and its
    // destructor joins it while the server still exists; without the stop that join would wait on.
    server_.stop();
}

const std::string& DevServer::publicKey() {
    return keys().publicKey;
}

Peer DevServer::connect() const {
    Peer peer(port());
    peer.open(publicKey(), package_create(MessageType::connect).u32(APIversion));
    peer.await(MessageType::connection_finished);
    return peer;
}

Peer DevServer::signUp(const std::string& name, const std::string& password) const {
    Peer peer = connect();
    if (peer.signUp(name, name + "@example.org", password) != 1) {
        throw std::runtime_error("could not sign up as " + name);
    }
    return peer;
}

void DevServer::pointProgramAt(const TestHost& machine) const {
    // Must read `host.dataFolder` before the next line replaces it with the copy.
    mirrorData(host.dataFolder, dataFolder_.path());
    host.dataFolder = dataFolder_.path();
    host.network = makeSystemNetwork();
    machine.writeSaved("save.json", R"({"developer_mode":true,"developer_force_ip":"127.0.0.1:)" +
                                        std::to_string(port()) + R"("})");
}

void DevServer::pointProgramAt(const TestHost& machine, const Identity& identity) const {
    pointProgramAt(machine);
    std::ostringstream file;
    // `std::quoted` puts a backslash before quotes and backslashes, as JSON wants. The token is
    // raw bytes, hence the base64.
    file << R"({"id":)" << std::quoted(identity.id) << R"(,"username":)"
         << std::quoted(identity.name) << R"(,"email":)" << std::quoted(identity.email)
         << R"(,"token":)" << std::quoted(base64_buffer_encode(identity.token)) << "}";
    machine.writeSaved("account.json", file.str());
}

}  // namespace kestrow::test
