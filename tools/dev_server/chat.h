#pragma once

// Two users can write to each other once one has invited the other. On the wire each of them knows
// the chat by the other's id.

#include "dev_server/request.h"

namespace kestrow::server {

/// Keeps what the two have written before.
void openConversation(World& world, const Id& a, const Id& b);

/// Everyone with whom the user has a chat, the most recently used first.
[[nodiscard]] std::vector<Id> chatPartnersOf(const World& world, const Id& user);

/// The list of a user's chats, or of as many as a list holds.
void writeChatsInfo(BufferWriter& package, const World& world, const Id& user);

void postMessage(Request& request);
void relayTyping(Request& request);
void markRead(Request& request);
void sendHistory(Request& request);

}  // namespace kestrow::server
