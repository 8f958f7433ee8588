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

/// What the records say of a change whose connection was given up. TakeBack tells the user; Gone
/// does not: the records don't hold the match, which its board request then removes.
enum class Verdict { Made, SendAgain, TakeBack, Gone };

Verdict verdictOn(const WaitingChange& change, const GameInfo* held, Slot myPiece) {
    if (held == nullptr)
        return change.change == MatchChange::Removal ? Verdict::Made : Verdict::Gone;
    switch (change.change) {
        case MatchChange::Accept:
            return held->state == GameState::Invite ? Verdict::SendAgain : Verdict::Made;
        case MatchChange::Move:
            if (held->turnCount >= change.turnCount) return Verdict::Made;
            // Nobody has moved since: the cell is still empty there.
            return held->state == GameState::Play && held->turn == myPiece &&
                           countedUp(held->turnCount) == change.turnCount
                       ? Verdict::SendAgain
                       : Verdict::TakeBack;
        case MatchChange::Restart:
            if (held->state != GameState::End && held->turnCount >= change.turnCount) {
                return Verdict::Made;
            }
            // Still the ended round, in which the user is the one to begin the next.
            return held->state == GameState::End && held->turn != myPiece &&
                           countedUp(held->turnCount) == change.turnCount
                       ? Verdict::SendAgain
                       : Verdict::TakeBack;
        case MatchChange::Removal: return Verdict::SendAgain;
    }
    return Verdict::Made;
}

/// The record as it stands once a change that is sent again is made, for the changes after it:
/// as the client showed the match when it made the change.
void project(const WaitingChange& change, GameInfo& held) {
    held.turnCount = change.turnCount;
    held.turn = change.turn;
    held.state = change.state;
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

GameInfo* heldRecord(SessionInfo& session, const std::string& matchID) {
    const auto found = std::ranges::find(session.games, matchID, &GameInfo::id);
    return found == session.games.end() ? nullptr : &*found;
}

/// Holds a change whose connection was given up against the records, and does what the verdict
/// says: sends it again, or takes it back.
Verdict holdChange(const WaitingChange& change, SessionInfo& session) {
    const GamePtr game = gameStore.find(change.matchID);
    // Removed meanwhile, with all that the client showed of it.
    if (!game && change.change != MatchChange::Removal) return Verdict::Gone;
    GameInfo* held = heldRecord(session, change.matchID);
    const Verdict verdict = verdictOn(change, held, game ? game->myPiece : Slot::None);
    switch (verdict) {
        case Verdict::Made: break;
        case Verdict::SendAgain:
            log("Sending again a change that the server had not made");
            sendMatchChangeAgain(change);
            if (held != nullptr) project(change, *held);
            break;
        case Verdict::TakeBack:
        case Verdict::Gone: takeBack(change, *game); break;
    }
    return verdict;
}

void holdChanges(SessionInfo& session) {
    // The matches whose changes still wait: their records would show them unmade.
    std::set<std::string> stillWaiting;
    std::vector<WaitingChange> live;
    bool tookBack = false;
    for (WaitingChange& change : std::exchange(ledger.changes, {})) {
        if (change.sentAt) {
            // Sent on this connection: its answer is still to come.
            stillWaiting.insert(change.matchID);
            live.push_back(std::move(change));
            continue;
        }
        const Verdict verdict = holdChange(change, session);
        if (verdict == Verdict::SendAgain) stillWaiting.insert(change.matchID);
        tookBack = tookBack || verdict == Verdict::TakeBack;
    }
    ledger.changes.insert(ledger.changes.begin(), live.begin(), live.end());
    std::erase_if(session.games,
                  [&](const GameInfo& info) { return stillWaiting.contains(info.id); });
    if (tookBack) scr_menu_create_popup(localize("menu_main", "change_taken_back"));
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
        if (scr_network_send_chat_message(waiting.chatID, *waiting.message)) {
            messageSentAgain(waiting);
        }
    }
}

}  // namespace

void holdAgainstRecords(SessionInfo& session) {
    holdChanges(session);
    holdInvitation(session);
    holdMessagesOfUnlistedChats(session);
}

void holdAgainstHistory(Chat& chat, const std::vector<SharedMessage>& history) {
    // Each copy in the history stands for one message only.
    std::set<const ChatMessage*> claimed;
    const auto heldCopy = [&](const WaitingMessage& waiting) -> ChatMessage* {
        std::vector<ServerStampMS> older = waiting.alreadyHeld;
        for (const SharedMessage& message : history) {
            if (!couldHold(waiting, message->sender, message->content, message->timestamp) ||
                claimed.contains(message.get())) {
                continue;
            }
            // A copy of one that the chat held before this one was sent stands for that one.
            const auto earlier = std::ranges::find(older, message->timestamp);
            if (earlier == older.end()) return message.get();
            older.erase(earlier);
        }
        return nullptr;
    };
    std::erase_if(ledger.messages, [&](WaitingMessage& waiting) {
        if (waiting.chatID != chat.otherUser || !waiting.unsure) return false;
        if (ChatMessage* copy = heldCopy(waiting)) {
            // The server has it: its copy in the history takes the place of the client's, which
            // the user has seen come in already.
            copy->localTime = waiting.message->localTime;
            claimed.insert(copy);
            std::erase(chat.messages, waiting.message);
            return true;
        }
        if (scr_network_send_chat_message(waiting.chatID, *waiting.message)) {
            log("Sent again a message that the server had not stored");
            messageSentAgain(waiting);
        }
        return false;
    });
    // Nor in a later history, should the line be lost again.
    for (const ChatMessage* copy : claimed)
        copyTaken(chat.otherUser, copy->content, copy->timestamp);
}

}  // namespace kestrow
