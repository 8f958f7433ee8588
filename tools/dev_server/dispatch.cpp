#include "dev_server/dispatch.h"

#include "dev_server/accounts.h"
#include "dev_server/chat.h"
#include "dev_server/matches.h"
#include "dev_server/sign_in.h"

namespace kestrow::server {
namespace {

void ping(Request& request) {
    const std::uint64_t echo = request.fields.u64();
    request.reply(package_create(MessageType::ping_reply).u64(echo).u64(serverTime()));
}

constexpr std::pair<MessageType, void (*)(Request&)> handlers[] = {
    {MessageType::login, signIn},
    {MessageType::signup, signUp},
    {MessageType::logout, signOut},
    {MessageType::ping, ping},
    {MessageType::update_piece_type, changePieceStyle},
    {MessageType::update_password, changePassword},
    {MessageType::reset_password, resetPassword},
    {MessageType::update_language, changeLanguage},
    {MessageType::push_id, registerPushID},
    {MessageType::account_delete, deleteAccount},
    {MessageType::game_board_data, sendBoard},
    {MessageType::game_create, invite},
    {MessageType::accept_game, acceptInvitation},
    {MessageType::game_piece_place, placePiece},
    {MessageType::game_restart, restartMatch},
    {MessageType::game_remove, removeMatch},
    {MessageType::chat_message, postMessage},
    {MessageType::chat_typing, relayTyping},
    {MessageType::chat_read, markRead},
    {MessageType::chat_messages_request, sendHistory},
};

}  // namespace

bool handleFirstRequest(World& world, Session& session, ByteView package) {
    Request request{world, session, BufferReader(package)};
    const auto type = static_cast<MessageType>(request.fields.u8());
    const bool resuming = type == MessageType::connect_token;
    if (!resuming && type != MessageType::connect) throw DecodeError("not a first request");

    BufferWriter reply = package_create(resuming ? MessageType::connect_token_reply
                                                 : MessageType::connection_finished);
    if (request.fields.u32() < APIversion) {
        request.reply(reply.u8(results::clientTooOld));
        return false;
    }
    if (resuming) {
        resumeSession(request);
    } else {
        request.reply(reply.u8(results::accepted).u64(serverTime()));
    }
    return true;
}

void handleRequest(World& world, Session& session, ByteView package) {
    Request request{world, session, BufferReader(package)};
    const auto type = static_cast<MessageType>(request.fields.u8());
    for (const auto& [handled, handler] : handlers) {
        if (handled != type) continue;
        handler(request);
        ++requestsAnswered.at(static_cast<std::size_t>(type));
        return;
    }
    throw DecodeError("unknown request");
}

}  // namespace kestrow::server
