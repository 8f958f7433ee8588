/*
 * Keeps the account in a JSON file and its session token in the credential storage, and reads both
 * back. Saving offers the token to the storage first, and the outcome decides what the file holds.
 * Loading prefers a token in the file; it asks the storage only if the file has no usable one and
 * the user id isn't the local one.
 */
#include "foundation/account.h"

#include <algorithm>

#include "foundation/save_file.h"
#include "platform/base64.h"
#include "platform/host.h"

namespace kestrow {

namespace {

constexpr std::string_view fileName = "account.json";

// Gives nothing unless the text decodes to exactly the token's 64 bytes, so a shortened token
// counts as none.
std::optional<SessionToken> decodeToken(const std::optional<std::string>& text) {
    SessionToken token{};
    const std::optional<Bytes> bytes = base64_buffer_decode(text.value_or(""));
    if (!bytes || bytes->size() != token.size()) return std::nullopt;
    std::copy(bytes->begin(), bytes->end(), token.begin());
    return token;
}

bool writeAccountFile(const std::optional<std::string>& token) {
    JsonObject file;
    file.setText("username", account.username);
    file.setText("id", account.userID);
    file.setText("email", account.userEmail);
    file.setText("piece", serialize_user_piece(account.userPieceType));
    // Left out when false: loading then keeps the field's present value, which is false to begin
    // with.
    if (account.pieceTypeUnsent) file.setFlag("piece_unsent", true);
    if (account.languageUnsent) file.setFlag("language_unsent", true);
    file.setNumber("wins", account.userWins);
    file.setNumber("losses", account.userLosses);
    if (!account.pushNotificationID.empty()) {
        file.setText("push_notification_id", account.pushNotificationID);
        file.setFlag("push_notification_id_confirmed", account.pushIDConfirmed);
    }
    if (token) file.setText("token", *token);
    return scr_save_to_disk(file.encode(), fileName, FileAccess::OwnerOnly);
}

}  // namespace

bool scr_save_account() {
    if (!account.token) {
        host.credentials->remove();
        return writeAccountFile(std::nullopt);
    }
    const std::string token = base64_buffer_encode(*account.token);
    // The storage must answer before the file is written, because a refused token has to go into
    // that same file.
    return writeAccountFile(host.credentials->store(token) ? std::nullopt : std::optional(token));
}

void scr_load_account() {
    const std::optional<JsonObject> file = readSavedObject(fileName);
    // Without a readable file the storage isn't asked either, and the account stays signed out as
    // it began.
    if (!file) return;
    const auto take = [&](std::string_view key, auto& value) {
        // The present value serves as the fallback, so a missing key changes nothing.
        value = json_get_default(*file, key, value);
    };

    take("username", account.username);
    take("id", account.userID);
    take("email", account.userEmail);
    account.userPieceType = deserialize_user_piece(json_get_default(*file, "piece", ""));
    take("piece_unsent", account.pieceTypeUnsent);
    take("language_unsent", account.languageUnsent);
    take("push_notification_id", account.pushNotificationID);
    take("push_notification_id_confirmed", account.pushIDConfirmed);

    account.token = decodeToken(file->text("token"));
    if (account.token) {
        // The file is rewritten without the token only once the storage has taken it. Until then
        // the file may hold the sole copy.
        if (host.credentials->store(base64_buffer_encode(*account.token)))
            writeAccountFile(std::nullopt);
    } else if (account.userID != localUserID) {
        // A token that a locked storage kept through a sign-out must not sign the user in again.
        account.token = decodeToken(host.credentials->load());
    }
}

}  // namespace kestrow
