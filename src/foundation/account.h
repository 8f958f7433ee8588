#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/piece_style.h"

namespace kestrow {

using SessionToken = std::array<std::uint8_t, 64>;

/// The user id of whoever holds the device while no account is known.
inline constexpr std::string_view localUserID = "local";

/// The account known on this device, signed out to begin with.
struct Account {
    std::string username = "You";
    std::string userID{localUserID};
    std::string userEmail = "Your Email";
    PieceStyle userPieceType = PieceStyle::Default;
    /// The user chose `userPieceType` while the server couldn't hear of it. It is sent when the
    /// session resumes, in place of taking the style that the server still holds.
    bool pieceTypeUnsent = false;
    /// The same for the device's language, which the server keeps for the account.
    bool languageUnsent = false;
    int userWins = 0;
    int userLosses = 0;
    std::optional<SessionToken> token;
    bool signedIn = false;   ///< The server has sent the user record in this run.
    bool inAccount = false;  ///< An account is known, if only from the file.
    std::string pushNotificationID;
    bool pushIDConfirmed = false;
};

inline Account account;

/// Writes "account.json" and puts the session token into the credential storage. Only when the
/// storage doesn't take the token does it go into the file, which no one but its owner can read.
/// False when the file could not be written.
bool scr_save_account();

/// Takes what the account file and the credential storage hold; whatever is missing or damaged
/// stays as it is. A token found in the file is moved to the storage.
void scr_load_account();

}  // namespace kestrow
