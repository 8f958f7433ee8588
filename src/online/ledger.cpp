#include "online/ledger.h"

#include <algorithm>
#include <ranges>

#include "foundation/account.h"
#include "foundation/buffer.h"
#include "foundation/frame_clock.h"
#include "foundation/localization.h"
#include "online/forms.h"

namespace kestrow {
namespace {

/// A time stamp as it comes back after a trip over the wire.
ServerStampMS asSent(ServerStampMS timestamp) {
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

/// How far the client's estimate of the server's clock may be ahead of it, in milliseconds: half
/// a slow round trip, and the drift of a frame clock between pings.
constexpr double clockEstimateMargin = 2000;

/// Where the server's copy of a message sent now can stand in a history, and which copies of the
/// same words that the chat already holds there are not it.
WaitingMessage waitingFor(const std::string& chatID, const SharedMessage& message) {
    WaitingMessage waiting{.chatID = chatID, .message = message, .sentAt = RunClock::now()};
    waiting.earliestCopy = message->timestamp - clockEstimateMargin;
    const Chat* chat = findChat(chatID);
    if (chat == nullptr) return waiting;
    // The messages that the server has.
    auto confirmed = chat->messages | std::views::filter(&ChatMessage::confirmed);
    for (const SharedMessage& held : confirmed) {
        waiting.earliestCopy = std::max(waiting.earliestCopy, held->timestamp);
    }
    for (const SharedMessage& held : confirmed) {
        if (couldHold(waiting, held->sender, held->content, held->timestamp)) {
            waiting.alreadyHeld.push_back(held->timestamp);
        }
    }
    return waiting;
}

/// Finds the waiting changes of that kind to that match.
auto changeOf(MatchChange change, const std::string& matchID) {
    return [change, &matchID](const WaitingChange& waiting) {
        return waiting.change == change && waiting.matchID == matchID;
    };
}

/// Finds the waiting data requests of that kind about that match or chat.
auto requestOf(DataRequest request, const std::string& about) {
    return [request, &about](const WaitingData& waiting) {
        return waiting.request == request && waiting.about == about;
    };
}

/// One of the updates under way has its answer; the last takes the mark off the account file.
void updateAnswered(std::vector<RunTime>& underWay, bool& unsentMark) {
    if (underWay.empty()) return;
    underWay.erase(underWay.begin());
    if (!underWay.empty() || !unsentMark) return;
    unsentMark = false;
    scr_save_account();
}

}  // namespace

bool stampedAtOrAfter(ServerStampMS stamp, ServerStampMS earliest) {
    return stamp >= earliest - 1;
}

bool couldHold(const WaitingMessage& waiting, const std::string& sender, const std::string& content,
               ServerStampMS stamp) {
    return sender == waiting.message->sender && content == waiting.message->content &&
           stampedAtOrAfter(stamp, waiting.earliestCopy);
}

void firstRequestSent() {
    ledger.firstRequest = RunClock::now();
}

void firstRequestAnswered() {
    ledger.firstRequest.reset();
}

bool isWaiting(FormRequest form) {
    return ledger.forms.contains(form);
}

void requestSent(FormRequest form, int stage) {
    ledger.forms[form] = {.stage = stage, .sentAt = RunClock::now()};
}

bool requestAnswered(FormRequest form, int stage) {
    const auto found = ledger.forms.find(form);
    if (found == ledger.forms.end() || found->second.stage != stage) return false;
    ledger.forms.erase(found);
    return true;
}

void changeSent(WaitingChange change) {
    change.sentAt = RunClock::now();
    ledger.changes.push_back(std::move(change));
}

bool changeAnswered(MatchChange change, const std::string& matchID) {
    const auto found = std::ranges::find_if(ledger.changes, changeOf(change, matchID));
    if (found == ledger.changes.end()) return false;
    ledger.changes.erase(found);
    return true;
}

bool changeWaiting(MatchChange change, const std::string& matchID) {
    return std::ranges::any_of(ledger.changes, changeOf(change, matchID));
}

void messageSent(const std::string& chatID, const SharedMessage& message) {
    ledger.messages.push_back(waitingFor(chatID, message));
}

void messageSentAgain(WaitingMessage& waiting) {
    waiting.unsure = false;
    waiting.sentAt = RunClock::now();
}

SharedMessage messageAnswered(const std::string& chatID, ServerStampMS echoedStamp) {
    const auto found = std::ranges::find_if(ledger.messages, [&](const WaitingMessage& waiting) {
        return waiting.chatID == chatID && asSent(waiting.message->timestamp) == echoedStamp;
    });
    if (found == ledger.messages.end()) return nullptr;
    SharedMessage message = found->message;
    ledger.messages.erase(found);
    return message;
}

void copyTaken(const std::string& chatID, const std::string& content, ServerStampMS serverStamp) {
    for (WaitingMessage& waiting : ledger.messages) {
        if (waiting.chatID == chatID &&
            couldHold(waiting, waiting.message->sender, content, serverStamp)) {
            waiting.alreadyHeld.push_back(serverStamp);
        }
    }
}

void dataRequested(DataRequest request, std::string about) {
    ledger.data.push_back(
        {.request = request, .about = std::move(about), .sentAt = RunClock::now()});
}

bool dataUnderWay(DataRequest request, const std::string& about) {
    return std::ranges::any_of(ledger.data, requestOf(request, about));
}

void dataAnswered(DataRequest request, const std::string& about) {
    const auto found = std::ranges::find_if(ledger.data, requestOf(request, about));
    if (found != ledger.data.end()) ledger.data.erase(found);
}

void pieceStyleUpdateSent() {
    ledger.pieceStyleUpdates.push_back(RunClock::now());
}

void pieceStyleUpdateAnswered() {
    updateAnswered(ledger.pieceStyleUpdates, account.pieceTypeUnsent);
}

void languageUpdateSent() {
    ledger.languageUpdates.push_back(RunClock::now());
}

void languageUpdateAnswered() {
    updateAnswered(ledger.languageUpdates, account.languageUnsent);
}

bool answerOverdue(RunTime now) {
    const auto overdue = [&](RunTime sentAt) { return now - sentAt > answerTimeOut; };
    const auto sentAndOverdue = [&](const std::optional<RunTime>& sentAt) {
        return sentAt && overdue(*sentAt);
    };
    return sentAndOverdue(ledger.firstRequest) ||
           std::ranges::any_of(ledger.forms | std::views::values, overdue, &WaitingForm::sentAt) ||
           std::ranges::any_of(ledger.changes, sentAndOverdue, &WaitingChange::sentAt) ||
           std::ranges::any_of(ledger.messages, sentAndOverdue, &WaitingMessage::sentAt) ||
           std::ranges::any_of(ledger.data, overdue, &WaitingData::sentAt) ||
           std::ranges::any_of(ledger.pieceStyleUpdates, overdue) ||
           std::ranges::any_of(ledger.languageUpdates, overdue);
}

void connectionLost() {
    ledger.firstRequest.reset();
    ledger.data.clear();
    const auto forms = std::exchange(ledger.forms, {});
    for (const auto& [form, waiting] : forms) {
        if (form == FormRequest::Invitation) {
            if (const auto* screen = instance_find<NewGameForm>()) {
                ledger.lostInvitation = screen->opponentName();
            }
        }
        tellRequestLost(form);
    }
    for (WaitingChange& change : ledger.changes) change.sentAt.reset();
    for (WaitingMessage& waiting : ledger.messages) {
        waiting.unsure = true;
        waiting.sentAt.reset();
    }
    // Their answers won't come on another connection; the marks in the account file stay.
    ledger.pieceStyleUpdates.clear();
    ledger.languageUpdates.clear();
}

void forgetWaitingRequests() {
    ledger = {};
}

}  // namespace kestrow
