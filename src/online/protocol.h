#pragma once

// What client and server agree on. docs/protocol.md describes the whole protocol.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/crypto.h"

namespace kestrow {

inline constexpr std::uint32_t APIversion = 1000;
inline constexpr int defaultServerPort = 42992;
/// Opens every connection.
inline constexpr std::string_view magicPacket = "KESTROW/1 FIVE-IN-ROW";

inline constexpr std::size_t saltSize = 32;
inline constexpr std::size_t lengthPrefixSize = 2;
inline constexpr std::size_t maxLengthPrefix = 0xFFFF;
/// The longest packages that fit a frame. Only a frame to the server counts its own prefix.
inline constexpr std::size_t maxPackageFromServer = maxLengthPrefix - aesOverhead;
inline constexpr std::size_t maxPackageToServer = maxPackageFromServer - lengthPrefixSize;

/// The result codes of the server's replies, each named once; docs/protocol.md says which reply
/// gives which. A code without a name of its own is a general failure.
namespace results {
inline constexpr std::uint8_t refused = 0;
inline constexpr std::uint8_t accepted = 1;
/// A move's reply counts the other way round.
inline constexpr std::uint8_t moveAccepted = 0;
inline constexpr std::uint8_t moveRefused = 1;
inline constexpr std::uint8_t clientTooOld = 10;
// Signing in and up.
inline constexpr std::uint8_t noSuchAccount = 3;
inline constexpr std::uint8_t wrongSignInPassword = 3;
inline constexpr std::uint8_t nameTaken = 3;
inline constexpr std::uint8_t emailTaken = 4;
inline constexpr std::uint8_t bothTaken = 5;
inline constexpr std::uint8_t badEmail = 6;
inline constexpr std::uint8_t badName = 7;
inline constexpr std::uint8_t bothBad = 8;
/// Changing the password, and deleting the account.
inline constexpr std::uint8_t wrongPassword = 2;
// Resetting the password.
inline constexpr std::uint8_t noSuchAddress = 2;
inline constexpr std::uint8_t unsubscribed = 3;
// Inviting and accepting.
inline constexpr std::uint8_t noSuchPlayer = 3;
inline constexpr std::uint8_t tooManyMatches = 4;
inline constexpr std::uint8_t notYourself = 6;
inline constexpr std::uint8_t messageTooLong = 4;
}  // namespace results

/// The first byte of a package. Requests are odd; a reply is its request plus 1, and the notice to
/// the other user plus 3.
enum class MessageType : std::uint8_t {
    connect = 1,
    connection_finished = 2,
    connect_token = 3,
    connect_token_reply = 4,
    login = 5,
    login_reply = 6,
    signup = 7,
    signup_reply = 8,
    logout = 11,
    logout_reply = 12,
    ping = 17,
    ping_reply = 18,
    update_piece_type = 33,
    update_piece_type_reply = 34,
    updated_piece_type = 36,
    update_password = 43,
    update_password_reply = 44,
    reset_password = 45,
    reset_password_reply = 46,
    update_language = 47,
    update_language_reply = 48,
    push_id = 51,
    update_device_token_reply = 52,
    account_delete = 61,
    remove_account_reply = 62,
    removed_account = 64,
    game_info_reply = 70,
    game_board_data = 75,
    game_board_data_reply = 76,
    game_create = 129,
    game_create_reply = 130,
    accept_game = 135,
    game_invite_accept_reply = 136,
    game_piece_place = 141,
    game_piece_place_reply = 142,
    game_piece_placed = 144,
    game_restart = 145,
    game_restart_reply = 146,
    game_restarted = 148,
    game_remove = 151,
    game_remove_reply = 152,
    game_removed = 154,
    chat_message = 193,
    chat_message_reply = 194,
    chat_message_sent = 196,
    chat_typing = 197,
    chat_typing_reply = 198,
    chat_typing_update = 200,
    chat_read = 201,
    chat_read_reply = 202,
    chat_messages_request = 205,
    chat_messages_request_reply = 206,
    wat = 254,
};

}  // namespace kestrow
