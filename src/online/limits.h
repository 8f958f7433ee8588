#pragma once

// How much the client keeps of what the server sends. No honest server comes near these limits (see
// docs/protocol.md); past them, whatever else arrives is dropped, so that a server gone wrong costs
// a bounded amount of memory and time.

#include <cstddef>

namespace kestrow {

/// Online matches, invitations included: a server lists all of a user's matches in one list, which
/// holds at most 255.
inline constexpr std::size_t maxOnlineMatches = 255;
/// Twice what one list holds, for the chats that begin while the client is connected.
inline constexpr std::size_t maxChats = 512;
/// Five times the history that the server keeps of a chat.
inline constexpr std::size_t maxMessagesPerChat = 1000;

enum class Store { Matches, Chats, Messages };

/// Logs the first drop from that store on each connection.
void logDropped(Store store);

/// On each connection, the first drop is logged again.
void resetDropLog();

}  // namespace kestrow
