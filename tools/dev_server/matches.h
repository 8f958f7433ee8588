#pragma once

// Invitations and play. A match that isn't the signed-in user's own is treated as unknown.

#include "dev_server/request.h"

namespace kestrow::server {

/// The list of a user's matches, as that user sees them.
void writeGamesInfo(BufferWriter& package, const World& world, const Id& user);

void invite(Request& request);
void acceptInvitation(Request& request);
void sendBoard(Request& request);
void placePiece(Request& request);
void restartMatch(Request& request);
void removeMatch(Request& request);

}  // namespace kestrow::server
