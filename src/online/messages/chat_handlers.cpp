// The messages about chats.

#include <algorithm>
#include <set>
#include <tuple>

#include "foundation/frame_clock.h"
#include "foundation/guid.h"
#include "foundation/log.h"
#include "online/chat/panel.h"
#include "online/ledger.h"
#include "online/messages/handlers.h"
#include "online/messages/records.h"
#include "ui/popup.h"

namespace kestrow {
namespace {

/// Takes the message out of its chat; false when the chat doesn't hold it.
bool takeOut(Chat& chat, const SharedMessage& message) {
    return std::erase(chat.messages, message) > 0;
}

void confirmSentMessage(Chat& chat, const SharedMessage& message, ServerStampMS serverStamp) {
    if (!takeOut(chat, message)) return;
    message->timestamp = chat.readTimeStamp = serverStamp;
    message->confirmed = true;
    chat.MessageInsert(message);
    // The new stamp may move the message past others, start or end a clump with it, or change the
    // time shown above its clump; the panel builds its clumps anew.
    chatChanged(chat.otherUser);
}

std::vector<SharedMessage> readHistory(BufferReader& package) {
    const int count = package.s32();
    if (count < 0) throw DecodeError("impossible number of messages");
    std::vector<SharedMessage> history;
    while (std::ssize(history) < count) history.push_back(scr_network_read_chat_message(package));
    return history;
}

/// Leaves out the messages that have arrived on their own since the history was asked for.
void insertHistory(Chat& chat, const std::vector<SharedMessage>& history) {
    using Key = std::tuple<double, std::string_view, std::string_view>;
    const auto keyOf = [](const SharedMessage& message) {
        return Key(message->timestamp, message->sender, message->content);
    };
    // Keeps the texts of the keys alive while the oldest give way to newer messages.
    const std::vector<SharedMessage> heldBefore = chat.messages;
    std::set<Key> held;
    for (const SharedMessage& message : heldBefore) held.insert(keyOf(message));
    for (const SharedMessage& message : history) {
        if (!held.contains(keyOf(message))) chat.MessageInsert(message);
    }
}

}  // namespace

void scr_network_chat_message_reply(BufferReader& package) {
    const int code = package.u8();
    const std::string chatID = buffer_read_guid(package);
    const ServerStampMS echoedStamp = buffer_read_u64(package);
    const bool accepted = code == results::accepted;
    const ServerStampMS serverStamp = accepted ? buffer_read_u64(package) : 0;
    const SharedMessage message = messageAnswered(chatID, echoedStamp);
    Chat* chat = findChat(chatID);
    if (accepted) {
        if (!message) return;
        copyTaken(chatID, message->content, serverStamp);
        if (chat != nullptr) confirmSentMessage(*chat, message, serverStamp);
        return;
    }
    if (chat == nullptr || !message || !takeOut(*chat, message)) {
        log("Dropped the refusal of a message that was not sent");
        return;
    }
    chatChanged(chatID);
    if (auto* panel = instance_find<oMenuChat>()) panel->messageRefused(chatID, *message);
    scr_menu_create_popup(resultText(
        code, "menu_chat", {{results::messageTooLong, "message_too_long"}}, "message_issue"));
}

void scr_network_chat_message_sent(BufferReader& package) {
    if (!account.signedIn) return;  // It was under way when the user signed out.
    const std::string chatID = buffer_read_guid(package);
    const SharedMessage message = scr_network_read_chat_message(package);
    if (!hasRoomForChat(chatID)) return;
    const bool startsChat = findChat(chatID) == nullptr;
    scr_chat_add_message(chatID, message);
    if (startsChat) {
        // A new chat counts as read up to now, which would pass over the message that began it.
        double& readUpTo = findChat(chatID)->readTimeStamp;
        readUpTo = std::min(readUpTo, message->timestamp - 1);
    }
}

void scr_network_chat_typing_reply(BufferReader&) {}

void scr_network_chat_typing_update(BufferReader& package) {
    Chat* chat = findChat(buffer_read_guid(package));
    const bool typing = package.flag();
    if (chat == nullptr) {
        log("Tried to update typing for a non existant chat!");
    } else if (typing) {
        chat->otherUserTypingTime = RunClock::now();
    } else {
        chat->otherUserTypingTime.reset();
    }
}

void scr_network_chat_read_reply(BufferReader&) {}

void scr_network_chat_messages_request_reply(BufferReader& package) {
    const std::string chatID = buffer_read_guid(package);
    dataAnswered(DataRequest::History, chatID);
    Chat* chat = findChat(chatID);
    if (package.u8() != results::accepted || chat == nullptr) return;
    const std::vector<SharedMessage> history = readHistory(package);
    const bool reachedEnd = package.flag();

    // The user's messages that the history holds give way to their copies first, so that in a
    // full chat none of the history gives way to them.
    holdAgainstHistory(*chat, history);
    insertHistory(*chat, history);
    if (reachedEnd) chat->reachedEnd = true;
    // One that brings nothing and has more to come is asked for again.
    if (reachedEnd || !history.empty()) chat->awaitsHistory = false;
    chatChanged(chat->otherUser);
}

}  // namespace kestrow
