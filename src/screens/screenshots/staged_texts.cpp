/*
 * Remembers the keys behind staged names and messages, so that the shown texts can be replaced
 * when the language changes. Matches are found again by id and messages through weak references,
 * so those that are gone are passed over.
 */
#include "screens/screenshots/staged_texts.h"

#include <set>
#include <utility>

#include "board/game_store.h"
#include "foundation/localization.h"
#include "foundation/settings.h"
#include "online/names.h"

namespace kestrow {
namespace {

void name(Game& game, const std::array<std::string, 2>& keys) {
    game.player1Name = localize_inline(keys[0]);
    game.player2Name = localize_inline(keys[1]);
    scr_fetch_names(game);
}

}  // namespace

void StagedTexts::players(Game& game) {
    Players& staged = players_.emplace_back(Players{game.identifier, {}});
    // The keys must be copied first, as the next step overwrites both names with localized text.
    staged.keys = {game.player1Name, game.player2Name};
    name(game, staged.keys);
}

void StagedTexts::message(const std::string& chatID, const std::string& senderID, double stamp,
                          std::string key) {
    auto message = std::make_shared<ChatMessage>(senderID, stamp, localize_inline(key), true);
    messages_.push_back({chatID, message, std::move(key)});
    scr_chat_add_message(chatID, std::move(message));
}

void StagedTexts::follow() {
    // Stores the present language and compares the one before it, so the texts are looked up once
    // for each change.
    if (std::exchange(language_, settings.currentLanguage) == settings.currentLanguage) return;
    lookUpPlayers();
    lookUpMessages();
}

void StagedTexts::lookUpPlayers() const {
    for (const Players& staged : players_) {
        if (const GamePtr game = gameStore.find(staged.match)) name(*game, staged.keys);
    }
}

void StagedTexts::lookUpMessages() const {
    // A set, so a chat with six changed messages is reported once.
    std::set<std::string> changed;
    for (const Message& staged : messages_) {
        if (const SharedMessage message = staged.message.lock()) {
            message->content = localize_inline(staged.key);
            changed.insert(staged.chatID);
        }
    }
    // The chat panel lays its messages out afresh.
    for (const std::string& chatID : changed) chatChanged(chatID);
}

}  // namespace kestrow
