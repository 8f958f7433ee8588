/*
 * Takes a package from the server, decrypted here if need be, and calls the handler that its first
 * byte selects. The handler gets a reader that already stands behind that byte. A DecodeError it
 * throws is caught and logged here, so handlers can simply let one pass. After a reply to a data
 * request the scheduler is freed, whether or not the handler succeeded. The handlers also share
 * the lookup that turns a result code into text.
 */
#include "online/messages/dispatch.h"

#include <array>

#include "foundation/localization.h"
#include "foundation/log.h"
#include "online/framing.h"
#include "online/messages/handlers.h"
#include "online/protocol.h"
#include "online/scheduler.h"

namespace kestrow {
namespace {

using Handler = void (*)(BufferReader& package);

// A new message needs a row here, or its packages are logged and dropped. If a type had two rows,
// the later would win, as the table is filled in order.
constexpr std::pair<MessageType, Handler> bindings[] = {
    {MessageType::connection_finished, scr_network_connection_finished},
    {MessageType::connect_token_reply, scr_network_connect_token_reply},
    {MessageType::ping_reply, scr_network_ping_reply},
    {MessageType::wat, scr_network_wat},
    {MessageType::login_reply, scr_network_login_reply},
    {MessageType::signup_reply, scr_network_signup_reply},
    {MessageType::logout_reply, scr_network_logout_reply},
    {MessageType::update_password_reply, scr_network_update_password_reply},
    {MessageType::reset_password_reply, scr_network_reset_password_reply},
    {MessageType::update_device_token_reply, scr_network_update_device_token_reply},
    {MessageType::remove_account_reply, scr_network_remove_account_reply},
    {MessageType::removed_account, scr_network_removed_account},
    {MessageType::update_piece_type_reply, scr_network_update_piece_type_answer},
    {MessageType::update_language_reply, scr_network_update_language_answer},
    {MessageType::updated_piece_type, scr_network_updated_piece_type},
    {MessageType::game_info_reply, scr_network_game_info_reply},
    {MessageType::game_board_data_reply, scr_network_game_board_data_reply},
    {MessageType::game_create_reply, scr_network_game_create_reply},
    {MessageType::game_invite_accept_reply, scr_network_game_invite_accept_reply},
    {MessageType::game_piece_place_reply, scr_network_game_piece_place_reply},
    {MessageType::game_piece_placed, scr_network_game_piece_placed},
    {MessageType::game_restart_reply, scr_network_game_restart_reply},
    {MessageType::game_restarted, scr_network_game_restarted},
    {MessageType::game_remove_reply, scr_network_game_remove_reply},
    {MessageType::game_removed, scr_network_game_removed},
    {MessageType::chat_message_reply, scr_network_chat_message_reply},
    {MessageType::chat_message_sent, scr_network_chat_message_sent},
    {MessageType::chat_typing_reply, scr_network_chat_typing_reply},
    {MessageType::chat_typing_update, scr_network_chat_typing_update},
    {MessageType::chat_read_reply, scr_network_chat_read_reply},
    {MessageType::chat_messages_request_reply, scr_network_chat_messages_request_reply},
};

/// By type byte; null for a type without a handler.
constexpr auto handleScripts = [] {
    // The braces set all entries to null, which marks a type as unbound. With 256 entries any type
    // byte is a valid index, so the lookup needs no range check.
    std::array<Handler, 256> table{};
    for (const auto& [type, handler] : bindings) table[static_cast<std::size_t>(type)] = handler;
    return table;
}();

/// Such a reply frees the scheduler for its next request, whatever it holds.
bool endsDataRequest(MessageType type) {
    // A new kind of data request needs its reply type added here, or that reply won't reset the
    // scheduler.
    return type == MessageType::game_board_data_reply ||
           type == MessageType::chat_messages_request_reply ||
           type == MessageType::update_device_token_reply;
}

}  // namespace

// True means only that the decryption succeeded: a package that is then dropped as unknown or
// damaged still gives true.
bool scr_network_package_parse(ByteView ciphertext) {
    const std::optional<Bytes> package = decryptPackage(ciphertext);
    if (package) scr_network_package_execute(*package);
    return package.has_value();
}

void scr_network_package_execute(ByteView package) {
    // The type byte is read outside the try block, so an empty package has to be turned away
    // first.
    if (package.empty()) {
        log("Dropped an empty packet");
        return;
    }
    BufferReader reader(package);
    const std::uint8_t type = reader.u8();
    if (handleScripts[type] == nullptr) {
        log("Could not parse packet of type ", type);
        return;
    }
    try {
        handleScripts[type](reader);
    } catch (const DecodeError& error) {
        // Only a DecodeError stops here; any other exception goes on to the caller.
        log("Dropped a damaged packet of type ", type, ": ", error.what());
    }
    // This stands behind the catch so that a damaged reply resets the scheduler too, and it runs
    // after the handler has dealt with the reply.
    if (endsDataRequest(static_cast<MessageType>(type))) scr_reset_data_requests();
}

std::string resultText(int code, std::string_view section,
                       std::initializer_list<std::pair<int, std::string_view>> keys,
                       std::string_view otherKey) {
    // The first pair with the code wins. In a refused proof of a sign-in, wrongSignInPassword
    // finds "invalid_password", while any other code runs through the list and gets
    // "sign_in_error".
    for (const auto& [keyCode, key] : keys) {
        if (keyCode == code) return localize(section, key);
    }
    return localize(section, otherKey);
}

}  // namespace kestrow
