/*
 * Keeps the chats of the session, each a list of messages in the order of their stamps and limited
 * in length. An added message goes through scr_chat_add_message, which starts the chat if need be,
 * lets MessageInsert place it by way of MessageFindIndex, and then has the panel, if there is one,
 * amend its clumps to match. Changes to a whole chat go through chatChanged instead, which makes
 * the panel drop its clumps.
 */
#include "online/chat/chat.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "foundation/frame_clock.h"
#include "online/chat/panel.h"
#include "online/limits.h"

namespace kestrow {
namespace {

/// Milliseconds. The client's stamps have a fraction that the wire drops.
constexpr double stampTolerance = 1;
// Longer than the three seconds after which the panel repeats its notice, so that steady typing
// shows without a gap.
constexpr RunSeconds typingNoticeLasts{5};

}  // namespace

ChatMessage::ChatMessage(std::string senderID, ServerStampMS stamp, std::string text,
                         bool isConfirmed)
    : sender(std::move(senderID)),
      timestamp(stamp),
      content(std::move(text)),
      confirmed(isConfirmed),
      localTime(frameClock.frameRunTime) {}

Chat::Chat(std::string otherUserID, bool hasReachedEnd, ServerStampMS readUpTo)
    : otherUser(std::move(otherUserID)), reachedEnd(hasReachedEnd), readTimeStamp(readUpTo) {}

SharedMessage Chat::MessageFind(ServerStampMS timestamp) const {
    const auto index = MessageFindIndex(timestamp);
    return index && messages[*index]->timestamp == timestamp ? messages[*index] : nullptr;
}

// Searches from the newest end and relies on the order by stamp. With messages at 1000, 2000 and
// 3000, a search for 1999.4 gives index 1, since 2000 is within the tolerance.
std::optional<std::size_t> Chat::MessageFindIndex(ServerStampMS timestamp) const {
    for (std::size_t index = messages.size(); index-- > 0;) {
        if (messages[index]->timestamp <= timestamp + stampTolerance) return index;
    }
    return std::nullopt;
}

SharedMessage Chat::MessageInsert(SharedMessage message) {
    const auto before = MessageFindIndex(message->timestamp);
    auto place = static_cast<std::ptrdiff_t>(before ? *before + 1 : 0);
    SharedMessage gaveWay;
    if (messages.size() >= maxMessagesPerChat) {
        if (place == 0) {
            logDropped(Store::Messages);
            return message;
        }
        gaveWay = std::move(messages.front());
        messages.erase(messages.begin());
        // Taking out the first message has moved all others down by one: place 5 becomes 4.
        --place;
    }
    messages.insert(messages.begin() + place, std::move(message));
    return gaveWay;
}

// The walk can stop at the first message that is not past the read stamp, because all before it
// are older still. The user's own messages are passed over without being counted.
int Chat::countUnread(int most) const {
    int count = 0;
    for (auto message = messages.rbegin(); message != messages.rend() && count < most; ++message) {
        if ((*message)->timestamp <= readTimeStamp) break;
        if ((*message)->sender == otherUser) ++count;
    }
    return count;
}

bool Chat::otherUserTyping() const {
    return otherUserTypingTime && RunClock::now() - *otherUserTypingTime < typingNoticeLasts;
}

Chat* findChat(const std::string& chatID) {
    const auto found = chats.find(chatID);
    return found == chats.end() ? nullptr : &found->second;
}

bool hasRoomForChat(const std::string& chatID) {
    if (chats.size() < maxChats || chats.contains(chatID)) return true;
    logDropped(Store::Chats);
    return false;
}

void scr_chat_add_message(const std::string& chatID, SharedMessage message) {
    Chat& chat =
        chats.try_emplace(chatID, chatID, true, frameClock.currentTimeStampMS).first->second;
    const SharedMessage gaveWay = chat.MessageInsert(message);
    // The message itself was too old for a full chat, so the panel has nothing to change.
    if (gaveWay == message) return;
    auto* panel = instance_find<oMenuChat>();
    if (panel == nullptr) return;
    if (gaveWay) panel->messageRemoved(chatID, gaveWay);
    panel->messageAdded(chatID, std::move(message));
}

void replaceChat(const std::string& chatID, ServerStampMS readTimeStamp) {
    Chat replacement(chatID, false, readTimeStamp);
    replacement.awaitsHistory = true;
    if (const Chat* old = findChat(chatID)) {
        // What the chat shows stays in view until the server's history comes and brings what it
        // lacks; the user's messages that wait for the server stay until the history tells.
        replacement.messages = old->messages;
        // A read that the server lacks still stands, and is sent again.
        replacement.readTimeStamp = std::max(readTimeStamp, old->readTimeStamp);
    }
    // The old chat's pointer leads into the map, so what is kept of it must be copied before this
    // overwrites it. A typing notice is not carried over.
    chats.insert_or_assign(chatID, std::move(replacement));
    chatChanged(chatID);
}

void chatChanged(const std::string& chatID) {
    if (auto* panel = instance_find<oMenuChat>()) panel->dropClumpsOf(chatID);
}

void scr_remove_chat(const std::string& chatID) {
    const auto found = chats.find(chatID);
    if (found == chats.end()) return;
    // The key handed over is the map's own, so the panel is told before the chat is erased.
    if (auto* panel = instance_find<oMenuChat>()) panel->chatRemoved(found->first);
    chats.erase(found);
}

}  // namespace kestrow
