#pragma once

// Everything that the client sends once a connection is open. Nothing is queued: what is sent while
// the connection is down is lost. What waits for an answer is entered in the ledger
// ("online/ledger.h").

#include <string>
#include <string_view>

#include "foundation/buffer.h"
#include "foundation/grid.h"
#include "foundation/piece_style.h"
#include "online/protocol.h"

namespace kestrow {

struct ChatMessage;
struct WaitingChange;

/// A package that holds its type, for the caller to add the fields to.
[[nodiscard]] BufferWriter package_create(MessageType type);
/// False when nothing went out: the connection is down, or the package is too long for a frame.
bool package_send(const BufferWriter& package);
/// Whether a change to an online match would reach the server now: somebody is signed in and the
/// connection is confirmed. No change is made to a match that the server would never hear of.
[[nodiscard]] bool canSendMatchChanges();
/// The same test for what the signed-in user asks of their account: a new password, the account's
/// deletion, a piece style. Asked before, these would go out ahead of the session that they need.
[[nodiscard]] bool canSendAccountChanges();

void scr_network_ping();

// The account. Each first stage is answered with a salt, and the reply sends the second stage with
// the password of the form that is open (see "online/forms.h"). While a form's request waits for
// its answer, a first stage sends nothing.

/// While not connected, shows that the server is out of reach above the sign-in form instead.
void scr_network_send_begin_login(std::string_view nameOrEmail);
/// Adds the current language.
void scr_network_send_begin_signup(std::string_view name, std::string_view email);
void scr_network_send_begin_update_password();
void scr_network_send_account_delete();

void scr_network_send_login_proof(const Digest& proof);
void scr_network_send_signup_proof(const Digest& proof);
void scr_network_send_update_password_proofs(const Digest& current, const Digest& next);
void scr_network_send_account_delete_proof(const Digest& proof);

void scr_network_send_logout();
void scr_network_send_reset_password(std::string_view email);
/// Marks the style in the account file as not yet on the server, and sends it when the server can
/// hear of it. The mark goes with the answer; a style that is lost on the way is sent when the
/// session resumes.
void scr_network_send_update_piece_type(PieceStyle style);
/// The same for the current language.
void scr_network_send_update_language();
void scr_network_send_push_id();

// Matches.

/// `boardSize` is 11, 15, or -1 for an unbounded board.
void scr_network_send_game_create(std::string_view opponentName, int boardSize);
/// Asks for a match's board, unless its board is under way already: a match has one download at a
/// time.
void scr_network_send_game_board_data(const std::string& matchID);
void scr_network_send_accept_game(const std::string& matchID);
void scr_network_send_game_piece_place(const std::string& matchID, Cell cell);
void scr_network_send_game_restart(const std::string& matchID);
void scr_network_send_game_remove(const std::string& matchID);
/// Sends a change whose connection was given up once more, as the client showed it then.
void sendMatchChangeAgain(const WaitingChange& change);

// Chats, whose id is that of the other user.

/// False when it did not go out.
bool scr_network_send_chat_message(const std::string& chatID, const ChatMessage& message);
void scr_network_send_chat_typing(const std::string& chatID, bool typing);
/// Tells how far the chat has been read, if there is such a chat.
void scr_network_send_chat_read(const std::string& chatID);
/// Asks for the chat's newest messages.
void scr_network_send_chat_messages_request(const std::string& chatID);

}  // namespace kestrow
