#include "online/ledger.h"

#include <algorithm>
#include <ranges>

#include "foundation/account.h"
#include "foundation/buffer.h"
#include "foundation/localization.h"
#include "online/forms.h"

namespace kestrow {
namespace {

/// A time stamp as it comes back after a trip over the wire.
double asSent(double timestamp) {
    BufferWriter wire;
    buffer_write_u64(wire, timestamp);
    BufferReader reader(wire.written());
    return buffer_read_u64(reader);
}

const Form* formOf(FormRequest request) {
    switch (request) {
        case FormRequest::SignIn: return findSignInForm();
        case FormRequest::SignUp: return instance_find<SignUpForm>();
        case FormRequest::ChangePassword: return instance_find<ChangePasswordForm>();
        case FormRequest::DeleteAccount: return instance_find<DeleteAccountForm>();
        case FormRequest::ResetPassword: return instance_find<ResetPasswordForm>();
        case FormRequest::Invitation: return instance_find<NewGameForm>();
    }
    return nullptr;
}

/// What a form says, above itself, when its request is lost with the connection: the same as to a
/// press while the server can't be reached.
void tellRequestLost(FormRequest request) {
    const Form* form = formOf(request);
    if (form == nullptr) return;  // Closed meanwhile: nobody waits to hear.
    if (request == FormRequest::SignUp) {
        showAbove(form, localize("menu_main", "no_connection"));
    } else {
        showServerOutOfReach(form);
    }
}

double newestConfirmed(const std::string& chatID) {
    const Chat* chat = findChat(chatID);
    if (chat == nullptr) return 0;
    const auto found = std::ranges::find_if(chat->messages | std::views::reverse,
                                            [](const auto& message) { return message->confirmed; });
    return found == (chat->messages | std::views::reverse).end() ? 0 : (*found)->timestamp;
}

/// One of the updates under way has its answer; the last takes the mark off the account file.
void updateAnswered(int& underWay, bool& unsentMark) {
    if (underWay == 0) return;
    if (--underWay > 0 || !unsentMark) return;
    unsentMark = false;
    scr_save_account();
}

}  // namespace

bool isWaiting(FormRequest form) {
    return ledger.forms.contains(form);
}

void requestSent(FormRequest form, int stage) {
    ledger.forms[form] = stage;
}

bool requestAnswered(FormRequest form, int stage) {
    const auto found = ledger.forms.find(form);
    if (found == ledger.forms.end() || found->second != stage) return false;
    ledger.forms.erase(found);
    return true;
}

void changeSent(WaitingChange change) {
    ledger.changes.push_back(std::move(change));
}

bool changeAnswered(MatchChange change, const std::string& matchID) {
    const auto found = std::ranges::find_if(ledger.changes, [&](const WaitingChange& waiting) {
        return waiting.change == change && waiting.matchID == matchID;
    });
    if (found == ledger.changes.end()) return false;
    ledger.changes.erase(found);
    return true;
}

void messageSent(const std::string& chatID, const SharedMessage& message) {
    ledger.messages.push_back(
        {.chatID = chatID, .message = message, .heldAfter = newestConfirmed(chatID)});
}

SharedMessage messageAnswered(const std::string& chatID, double echoedStamp) {
    const auto found = std::ranges::find_if(ledger.messages, [&](const WaitingMessage& waiting) {
        return waiting.chatID == chatID && asSent(waiting.message->timestamp) == echoedStamp;
    });
    if (found == ledger.messages.end()) return nullptr;
    SharedMessage message = found->message;
    ledger.messages.erase(found);
    return message;
}

void pieceStyleUpdateSent() {
    ++ledger.pieceStyleUpdates;
}

void pieceStyleUpdateAnswered() {
    updateAnswered(ledger.pieceStyleUpdates, account.pieceTypeUnsent);
}

void languageUpdateSent() {
    ++ledger.languageUpdates;
}

void languageUpdateAnswered() {
    updateAnswered(ledger.languageUpdates, account.languageUnsent);
}

void connectionLost() {
    const auto forms = std::exchange(ledger.forms, {});
    for (const auto& [form, stage] : forms) {
        if (form == FormRequest::Invitation) {
            if (const auto* screen = instance_find<NewGameForm>()) {
                ledger.lostInvitation = screen->opponentName();
            }
        }
        tellRequestLost(form);
    }
    for (WaitingMessage& waiting : ledger.messages) waiting.unsure = true;
    // Their answers won't come on another connection; the marks in the account file stay.
    ledger.pieceStyleUpdates = ledger.languageUpdates = 0;
}

void forgetWaitingRequests() {
    ledger = {};
}

}  // namespace kestrow
