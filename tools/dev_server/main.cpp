#include <filesystem>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "dev_server/server.h"
#include "foundation/strings.h"
#include "online/protocol.h"
#include "platform/files.h"

namespace kestrow::server {
namespace {

constexpr int highestPort = 65535;

void printUsage(std::ostream& out) {
    out << "Usage: kestrow-dev-server [--port NUMBER]\n\n"
           "A game server for developing Kestrow. It listens on 127.0.0.1, forgets everything\n"
           "when it ends, and sends no mail and no push messages.\n\n"
           "  --port NUMBER  the port (default "
        << defaultServerPort
        << "); 0 takes any free one\n"
           "  --help         show this text\n";
}

/// Nothing when the arguments make no sense.
std::optional<int> portFrom(const std::vector<std::string_view>& arguments) {
    if (arguments.empty()) return defaultServerPort;
    if (arguments.size() != 2 || arguments[0] != "--port") return std::nullopt;
    const std::optional<int> port = parseInteger(arguments[1]);
    return port >= 0 && port <= highestPort ? port : std::nullopt;
}

void serve(int port) {
    const std::filesystem::path keyFile = findDataFolder().parent_path() / KESTROW_PRIVATE_KEY;
    const std::optional<std::string> key = readFile(keyFile);
    if (!key) throw std::runtime_error("can't read " + keyFile.string());

    Server server(*key, port, [](std::string_view reason) {
        std::cerr << "Ended a connection: " << reason << '\n';
    });
    std::cout << "Listening on 127.0.0.1:" << server.port() << std::endl;
    server.run();
}

}  // namespace
}  // namespace kestrow::server

int main(int argc, char** argv) {
    using namespace kestrow::server;
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    if (arguments.size() == 1 && arguments[0] == "--help") {
        printUsage(std::cout);
        return 0;
    }
    const std::optional<int> port = portFrom(arguments);
    if (!port) {
        printUsage(std::cerr);
        return 2;
    }
    try {
        serve(*port);
    } catch (const std::exception& error) {
        std::cerr << "kestrow-dev-server: " << error.what() << '\n';
        return 1;
    }
}
