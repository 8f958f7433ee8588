#pragma once

// The server apart from its sockets: packages go in, and answers leave through the sessions. Both
// functions throw `DecodeError` for a package that no client would send.

#include <array>
#include <atomic>

#include "dev_server/world.h"

namespace kestrow::server {

/// Answers the request in a connection package. False when the client is too old to be served.
[[nodiscard]] bool handleFirstRequest(World& world, Session& session, ByteView package);

/// How many requests of each type have been answered, in every server of the process; tests read
/// it to see what a client asked.
inline std::array<std::atomic<int>, 256> requestsAnswered{};

/// Answers any later request.
void handleRequest(World& world, Session& session, ByteView package);

}  // namespace kestrow::server
