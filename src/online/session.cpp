#include "online/session.h"

#include <algorithm>

#include "board/game_store.h"
#include "board/screen/match_flow.h"
#include "foundation/account.h"
#include "foundation/log.h"
#include "foundation/settings.h"
#include "online/chat/chat.h"
#include "online/chat/panel.h"
#include "online/forms.h"
#include "online/ledger.h"
#include "online/limits.h"
#include "online/matches.h"
#include "online/names.h"
#include "online/scheduler.h"
#include "online/senders.h"
#include "platform/base64.h"

namespace kestrow {
namespace {

/// The device's language stays as it is. True when the server is to be told it: it knows none, or
/// the user chose another that the server may not have heard of.
bool compareLanguage(const UserInfo& user) {
    const bool unsent = account.languageUnsent && user.id == account.userID;
    account.languageUnsent = false;
    if (user.language == settings.currentLanguage) return false;
    log("The account's language is ", user.language);
    if (unsent) {
        log("Sending the language chosen while offline");
        return true;
    }
    if (user.language != "unknown" && user.language != "UNKNOWN") return false;
    log("sent update");
    return true;
}

/// The server's style, unless the user chose another that the server may not have heard of. True
/// when the server is to be told it.
bool takePieceStyle(const UserInfo& user) {
    const bool unsent = account.pieceTypeUnsent && user.id == account.userID;
    account.pieceTypeUnsent = false;
    if (!unsent) {
        account.userPieceType = user.style;
        return false;
    }
    if (user.style == account.userPieceType) return false;  // It did arrive.
    log("Sending the piece style chosen while offline");
    return true;
}

/// A stored match that the records don't hold may have been removed while the user was away. Its
/// board is asked for, and the server answers a match that is gone by removing it.
void askAfterUnlistedMatches(const std::vector<GameInfo>& games) {
    for (const GamePtr& game : gameStore.all()) {
        if (game->type != GameType::Online) continue;
        if (std::ranges::find(games, game->identifier, &GameInfo::id) == games.end()) {
            game->downloaded = false;
        }
    }
}

/// The records hold every match that the server has. In a full store a match that they don't hold
/// gives its place to one that they do, rather than keep it out until the match's removal comes.
void makeRoomForListedMatches(const std::vector<GameInfo>& games) {
    const auto listed = [&](const std::string& id) {
        return std::ranges::find(games, id, &GameInfo::id) != games.end();
    };
    const auto arriving =
        std::ranges::count_if(games, [](const GameInfo& info) { return !gameStore.find(info.id); });
    std::vector<std::string> unlisted;
    std::ptrdiff_t online = 0;
    for (const GamePtr& game : gameStore.all()) {
        if (game->type != GameType::Online) continue;
        ++online;
        if (!listed(game->identifier)) unlisted.push_back(game->identifier);
    }
    auto excess = online + arriving - static_cast<std::ptrdiff_t>(maxOnlineMatches);
    for (const std::string& id : unlisted) {
        if (excess-- <= 0) break;
        log("Removed a match that the records don't hold, to make room");
        scr_remove_game(id);
    }
}

void forgetAccount() {
    const Account signedOut;
    account.userID = signedOut.userID;
    account.username = signedOut.username;
    account.userEmail.clear();
    account.signedIn = account.inAccount = account.pushIDConfirmed = false;
    account.pieceTypeUnsent = account.languageUnsent = false;
    account.token.reset();
    scr_save_account();
}

void forgetMatchesAndChats() {
    for (const GamePtr& game : gameStore.all()) {
        if (game->type == GameType::Online) scr_remove_game(game->identifier);
    }
    while (!chats.empty()) scr_remove_chat(std::string(chats.begin()->first));
    if (auto* panel = instance_find<oMenuChat>()) panel->forgetTypedText();
}

}  // namespace

Digest hash_password(std::string_view password, ByteView salt) {
    const Bytes salted = BufferWriter().bytes(salt).text(password).written();
    Digest digest{};
    std::ranges::copy(base64_buffer_decode(sha_256(base64_buffer_encode(salted))).value(),
                      digest.begin());
    return digest;
}

void signIn(const UserInfo& user) {
    // Before the id changes hands.
    const bool sendPieceStyle = takePieceStyle(user);
    const bool sendLanguage = compareLanguage(user);
    account.userID = user.id;
    account.username = user.name;
    account.userEmail = user.email;
    account.userWins = user.totals.wins;
    account.userLosses = user.totals.losses;

    account.signedIn = account.inAccount = true;
    nameMap[user.id] = nameMap[std::string(localUserID)] = user.name;
    log("Successfully logged in as ", user.name, " (", user.id, ")");
    scr_save_account();
    if (sendPieceStyle) scr_network_send_update_piece_type(account.userPieceType);
    if (sendLanguage) scr_network_send_update_language();
}

void signIn(const SessionInfo& records) {
    signIn(records.user);
    askAfterUnlistedMatches(records.games);
    SessionInfo session = records;
    holdAgainstRecords(session);
    makeRoomForListedMatches(records.games);
    for (const GameInfo& game : session.games) storeListedMatch(game);
    for (const ChatInfo& chat : session.chats) {
        if (!hasRoomForChat(chat.otherUser)) continue;
        replaceChat(chat.otherUser, chat.readTimeStamp);
        // Read on this device just before the line was lost, or while it was down.
        if (!stampedAtOrAfter(chat.readTimeStamp, findChat(chat.otherUser)->readTimeStamp)) {
            scr_network_send_chat_read(chat.otherUser);
        }
    }
}

void scr_logout(LogoutBy by) {
    forgetAccount();
    forgetMatchesAndChats();
    if (by == LogoutBy::User) scr_network_send_logout();
    for (SignedInForm* form : instance_all<SignedInForm>()) form->closeForm();
    scr_reset_data_requests();
    forgetWaitingRequests();
}

}  // namespace kestrow
