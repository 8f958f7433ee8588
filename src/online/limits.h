#pragma once

// How much the client keeps of what the server sends, so that a server gone wrong costs a bounded
// amount of memory and time (see docs/protocol.md). No honest server comes near the limits of
// matches and chats; past them, whatever else arrives is dropped. A long chat does reach its limit,
// and from then on keeps its newest messages.

#include <cstddef>

namespace kestrow {

/// Online matches, invitations included: a server lists all of a user's matches in one list, which
/// holds at most 255.
inline constexpr std::size_t maxOnlineMatches = 255;
/// Twice what one list holds, for the chats that begin while the client is connected.
inline constexpr std::size_t maxChats = 512;
/// Five times the history that the server keeps of a chat. In a full chat a newer message, the
/// user's own as well, takes the place of the oldest; one older than all that it holds is dropped,
/// and only that counts as a drop.
inline constexpr std::size_t maxMessagesPerChat = 1000;

enum class Store { Matches, Chats, Messages };

/// Logs the first drop from that store on each connection.
void logDropped(Store store);

/// On each connection, the first drop is logged again.
void resetDropLog();

}  // namespace kestrow
