// What waits through a lost connection, held against the records that the resumed session brings.

#include <algorithm>
#include <cctype>
#include <set>

#include "board/game_store.h"
#include "board/rules.h"
#include "board/screen/match_flow.h"
#include "board/view/grid_control.h"
#include "foundation/localization.h"
#include "foundation/log.h"
#include "online/forms.h"
#include "online/ledger.h"
#include "online/matches.h"
#include "online/messages/records.h"
#include "online/senders.h"
#include "ui/popup.h"

namespace kestrow {
namespace {

enum class Verdict { Made, SendAgain, TakeBack };

Verdict verdictOn(const WaitingChange& change, const GameInfo* held, Slot myPiece) {
    switch (change.change) {
        case MatchChange::Accept:
            if (held == nullptr) return Verdict::TakeBack;
            return held->state == GameState::Invite ? Verdict::SendAgain : Verdict::Made;
        case MatchChange::Move:
            if (held == nullptr) return Verdict::TakeBack;
            if (held->turnCount >= change.turnCount) return Verdict::Made;
            // Nobody has moved since: the cell is still empty there.
            return held->state == GameState::Play && held->turn == myPiece &&
                           countedUp(held->turnCount) == change.turnCount
                       ? Verdict::SendAgain
                       : Verdict::TakeBack;
        case MatchChange::Restart:
            if (held == nullptr) return Verdict::TakeBack;
            if (held->state != GameState::End && held->turnCount >= change.turnCount) {
                return Verdict::Made;
            }
            // Still the ended round, in which the user is the one to begin the next.
            return held->state == GameState::End && held->turn != myPiece &&
                           countedUp(held->turnCount) == change.turnCount
                       ? Verdict::SendAgain
                       : Verdict::TakeBack;
        case MatchChange::Removal: return held == nullptr ? Verdict::Made : Verdict::SendAgain;
    }
    return Verdict::Made;
}

/// The record as it stands once a change that is sent again is made, for the changes after it.
void project(const WaitingChange& change, const Game& game, GameInfo& held) {
    held.turnCount = change.turnCount;
    if (change.change == MatchChange::Accept) {
        held.state = GameState::Play;
        held.turn = game.turn;
    } else if (change.change == MatchChange::Move || change.change == MatchChange::Restart) {
        held.state = GameState::Play;
        held.turn = get_other_piece(game.myPiece);
    }
}

void sendAgain(const WaitingChange& change) {
    log("Sending again a change that the server had not made");
    switch (change.change) {
        case MatchChange::Accept: scr_network_send_accept_game(change.matchID); break;
        case MatchChange::Move:
            scr_network_send_game_piece_place(change.matchID, change.cell);
            break;
        case MatchChange::Restart: scr_network_send_game_restart(change.matchID); break;
        case MatchChange::Removal: scr_network_send_game_remove(change.matchID); break;
    }
}

/// Undoes what the client showed; the records that are then stored bring the rest.
void takeBack(const WaitingChange& change, Game& game) {
    log("Took back a change that the server had not made");
    if (change.change == MatchChange::Move) {
        takeBackSentMove(game);
        if (isCurrentGame(game)) boardView().showReplacedBoard();
    } else if (change.change == MatchChange::Accept) {
        takeBackAcceptance(game);
    }
    // A new round's cleared board comes back with the download that the stored record asks for.
}

void settle(const WaitingChange& change, Game& game) {
    if (change.change == MatchChange::Move) game.sentMove.reset();
}

GameInfo* heldRecord(SessionInfo& session, const std::string& matchID) {
    const auto found = std::ranges::find(session.games, matchID, &GameInfo::id);
    return found == session.games.end() ? nullptr : &*found;
}

/// Takes out the records of the matches whose changes went out again, and of those removed.
void dropRecords(SessionInfo& session, const std::set<std::string>& resent) {
    std::erase_if(session.games, [&](const GameInfo& info) { return resent.contains(info.id); });
}

void holdChanges(SessionInfo& session) {
    std::set<std::string> resent;
    bool tookBack = false;
    for (const WaitingChange& change : std::exchange(ledger.changes, {})) {
        const GamePtr game = gameStore.find(change.matchID);
        if (!game && change.change != MatchChange::Removal) continue;
        GameInfo* held = heldRecord(session, change.matchID);
        const Slot myPiece = game ? game->myPiece : Slot::None;
        switch (verdictOn(change, held, myPiece)) {
            case Verdict::Made:
                if (game) settle(change, *game);
                break;
            case Verdict::SendAgain:
                sendAgain(change);
                if (game && held != nullptr) project(change, *game, *held);
                resent.insert(change.matchID);
                break;
            case Verdict::TakeBack:
                takeBack(change, *game);
                tookBack = true;
                break;
        }
    }
    dropRecords(session, resent);
    if (tookBack) scr_menu_create_popup(localize("menu_main", "no_connection"));
}

/// Names are the same whatever the case of their ASCII letters.
bool sameName(std::string_view one, std::string_view other) {
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    return std::ranges::equal(one, other, {}, lower, lower);
}

/// A lost invitation whose match the records hold was answered after all.
void holdInvitation(const SessionInfo& session) {
    const std::optional<std::string> name = std::exchange(ledger.lostInvitation, std::nullopt);
    if (!name) return;
    auto* form = instance_find<NewGameForm>();
    if (form == nullptr || form->opponentName() != *name) return;
    const bool made = std::ranges::any_of(session.games, [&](const GameInfo& info) {
        return info.state == GameState::Invite && info.myPiece == Slot::Cross &&
               !gameStore.find(info.id) && sameName(info.otherName, *name);
    });
    if (!made) return;
    scr_menu_close_popups(localize("menu_main", "failed_connection"));
    form->closeForm();
}

void holdMessagesOfUnlistedChats(const SessionInfo& session) {
    // A chat that has gone meanwhile, with the other user's account, takes its messages along.
    std::erase_if(ledger.messages, [](const WaitingMessage& waiting) {
        return findChat(waiting.chatID) == nullptr;
    });
    for (WaitingMessage& waiting : ledger.messages) {
        const bool listed = std::ranges::any_of(
            session.chats, [&](const ChatInfo& chat) { return chat.otherUser == waiting.chatID; });
        // A chat that the server doesn't list holds none of them.
        if (!waiting.unsure || listed) continue;
        if (scr_network_send_chat_message(waiting.chatID, *waiting.message)) waiting.unsure = false;
    }
}

}  // namespace

void holdAgainstRecords(SessionInfo& session) {
    holdChanges(session);
    holdInvitation(session);
    holdMessagesOfUnlistedChats(session);
}

void holdAgainstHistory(Chat& chat, const std::vector<SharedMessage>& history) {
    std::set<const ChatMessage*> claimed;
    const auto heldCopy = [&](const WaitingMessage& waiting) {
        const auto found = std::ranges::find_if(history, [&](const SharedMessage& message) {
            return message->sender == waiting.message->sender &&
                   message->content == waiting.message->content &&
                   message->timestamp > waiting.heldAfter && !claimed.contains(message.get());
        });
        return found == history.end() ? nullptr : found->get();
    };
    std::erase_if(ledger.messages, [&](WaitingMessage& waiting) {
        if (waiting.chatID != chat.otherUser || !waiting.unsure) return false;
        if (const ChatMessage* copy = heldCopy(waiting)) {
            // The server has it: its copy in the history takes the place of the client's.
            claimed.insert(copy);
            std::erase(chat.messages, waiting.message);
            return true;
        }
        if (scr_network_send_chat_message(waiting.chatID, *waiting.message)) {
            log("Sent again a message that the server had not stored");
            waiting.unsure = false;
        }
        return false;
    });
}

}  // namespace kestrow
