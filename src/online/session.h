#pragma once

#include <string_view>

#include "online/messages/records.h"
#include "platform/crypto.h"

namespace kestrow {

/// What proves a password to the server: the SHA-256 of the salt, the password and a zero byte.
[[nodiscard]] Digest hash_password(std::string_view password, ByteView salt);

/// Makes the user of this record the signed-in one, and writes the account file.
void signIn(const UserInfo& user);

/// The same, and then takes over the user's matches and chats. What waited for an answer when the
/// connection was lost is first held against them (see "online/ledger.h").
void signIn(const SessionInfo& records);

enum class LogoutBy { User, Server };

/// Signs out: forgets the account, its matches and its chats, and closes every form that only a
/// signed-in user can use. The server is told unless it started this itself.
void scr_logout(LogoutBy by = LogoutBy::User);

}  // namespace kestrow
