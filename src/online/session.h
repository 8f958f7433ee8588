#pragma once

#include <string_view>

#include "platform/crypto.h"

namespace kestrow {

/// What proves a password to the server: the SHA-256 of the salt, the password and a zero byte.
[[nodiscard]] Digest hash_password(std::string_view password, ByteView salt);

enum class LogoutBy { User, Server };

/// Signs out: forgets the account, its matches and its chats, and closes the account screens. The
/// server is told unless it started this itself.
void scr_logout(LogoutBy by = LogoutBy::User);

}  // namespace kestrow
