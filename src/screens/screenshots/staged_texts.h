#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "board/game.h"
#include "online/chat/chat.h"

namespace kestrow {

/// What the staged scenes show as it stands, where the program shows no lookup: the names of online
/// players, and chat messages. They are staged as inline keys, and looked up again whenever the
/// language changes, so that a capture's pictures are each wholly in their own language.
class StagedTexts {
public:
    /// The match's player names, which are inline keys, become what the keys stand for, in the
    /// match and in the name map.
    void players(Game& game);
    /// Adds a confirmed message to the chat with that user.
    void message(const std::string& chatID, const std::string& senderID, double stamp,
                 std::string key);

    /// Looks everything up again if the language has changed since the last lookup.
    void follow();

private:
    void lookUpPlayers() const;
    void lookUpMessages() const;

    struct Players {
        std::string match;
        std::array<std::string, 2> keys;
    };
    struct Message {
        std::string chatID;
        std::weak_ptr<ChatMessage> message;
        std::string key;
    };

    std::vector<Players> players_;
    std::vector<Message> messages_;
    std::string language_;
};

}  // namespace kestrow
