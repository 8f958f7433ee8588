// The replies that open, change and end an account. A two-stage exchange keeps nothing between its
// stages: the password is taken from the form that is still open when the salt arrives.

#include "board/screen/match_flow.h"
#include "foundation/guid.h"
#include "foundation/localization.h"
#include "foundation/log.h"
#include "online/forms.h"
#include "online/ledger.h"
#include "online/messages/handlers.h"
#include "online/senders.h"
#include "online/session.h"
#include "ui/popup.h"

namespace kestrow {
namespace {

// The stage byte opens the replies to sign-in, sign-up, password change and account deletion. At
// the first stage an accepted reply brings the salt that the proof is made with; at the second it
// brings the outcome of that proof.
constexpr int saltStage = 0;
constexpr int proofStage = 1;

/// Answers the salt that comes next in the package, unless the password box has been emptied.
void sendProof(const PasswordForm& form, BufferReader& package, void (*send)(const Digest&)) {
    // The salt is read even if no proof will go out, so a package cut short here fails before
    // anything is sent.
    const ByteView salt = package.bytes(saltSize);
    const std::string password = form.password();
    if (!password.empty()) send(hash_password(password, salt));
}

// One code judges name and email together, so a fault in both has a key of its own. A code outside
// the list gives "reply_failed".
std::string signUpRefusal(int result) {
    return resultText(result, "menu_sign_up",
                      {{results::nameTaken, "reply_username_used"},
                       {results::emailTaken, "reply_email_used"},
                       {results::bothTaken, "reply_both_used"},
                       {results::badEmail, "reply_bad_email"},
                       {results::badName, "reply_bad_username"},
                       {results::bothBad, "reply_bad_both"}},
                      "reply_failed");
}

}  // namespace

// Runs twice in a full sign-in: the salt stage answers with a proof and leaves the form open, and
// the next reply brings the token and the session. A refusal at either stage also leaves the form
// open for another try.
void scr_network_login_reply(BufferReader& package) {
    const int stage = package.u8();
    // Marked as answered before the form is looked for, so a form closed in the meantime doesn't
    // leave the request waiting. Without the form, even an accepted session is dropped and nobody
    // is signed in.
    requestAnswered(FormRequest::SignIn, stage);
    PasswordForm* form = findSignInForm();
    if (form == nullptr) return;

    const int result = package.u8();
    if (result != results::accepted) {
        const bool salt = stage == saltStage;
        // Each stage has one refusal with a text of its own. A wrongSignInPassword at the salt
        // stage, for example, doesn't match noSuchAccount and so shows "sign_in_error".
        const int named = salt ? results::noSuchAccount : results::wrongSignInPassword;
        const char* key = salt ? "account_not_found" : "invalid_password";
        showAbove(form, resultText(result, "menu_login", {{named, key}}, "sign_in_error"));
    } else if (stage == saltStage) {
        sendProof(*form, package, scr_network_send_login_proof);
    } else {
        // Token and session are both read before either is used, so a damaged session leaves the
        // old token in place. The token is set ahead of signIn.
        const SessionToken token = readToken(package);
        const SessionInfo session = readSessionInfo(package);
        account.token = token;
        signIn(session);
        form->closeForm();
        account.pushIDConfirmed = true;  // The id went with the proof.
    }
}

// Takes the same two steps as the sign-in, but the second stage brings a UserInfo where a sign-in
// brings a SessionInfo.
void scr_network_signup_reply(BufferReader& package) {
    const int stage = package.u8();
    requestAnswered(FormRequest::SignUp, stage);
    auto* form = instance_find<SignUpForm>();
    if (form == nullptr) return;

    const int result = package.u8();
    if (result != results::accepted) {
        if (stage == saltStage) showAbove(form, signUpRefusal(result));
    } else if (stage == saltStage) {
        sendProof(*form, package, scr_network_send_signup_proof);
    } else {
        const SessionToken token = readToken(package);
        const UserInfo user = scr_network_read_user_info(package);
        account.token = token;
        signIn(user);
        form->closeForm();
    }
}

void scr_network_logout_reply(BufferReader& package) {
    // The result is read first in any case; an acceptance that arrives when the user is already
    // out of the account does nothing.
    if (package.u8() == results::accepted && account.inAccount) scr_logout(LogoutBy::Server);
}

// The salt stage carries no result byte here: two salts follow the stage directly. The result
// comes only with the proof stage, and any other stage value is ignored.
void scr_network_update_password_reply(BufferReader& package) {
    const int stage = package.u8();
    requestAnswered(FormRequest::ChangePassword, stage);
    auto* form = instance_find<ChangePasswordForm>();
    if (form == nullptr) return;

    if (stage == saltStage) {
        // The first salt belongs to the current password and the second to the new one. Two
        // statements fix that order; as arguments of a single call the two reads could run in
        // either order.
        const Digest current = hash_password(form->password(), package.bytes(saltSize));
        const Digest next = hash_password(form->newPassword(), package.bytes(saltSize));
        scr_network_send_update_password_proofs(current, next);
    } else if (stage == proofStage) {
        const int result = package.u8();
        if (result == results::accepted) form->closeForm();
        showAbove(form, resultText(result, "menu_account",
                                   {{results::accepted, "pass_updated"},
                                    {results::wrongPassword, "pass_incorrect"}},
                                   "pass_update_fail"));
    }
}

void scr_network_reset_password_reply(BufferReader& package) {
    const int result = package.u8();
    // An answer that no request waits for is dropped here, before any text is shown.
    if (!requestAnswered(FormRequest::ResetPassword)) {
        log("Dropped the answer to a password reset that was not asked for");
        return;
    }
    auto* form = instance_find<ResetPasswordForm>();
    showAbove(form, resultText(result, "menu_login",
                               {{results::accepted, "reset_success"},
                                {results::noSuchAddress, "reset_no_user"},
                                {results::unsubscribed, "reset_unsubbed"}},
                               "reset_failed"));
    // The form may have gone while the request was under way, so it is tested first. A refusal
    // leaves it open.
    if (result == results::accepted && form != nullptr) form->closeForm();
}

void scr_network_update_device_token_reply(BufferReader& package) {
    dataAnswered(DataRequest::PushID);
    // A false flag leaves pushIDConfirmed as it was and saves nothing.
    if (!package.flag()) return;
    log("New push confirmed on server");
    account.pushIDConfirmed = true;
    scr_save_account();
}

// Unlike the sign-in, this reads the result ahead of the ledger check, and a reply that nothing
// waits for goes no further.
void scr_network_remove_account_reply(BufferReader& package) {
    const int stage = package.u8();
    const int result = package.u8();
    if (!requestAnswered(FormRequest::DeleteAccount, stage)) {
        log("Dropped the answer to an account deletion that was not asked for");
        return;
    }
    if (stage == saltStage) {
        const auto* form = instance_find<DeleteAccountForm>();
        if (form == nullptr) return;
        if (result == results::accepted) {
            // The salt is read only on this path, as only an accepted first stage needs it. The
            // password comes from the form, so a closed form ends the exchange before any proof is
            // sent.
            scr_network_send_account_delete_proof(
                hash_password(form->password(), package.bytes(saltSize)));
        } else {
            scr_menu_create_popup(localize("menu_account", "delete_wrong"));
        }
    } else if (result == results::accepted) {
        // The form isn't consulted at this stage: once the server has accepted the proof, the user
        // is logged out even if the form has been closed.
        scr_logout(LogoutBy::Server);
    } else {
        scr_menu_create_popup(resultText(result, "menu_account",
                                         {{results::wrongPassword, "delete_incorrect_pass"}},
                                         "delete_wrong"));
    }
}

void scr_network_removed_account(BufferReader& package) {
    // Read only to move the reader past it, since the two lists lie behind it.
    [[maybe_unused]] const std::string removedUser = buffer_read_guid(package);
    const std::vector<std::string> matchIDs = readList(package, buffer_read_guid);
    const std::vector<std::string> chatIDs = readList(package, buffer_read_guid);
    // Removal starts once both lists are read, so a damaged list of chats doesn't leave the
    // matches already removed.
    for (const std::string& matchID : matchIDs) scr_remove_game(matchID);
    for (const std::string& chatID : chatIDs) scr_remove_chat(chatID);
}

// The package stays unread, so nothing in it can raise a DecodeError and keep the update from
// being marked as answered.
void scr_network_update_piece_type_answer(BufferReader&) {
    pieceStyleUpdateAnswered();
}

void scr_network_update_language_answer(BufferReader&) {
    languageUpdateAnswered();
}

void scr_network_update_language_reply(BufferReader& package) {
    if (package.u8() == results::accepted) return;
    scr_menu_create_popup(localize("menu_settings", "language_failed"));
}

}  // namespace kestrow
