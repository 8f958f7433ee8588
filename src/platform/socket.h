#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/bytes.h"

namespace kestrow {

struct SocketEvent {
    enum class Kind { Connected, Failed, Data, Disconnected };

    Kind kind{};
    Bytes data;
};

/// One TCP connection, from the attempt to make it. Nothing here ever waits. Destroying the socket
/// closes it, and its remaining events go with it.
class Socket {
public:
    virtual ~Socket() = default;

    /// The oldest event not yet taken. The first is `Connected` or `Failed`, and none follows
    /// `Failed` or `Disconnected`.
    [[nodiscard]] virtual std::optional<SocketEvent> poll() = 0;
    /// Sends the bytes after all earlier ones, while the socket is connected.
    virtual void send(ByteView bytes) = 0;
};

/// Where sockets come from. It outlives them.
class Network {
public:
    virtual ~Network() = default;

    /// Starts an attempt. A port outside 1 to 65535 makes one that fails.
    [[nodiscard]] virtual std::unique_ptr<Socket> connect(const std::string& hostName,
                                                          int port) = 0;
};

/// The machine's network. By the host's clock, its attempts begin at least a second apart and fail
/// after five.
[[nodiscard]] std::unique_ptr<Network> makeSystemNetwork();

}  // namespace kestrow
