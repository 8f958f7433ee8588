#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/object.h"
#include "foundation/frame_clock.h"
#include "online/framing.h"
#include "platform/socket.h"

namespace kestrow {

/// How long the server has been out of reach, for the screens that say so.
struct ConnectionStatus {
    double disconnectedTime = 0;  ///< Seconds without a confirmed connection.
    bool displayDisconnected = false;
};

inline ConnectionStatus connectionStatus;

/// The one connection to the game server. It connects, keeps alive and reconnects by itself, and
/// hands every package that arrives to its handler.
class oNetworkConnection final : public Object {
public:
    oNetworkConnection();

    void betweenFrames() override;
    void update() override;

    /// Encrypts, frames and sends a package. False when nothing went out: the connection is down,
    /// or the package is too long for a frame.
    bool send(ByteView package);

    bool connected = false;
    bool confirmedConnected = false;  ///< The server has answered the first request.
    bool connecting = false;
    bool blockConnecting = false;  ///< No further attempt is made in this run.
    double ping = 0;               ///< The last round trip, in milliseconds.

private:
    void keepAlive();
    void startAttempt();
    void takeConnectResult(bool succeeded);
    void receive(ByteView bytes);
    void drop();

    RunTime lastPacketTimeOut;
    RunTime lastPacketTimeIn;
    std::unique_ptr<Socket> socket;
    FrameGatherer bufferIncomming;
    std::string publicKey;
};

// The flags of the connection object; false while there is none.
[[nodiscard]] bool isConnected();
[[nodiscard]] bool isConfirmedConnected();

struct ServerAddress {
    std::string hostName;
    int port = 0;  ///< 0 where the override's port is no number.

    bool operator==(const ServerAddress&) const = default;
};

/// The build's server, unless the override names "host" or "host:port".
[[nodiscard]] ServerAddress serverAddress(const std::string& developerOverride);

}  // namespace kestrow
