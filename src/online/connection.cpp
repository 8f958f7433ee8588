/*
 * Keeps the game connected to its server and passes packages in both directions. `update` starts
 * an attempt whenever there is neither a connection nor an attempt under way, and otherwise
 * watches the open connection for silence. `betweenFrames` polls the socket, whose events complete
 * the attempt, deliver bytes or end the connection. Every loss goes through `drop`, which clears
 * the flags, so that the next check in `update` starts over. The times of the last package out and
 * in decide when to ping and when to give up.
 */
#include "online/connection.h"

#include "engine/engine.h"
#include "foundation/account.h"
#include "foundation/build_settings.h"
#include "foundation/frame_clock.h"
#include "foundation/log.h"
#include "foundation/settings.h"
#include "foundation/strings.h"
#include "online/ledger.h"
#include "online/limits.h"
#include "online/messages/dispatch.h"
#include "online/scheduler.h"
#include "online/senders.h"
#include "platform/files.h"
#include "platform/host.h"

namespace kestrow {
namespace {

// Since the last package went out. An answer to it is as overdue as any other.
constexpr RunSeconds pingAfter{10};
constexpr RunSeconds silenceTimeOut{50};

// Seconds without a confirmed connection.
constexpr double disconnectedAtStart = 1;
// At the start the count begins at 1, so the notice comes after about two seconds; a later loss
// gets the full three.
constexpr double disconnectedShownAfter = 3;

/// Keeps a server that never stops sending from holding up the frame.
constexpr int maxEventsPerFrame = 16;

/// For the log.
double seconds(RunTime time) {
    return time.time_since_epoch().count();
}

std::string readPublicKey() {
    const bool onIOS = host.device.system == OperatingSystem::IOS;
    return readFile(host.dataFolder / (onIOS ? "public_key_formatted.txt" : "public_key.txt"))
        .value_or("");
}

}  // namespace

// `lastPacketTimeIn` copies `lastPacketTimeOut`, which works because the class declares that one
// first.
oNetworkConnection::oNetworkConnection()
    : lastPacketTimeOut(RunClock::now()),
      lastPacketTimeIn(lastPacketTimeOut),
      publicKey(readPublicKey()) {
    connectionStatus = {.disconnectedTime = disconnectedAtStart};
    // A trial whose result is thrown away. `takeConnectResult` calls `value()` on a package sealed
    // with this key, so no attempt may start with a key that can't seal.
    if (!rsaSeal(publicKey, asBytes(magicPacket))) {
        log("The server's public key is missing or unreadable; playing offline");
        blockConnecting = true;
    }
}

void oNetworkConnection::betweenFrames() {
    // The socket is tested in each round because handling an event can drop the connection and
    // destroy it.
    for (int count = 0; socket && count < maxEventsPerFrame; ++count) {
        const std::optional<SocketEvent> event = socket->poll();
        if (!event) return;
        switch (event->kind) {
            case SocketEvent::Kind::Connected: takeConnectResult(true); break;
            case SocketEvent::Kind::Failed: takeConnectResult(false); break;
            case SocketEvent::Kind::Data: receive(event->data); break;
            case SocketEvent::Kind::Disconnected: drop(); break;
        }
    }
}

void oNetworkConnection::update() {
    if (connected) keepAlive();
    // `keepAlive` may just have dropped the connection, in which case the new attempt starts in
    // this same frame.
    if (!connected && !connecting && !blockConnecting) startAttempt();

    double& time = connectionStatus.disconnectedTime;
    time = confirmedConnected ? 0 : time + frameClock.deltaTimeGameS;
    connectionStatus.displayDisconnected = time > disconnectedShownAfter;
}

bool oNetworkConnection::send(ByteView package) {
    if (!connected || !socket) return false;
    const std::optional<Bytes> frame = package_frame(package);
    if (!frame) {
        log("Did not send a package of type ", package.front(), ": it is too long");
        return false;
    }
    // Set only when something really goes out: a refused package must not put off the next ping.
    lastPacketTimeOut = RunClock::now();
    socket->send(*frame);
    return true;
}

void oNetworkConnection::keepAlive() {
    const RunTime now = RunClock::now();
    const RunSeconds silence = now - lastPacketTimeOut;
    // Any frame that arrives after the last package counts as its reply. Sent at 100 and last
    // received at 98, the reply is missing once `answerTimeOut` has passed since 100; received at
    // 101, it is not.
    const bool replyMissing = lastPacketTimeOut > lastPacketTimeIn && silence > answerTimeOut;
    // Whatever else arrives meanwhile: the answer to that one request is lost.
    const bool answerMissing = answerOverdue(now);
    if (silence > silenceTimeOut || replyMissing || answerMissing) {
        log("Disconnected because ", seconds(lastPacketTimeIn), seconds(lastPacketTimeOut),
            seconds(now), answerMissing ? " (an answer is overdue)" : "");
        drop();
    } else if (silence > pingAfter) {
        scr_network_ping();
    }
}

void oNetworkConnection::startAttempt() {
    connecting = true;
    // Equal times mean that no reply is awaited, so the silence of the old connection can't end
    // the new one.
    lastPacketTimeOut = lastPacketTimeIn = RunClock::now();
    scr_reset_data_requests();
    resetDropLog();
    // Half a frame from the old connection would otherwise be joined to the first bytes of the new
    // one.
    bufferIncomming = {};
    const ServerAddress address = serverAddress(settings.developerIpOverride);
    socket = host.network->connect(address.hostName, address.port);
}

void oNetworkConnection::takeConnectResult(bool succeeded) {
    connecting = false;
    lastPacketTimeIn = RunClock::now();
    if (!succeeded) {
        log("Failed connection");
        return;
    }
    connected = true;
    scr_reset_data_requests();  // Whatever was requested during the attempt never went out.
    // Goes straight to the socket, not through `send`, which would encrypt and frame it again
    // although the server doesn't have the session key yet.
    socket->send(makeConnectionPackage(publicKey, account.token).value());
    firstRequestSent();
}

// One event may bring several frames or only a piece of one. `take` moves `bytes` past what it
// used and keeps an unfinished frame for the next event.
void oNetworkConnection::receive(ByteView bytes) {
    // Only a whole frame is a sign of life: a server that trickles out bytes may be stuck.
    while (const std::optional<Bytes> ciphertext = bufferIncomming.take(bytes)) {
        lastPacketTimeIn = RunClock::now();
        if (!scr_network_package_parse(*ciphertext)) {
            log("Received a frame that could not be decrypted");
            drop();
            return;
        }
    }
}

// The flags and the socket go first, so that whatever `connectionLost` sets off already finds the
// connection down.
void oNetworkConnection::drop() {
    connected = confirmedConnected = connecting = false;
    socket.reset();
    log("Disconnected from server");
    // The answers to what was sent on it never come.
    connectionLost();
}

bool isConnected() {
    const auto* connection = instance_find<oNetworkConnection>();
    return connection != nullptr && connection->connected;
}

bool isConfirmedConnected() {
    const auto* connection = instance_find<oNetworkConnection>();
    return connection != nullptr && connection->confirmedConnected;
}

ServerAddress serverAddress(const std::string& developerOverride) {
    if (developerOverride.empty()) return {std::string(build::serverHost), defaultServerPort};
    const std::vector<std::string> pieces = string_split(developerOverride, ":");
    // "host:7000" gives port 7000, "host:x" gives 0, and "host" alone gives the default port.
    return {pieces[0], pieces.size() > 1 ? parseInteger(pieces[1]).value_or(0) : defaultServerPort};
}

}  // namespace kestrow
