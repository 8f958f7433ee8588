#include "online/session.h"

#include <algorithm>

#include "board/game_store.h"
#include "board/screen/match_flow.h"
#include "foundation/account.h"
#include "foundation/log.h"
#include "foundation/settings.h"
#include "online/chat/chat.h"
#include "online/forms.h"
#include "online/matches.h"
#include "online/names.h"
#include "online/scheduler.h"
#include "online/senders.h"
#include "platform/base64.h"

namespace kestrow {
namespace {

/// The device's language stays as it is; the server is told it only if it knows none.
void compareLanguage(const std::string& serverLanguage) {
    if (serverLanguage == settings.currentLanguage) return;
    log("The account's language is ", serverLanguage);
    if (serverLanguage == "unknown" || serverLanguage == "UNKNOWN") {
        log("sent update");
        scr_network_send_update_language();
    }
}

/// The server's style, unless the user chose another while the server couldn't hear of it.
void takePieceStyle(const UserInfo& user) {
    if (!account.pieceTypeUnsent || user.id != account.userID) {
        account.userPieceType = user.style;
        account.pieceTypeUnsent = false;
    } else if (scr_network_send_update_piece_type(account.userPieceType)) {
        log("Sent the piece style chosen while offline");
        account.pieceTypeUnsent = false;
    }
}

void forgetAccount() {
    const Account signedOut;
    account.userID = signedOut.userID;
    account.username = signedOut.username;
    account.userEmail.clear();
    account.signedIn = account.inAccount = account.pushIDConfirmed = false;
    account.pieceTypeUnsent = false;
    account.token.reset();
    scr_save_account();
}

void forgetMatchesAndChats() {
    for (const GamePtr& game : gameStore.all()) {
        if (game->type == GameType::Online) scr_remove_game(game->identifier);
    }
    while (!chats.empty()) scr_remove_chat(std::string(chats.begin()->first));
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
    takePieceStyle(user);  // Before the id changes hands.
    account.userID = user.id;
    account.username = user.name;
    account.userEmail = user.email;
    account.userWins = user.totals.wins;
    account.userLosses = user.totals.losses;
    compareLanguage(user.language);

    account.signedIn = account.inAccount = true;
    nameMap[user.id] = nameMap[std::string(localUserID)] = user.name;
    log("Successfully logged in as ", user.name, " (", user.id, ")");
    scr_save_account();
}

void signIn(const SessionInfo& session) {
    signIn(session.user);
    for (const GameInfo& game : session.games) storeListedMatch(game);
    for (const ChatInfo& chat : session.chats) {
        if (hasRoomForChat(chat.otherUser)) replaceChat(chat.otherUser, chat.readTimeStamp);
    }
}

void scr_logout(LogoutBy by) {
    forgetAccount();
    forgetMatchesAndChats();
    if (by == LogoutBy::User) scr_network_send_logout();
    for (SignedInForm* form : instance_all<SignedInForm>()) form->closeForm();
    scr_reset_data_requests();
}

}  // namespace kestrow
