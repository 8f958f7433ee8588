#pragma once

// The server apart from its sockets: packages go in, and answers leave through the sessions. Both
// functions throw `DecodeError` for a package that no client would send.

#include "dev_server/world.h"

namespace kestrow::server {

/// Answers the request in a connection package. False when the client is too old to be served.
[[nodiscard]] bool handleFirstRequest(World& world, Session& session, ByteView package);

/// Answers any later request.
void handleRequest(World& world, Session& session, ByteView package);

}  // namespace kestrow::server
