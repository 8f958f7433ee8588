#pragma once

// How a session comes to belong to a user, and stops.

#include "dev_server/request.h"

namespace kestrow::server {

// The stage bytes of the exchanges that prove a password.
inline constexpr std::uint8_t saltStage = 0;
inline constexpr std::uint8_t proofStage = 1;

/// Reads a stage byte, which must be one of the two.
[[nodiscard]] std::uint8_t readStage(Request& request);

/// Takes a language code from a client; one of an unlikely length becomes "unknown".
[[nodiscard]] std::string readLanguage(Request& request);

/// Handles the token of a first request.
void resumeSession(Request& request);
void signIn(Request& request);
void signUp(Request& request);
void signOut(Request& request);

/// Withdraws all of the user's tokens but the requester's, and signs their other clients out.
void signOutElsewhere(const Request& request, User& user);

}  // namespace kestrow::server
