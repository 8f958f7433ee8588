#pragma once

// Changes to an account that exists.

#include "dev_server/request.h"

namespace kestrow::server {

void changePieceStyle(Request& request);
void changeLanguage(Request& request);
void changePassword(Request& request);
/// Never succeeds, because this server sends no mail.
void resetPassword(Request& request);
/// Confirms the id without keeping it, because this server sends no push messages.
void registerPushID(Request& request);
void deleteAccount(Request& request);

}  // namespace kestrow::server
