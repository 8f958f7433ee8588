#pragma once

// One handler for each message from the server. It gets the package after the type byte, and reads
// all that it needs before it changes anything, so a `DecodeError` never leaves work half done.

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "foundation/buffer.h"
#include "online/protocol.h"

namespace kestrow {

// connection_handlers.cpp
void scr_network_connection_finished(BufferReader& package);
void scr_network_connect_token_reply(BufferReader& package);
void scr_network_ping_reply(BufferReader& package);
void scr_network_wat(BufferReader& package);

/// What tells the user of this system to update the program.
[[nodiscard]] std::string scr_get_outdated_message();

// account_handlers.cpp
void scr_network_login_reply(BufferReader& package);
void scr_network_signup_reply(BufferReader& package);
void scr_network_logout_reply(BufferReader& package);
void scr_network_update_password_reply(BufferReader& package);
void scr_network_reset_password_reply(BufferReader& package);
void scr_network_update_device_token_reply(BufferReader& package);
void scr_network_remove_account_reply(BufferReader& package);
void scr_network_removed_account(BufferReader& package);
/// The answers to a piece style and a language: whatever they hold, the server has the change.
void scr_network_update_piece_type_answer(BufferReader& package);
void scr_network_update_language_answer(BufferReader& package);
/// No message type is bound to this one.
void scr_network_update_language_reply(BufferReader& package);

// match_handlers.cpp
void scr_network_updated_piece_type(BufferReader& package);
void scr_network_game_info_reply(BufferReader& package);
void scr_network_game_board_data_reply(BufferReader& package);
void scr_network_game_create_reply(BufferReader& package);
void scr_network_game_invite_accept_reply(BufferReader& package);
void scr_network_game_piece_place_reply(BufferReader& package);
void scr_network_game_piece_placed(BufferReader& package);
void scr_network_game_restart_reply(BufferReader& package);
void scr_network_game_restarted(BufferReader& package);
void scr_network_game_remove_reply(BufferReader& package);
void scr_network_game_removed(BufferReader& package);

// chat_handlers.cpp
void scr_network_chat_message_reply(BufferReader& package);
void scr_network_chat_message_sent(BufferReader& package);
void scr_network_chat_typing_reply(BufferReader& package);
void scr_network_chat_typing_update(BufferReader& package);
void scr_network_chat_read_reply(BufferReader& package);
void scr_network_chat_messages_request_reply(BufferReader& package);

/// The text for a result code: that of its key in the section, or else that of `otherKey`.
[[nodiscard]] std::string resultText(int code, std::string_view section,
                                     std::initializer_list<std::pair<int, std::string_view>> keys,
                                     std::string_view otherKey);

}  // namespace kestrow
