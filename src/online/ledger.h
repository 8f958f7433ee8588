#pragma once

// What has been sent and still waits for its answer. A press that sends is done only when its
// answer comes, so this is the one place that knows what is under way: each request is entered when
// it goes out and cleared by its answer. Three moments read it:
//
// - a press: a form whose request waits sends nothing more;
// - the drop of the connection: each waiting form says that the server can't be reached, and keeps
//   what was typed;
// - the records of a resumed session, and the histories that follow them: each change that the
//   client showed before its answer is held against them. Made: it is dropped. Unmade and still
//   allowed: it is sent again, once. Otherwise it is taken back, and the user is told.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "foundation/grid.h"
#include "online/chat/chat.h"

namespace kestrow {

struct SessionInfo;

/// A form's request, which one press sends and the form's last answer ends.
enum class FormRequest {
    SignIn,
    SignUp,
    ChangePassword,
    DeleteAccount,
    ResetPassword,
    Invitation,
};

/// A change to an online match that the client shows before the server has answered it.
enum class MatchChange { Accept, Move, Restart, Removal };

struct WaitingChange {
    MatchChange change = MatchChange::Move;
    std::string matchID;
    /// The match's turn count once the change is made: the server's records show it made when
    /// they count at least as far.
    int turnCount = 0;
    Cell cell;  ///< Of a move.
};

/// A chat message of the user's that the server has not confirmed.
struct WaitingMessage {
    std::string chatID;
    SharedMessage message;
    /// The stamp of the newest confirmed message that the chat held when this one was sent: if
    /// the server has this one, a history shows it later than that.
    double heldAfter = 0;
    /// Its connection was given up, so it may or may not have reached the server. The chat's next
    /// history tells.
    bool unsure = false;
};

struct RequestLedger {
    /// By form, the stage of the exchange whose answer is awaited.
    std::map<FormRequest, int> forms;
    std::vector<WaitingChange> changes;  ///< In the order in which they were sent.
    std::vector<WaitingMessage> messages;
    /// The name that a lost invitation was sent to; the resumed records may hold its match.
    std::optional<std::string> lostInvitation;
    /// Piece-style and language updates under way. Their marks in the account file go once the
    /// last is answered.
    int pieceStyleUpdates = 0;
    int languageUpdates = 0;
};

inline RequestLedger ledger;

// Forms.

/// Whether a press of this form would be a second one: its request waits for its answer.
[[nodiscard]] bool isWaiting(FormRequest form);
/// Enters a request that has gone out, at this stage of its exchange.
void requestSent(FormRequest form, int stage = 0);
/// Clears the request whose answer this is. False when the form waited for no answer at that
/// stage, and the reply answers nothing.
bool requestAnswered(FormRequest form, int stage = 0);

// Changes to matches.

void changeSent(WaitingChange change);
/// Clears the oldest such change of the match. False when none waited.
bool changeAnswered(MatchChange change, const std::string& matchID);

// Chat messages.

void messageSent(const std::string& chatID, const SharedMessage& message);
/// Takes the user's message of that chat whose stamp comes back thus; null when none waits.
SharedMessage messageAnswered(const std::string& chatID, double echoedStamp);

// Updates of the account.

void pieceStyleUpdateSent();
void pieceStyleUpdateAnswered();
void languageUpdateSent();
void languageUpdateAnswered();

// The three moments.

/// The connection is given up: every waiting form says so, once.
void connectionLost();
/// Holds every waiting change against the records of a resumed session, before they are stored.
/// The records of the matches that are resent are taken out, as the client's copy already shows
/// them with the change made. Messages of chats that the records don't list are sent again.
void holdAgainstRecords(SessionInfo& session);
/// Holds the unsure messages of a chat against the history that has just been inserted: those that
/// it holds are dropped, the rest sent again.
void holdAgainstHistory(Chat& chat, const std::vector<SharedMessage>& history);
/// Forgets everything: nobody is signed in, or a new run begins.
void forgetWaitingRequests();

}  // namespace kestrow
