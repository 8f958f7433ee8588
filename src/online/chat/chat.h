#pragma once

// The user has one chat with each online opponent, shared by all matches between the two.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/frame_clock.h"
#include "platform/font.h"

namespace kestrow {

/// Where an emoji stands in a message's lines.
struct PlacedEmoji {
    int index = 0;  ///< In the catalogue.
    double x = 0;   ///< Its right end, in pixels of the font.
    int line = 0;
};

/// A moment by the server's clock, in milliseconds since 1970, as the server stamps messages.
using ServerStampMS = double;

struct ChatMessage {
    ChatMessage(std::string senderID, ServerStampMS stamp, std::string text, bool isConfirmed);

    /// Breaks the content into lines of that width, in pixels of the font.
    void CalculateText(const Font& font, double width);

    std::string sender;
    /// The client's estimate of the server's clock until confirmed.
    ServerStampMS timestamp;
    std::string content;
    bool confirmed;                             ///< The server has it.
    RunTime localTime;                          ///< When this record was made.
    std::vector<std::string> formattedContent;  ///< The lines, with four spaces for each emoji.
    std::vector<PlacedEmoji> formattedEmoji;
};

/// A chat and the panel's clumps hold the same messages.
using SharedMessage = std::shared_ptr<ChatMessage>;

struct Chat {
    Chat(std::string otherUserID, bool hasReachedEnd, ServerStampMS readUpTo);

    /// The message at `MessageFindIndex`, if it has exactly that stamp; else null.
    [[nodiscard]] SharedMessage MessageFind(ServerStampMS timestamp) const;
    /// The newest message that is stamped at most a millisecond later.
    [[nodiscard]] std::optional<std::size_t> MessageFindIndex(ServerStampMS timestamp) const;
    /// Puts the message just after the one that `MessageFindIndex` gives, or else first. A full
    /// chat keeps its newest messages (see "online/limits.h"): the one that would then stand first
    /// gives way, and is returned. That is the message itself when it is older than all that the
    /// chat holds, and then the first such drop on a connection is logged. Null when none gave way.
    SharedMessage MessageInsert(SharedMessage message);

    /// How many of the other user's messages are unread, up to `most`.
    [[nodiscard]] int countUnread(int most) const;
    /// A typing notice holds for a few seconds.
    [[nodiscard]] bool otherUserTyping() const;

    std::vector<SharedMessage> messages;  ///< Oldest first.
    std::string otherUser;
    bool reachedEnd;  ///< No history needs fetching.
    /// The records have listed the chat, and its history has not come since: whatever else comes
    /// meanwhile joins that history and does not stand in for it.
    bool awaitsHistory = false;
    ServerStampMS readTimeStamp;  ///< Messages stamped later are unread.
    std::optional<RunTime> otherUserTypingTime;
};

/// By the other user's id.
inline std::map<std::string, Chat> chats;

/// Null when there is none.
[[nodiscard]] Chat* findChat(const std::string& chatID);

/// Whether the store takes a chat of that id: it holds it, or has room for one more (see
/// "online/limits.h"). The first refusal on a connection is logged.
[[nodiscard]] bool hasRoomForChat(const std::string& chatID);

/// Stores a message, starting the chat if need be, and keeps the chat panel in step. In a full chat
/// it takes the place of the oldest, as `Chat::MessageInsert` tells.
void scr_chat_add_message(const std::string& chatID, SharedMessage message);

/// Stores a chat whose history is still to be fetched, in place of any with that id. What that one
/// held stays in view until the history comes, and it is read up to the later of that stamp and the
/// one it had.
void replaceChat(const std::string& chatID, ServerStampMS readTimeStamp);

/// Tells the chat panel that a chat's messages have changed in some other way than by adding one.
void chatChanged(const std::string& chatID);

/// Forgets a chat. A panel that shows it folds shut.
void scr_remove_chat(const std::string& chatID);

}  // namespace kestrow
