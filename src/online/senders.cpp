#include "online/senders.h"

#include <optional>

#include "board/game_store.h"
#include "foundation/account.h"
#include "foundation/guid.h"
#include "foundation/localization.h"
#include "foundation/log.h"
#include "foundation/settings.h"
#include "online/chat/chat.h"
#include "online/connection.h"
#include "online/forms.h"
#include "online/ledger.h"
#include "platform/host.h"

namespace kestrow {
namespace {

/// A bound that no message's time stamp exceeds: 2^53 - 1.
constexpr std::uint64_t newestMessages = 9007199254740991;

BufferWriter firstStage(MessageType type) {
    return package_create(type).u8(0);
}

BufferWriter secondStage(MessageType type, const Digest& proof) {
    return package_create(type).u8(1).bytes(proof);
}

/// A package that begins with the id of a match or a chat.
BufferWriter packageAbout(MessageType type, const std::string& identifier) {
    BufferWriter package = package_create(type);
    buffer_write_guid(package, identifier);
    return package;
}

void writePushRegistration(BufferWriter& package) {
    const std::uint8_t provider = host.device.system == OperatingSystem::Android ? 0 : 1;
    package.u8(provider).text(account.pushNotificationID);
}

/// None for a value that names no change, which then sends nothing.
std::optional<BufferWriter> changePackage(const WaitingChange& change) {
    switch (change.change) {
        case MatchChange::Accept: return packageAbout(MessageType::accept_game, change.matchID);
        case MatchChange::Move:
            return packageAbout(MessageType::game_piece_place, change.matchID)
                .u8(static_cast<std::uint8_t>(change.cell.x))
                .u8(static_cast<std::uint8_t>(change.cell.y));
        case MatchChange::Restart: return packageAbout(MessageType::game_restart, change.matchID);
        case MatchChange::Removal: return packageAbout(MessageType::game_remove, change.matchID);
    }
    return std::nullopt;
}

/// A change that the client has just made to its copy, as that copy now shows it.
WaitingChange changeMadeTo(MatchChange change, const std::string& matchID, Cell cell = {}) {
    WaitingChange made{.change = change, .matchID = matchID, .cell = cell};
    if (const GamePtr game = gameStore.find(matchID)) {
        made.turnCount = game->turnCount;
        made.turn = game->turn;
        made.state = game->state;
    }
    return made;
}

/// The records that confirm a connection overwrite the client's copy, so a change sent ahead of
/// them would stand on the server alone.
void sendMatchChange(WaitingChange change) {
    if (!isConfirmedConnected()) return;
    const std::optional<BufferWriter> package = changePackage(change);
    if (package && package_send(*package)) changeSent(std::move(change));
}

/// A board, a history or the push registration, asked for by the scheduler or by a message that
/// found the client's copy out of date. False when it did not go
/// out.
bool sendDataRequest(const BufferWriter& package, DataRequest request, std::string about = {}) {
    if (!package_send(package)) return false;
    dataRequested(request, std::move(about));
    return true;
}

/// The first stage of a form's request. A second press while the first waits sends nothing.
void sendFormRequest(FormRequest form, const BufferWriter& package) {
    if (isWaiting(form)) return;
    if (package_send(package)) requestSent(form);
}

/// A later stage of a form's exchange, which its answer to the stage before asks for.
void sendNextStage(FormRequest form, int stage, const BufferWriter& package) {
    if (package_send(package)) requestSent(form, stage);
}

constexpr int proofStage = 1;

/// A piece style or a language is marked in the account file until its answer comes, so that one
/// lost on the way is sent again when the session resumes.
void sendAccountUpdate(bool& unsentMark, const BufferWriter& package, void (*sent)()) {
    unsentMark = true;
    scr_save_account();
    if (canSendAccountChanges() && package_send(package)) sent();
}

}  // namespace

BufferWriter package_create(MessageType type) {
    return BufferWriter().u8(static_cast<std::uint8_t>(type));
}

bool package_send(const BufferWriter& package) {
    auto* connection = instance_find<oNetworkConnection>();
    return connection != nullptr && connection->send(package.written());
}

bool canSendMatchChanges() {
    return account.signedIn && isConfirmedConnected();
}

bool canSendAccountChanges() {
    return canSendMatchChanges();
}

void scr_network_ping() {
    package_send(package_create(MessageType::ping).u64(host.clock->milliseconds()));
}

void scr_network_send_begin_login(std::string_view nameOrEmail) {
    if (isConnected()) {
        sendFormRequest(FormRequest::SignIn, firstStage(MessageType::login).text(nameOrEmail));
    } else {
        showServerOutOfReach(findSignInForm());
    }
}

void scr_network_send_begin_signup(std::string_view name, std::string_view email) {
    sendFormRequest(
        FormRequest::SignUp,
        firstStage(MessageType::signup).text(name).text(email).text(settings.currentLanguage));
}

void scr_network_send_begin_update_password() {
    sendFormRequest(FormRequest::ChangePassword, firstStage(MessageType::update_password));
}

void scr_network_send_account_delete() {
    sendFormRequest(FormRequest::DeleteAccount, firstStage(MessageType::account_delete));
}

void scr_network_send_login_proof(const Digest& proof) {
    const bool hasPushID = !account.pushNotificationID.empty();
    BufferWriter package = secondStage(MessageType::login, proof).flag(hasPushID);
    if (hasPushID) writePushRegistration(package);
    sendNextStage(FormRequest::SignIn, proofStage, package);
}

void scr_network_send_signup_proof(const Digest& proof) {
    sendNextStage(FormRequest::SignUp, proofStage, secondStage(MessageType::signup, proof));
}

void scr_network_send_update_password_proofs(const Digest& current, const Digest& next) {
    sendNextStage(FormRequest::ChangePassword, proofStage,
                  secondStage(MessageType::update_password, current).bytes(next));
}

void scr_network_send_account_delete_proof(const Digest& proof) {
    sendNextStage(FormRequest::DeleteAccount, proofStage,
                  secondStage(MessageType::account_delete, proof));
}

void scr_network_send_logout() {
    package_send(package_create(MessageType::logout));
}

void scr_network_send_reset_password(std::string_view email) {
    sendFormRequest(FormRequest::ResetPassword,
                    package_create(MessageType::reset_password).text(email));
}

void scr_network_send_update_piece_type(PieceStyle style) {
    sendAccountUpdate(
        account.pieceTypeUnsent,
        package_create(MessageType::update_piece_type).u8(static_cast<std::uint8_t>(style)),
        pieceStyleUpdateSent);
}

void scr_network_send_update_language() {
    sendAccountUpdate(account.languageUnsent,
                      package_create(MessageType::update_language).text(settings.currentLanguage),
                      languageUpdateSent);
}

void scr_network_send_push_id() {
    BufferWriter package = package_create(MessageType::push_id);
    writePushRegistration(package);
    if (sendDataRequest(package, DataRequest::PushID)) log("Sent updated push notification ID");
}

void scr_network_send_game_create(std::string_view opponentName, int boardSize) {
    sendFormRequest(FormRequest::Invitation, package_create(MessageType::game_create)
                                                 .text(opponentName)
                                                 .s8(static_cast<std::int8_t>(boardSize)));
}

void scr_network_send_game_board_data(const std::string& matchID) {
    // The board under way is the server's as it stands after all that has come before its answer.
    // A second would come after a move made between the two, and take that move from view.
    if (dataUnderWay(DataRequest::Board, matchID)) return;
    sendDataRequest(packageAbout(MessageType::game_board_data, matchID), DataRequest::Board,
                    matchID);
}

void scr_network_send_accept_game(const std::string& matchID) {
    sendMatchChange(changeMadeTo(MatchChange::Accept, matchID));
}

void scr_network_send_game_piece_place(const std::string& matchID, Cell cell) {
    sendMatchChange(changeMadeTo(MatchChange::Move, matchID, cell));
}

void scr_network_send_game_restart(const std::string& matchID) {
    sendMatchChange(changeMadeTo(MatchChange::Restart, matchID));
}

void scr_network_send_game_remove(const std::string& matchID) {
    sendMatchChange(changeMadeTo(MatchChange::Removal, matchID));
}

void sendMatchChangeAgain(const WaitingChange& change) {
    sendMatchChange(change);
}

bool scr_network_send_chat_message(const std::string& chatID, const ChatMessage& message) {
    BufferWriter package = packageAbout(MessageType::chat_message, chatID);
    buffer_write_u64(package, message.timestamp);
    return package_send(package.text(message.content));
}

void scr_network_send_chat_typing(const std::string& chatID, bool typing) {
    package_send(packageAbout(MessageType::chat_typing, chatID).flag(typing));
}

void scr_network_send_chat_read(const std::string& chatID) {
    const Chat* chat = findChat(chatID);
    if (chat == nullptr) return;
    BufferWriter package = packageAbout(MessageType::chat_read, chatID);
    buffer_write_u64(package, chat->readTimeStamp);
    package_send(package);
}

void scr_network_send_chat_messages_request(const std::string& chatID) {
    sendDataRequest(packageAbout(MessageType::chat_messages_request, chatID).u64(newestMessages),
                    DataRequest::History, chatID);
}

}  // namespace kestrow
