#pragma once

// What has been sent and still waits for its answer. A press that sends is done only when its
// answer comes, so this is the one place that knows what is under way: each request is entered when
// it goes out and cleared by its answer. It is read when something happens:
//
// - a press: a form whose request waits sends nothing more;
// - the drop of the connection: each waiting form says that the server can't be reached, and keeps
//   what was typed;
// - the records of a resumed session, and the histories that follow them: each change that the
//   client showed before its answer, and whose connection was given up, is held against them, in
//   the order in which they were made. Made: it is dropped. Unmade and still allowed: it is sent
//   again, once. Otherwise it is taken back, and the user is told.
//
// and in every frame, by the connection: each request also knows when it went out on the present
// connection, so that the ledger, not the traffic, tells when an answer is overdue. The connection
// is given up once any has waited too long, even while other packages keep coming.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "board/game.h"
#include "foundation/frame_clock.h"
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
    /// The match as the client showed it once the change was made. The server's records show it
    /// made when they count at least as far; the changes after it are judged against this.
    int turnCount = 0;
    Slot turn = Slot::None;
    GameState state = GameState::Play;
    Cell cell;  ///< Of a move.
    /// Empty once its connection was given up: only the resumed session's records tell then.
    std::optional<RunTime> sentAt;
};

/// A chat message of the user's that the server has not confirmed.
struct WaitingMessage {
    std::string chatID;
    SharedMessage message;
    /// A history's copy of it is stamped no earlier than this: the newest confirmed message that
    /// the chat held when it was sent, or the client's estimate of the server's clock then, less
    /// what that estimate may be off, whichever is later.
    ServerStampMS earliestCopy = 0;
    /// The stamps, from `earliestCopy` on, of the copies of the same sender and words that the
    /// client knows as other messages': those that the chat held when it was sent, and those that
    /// answered or held other messages since. A history's copies of those are not this one.
    std::vector<ServerStampMS> alreadyHeld;
    /// Its connection was given up, so it may or may not have reached the server. The chat's next
    /// history tells.
    bool unsure = false;
    std::optional<RunTime> sentAt;  ///< Empty while unsure.
};

/// A request of the scheduler's kind: a board, a chat's history, the push registration.
enum class DataRequest { Board, History, PushID };

struct WaitingData {
    DataRequest request = DataRequest::Board;
    std::string about;  ///< The match or the chat; empty for the push registration.
    RunTime sentAt;
};

struct WaitingForm {
    int stage = 0;  ///< Of the exchange whose answer is awaited.
    RunTime sentAt;
};

struct RequestLedger {
    /// The connection's first request, which the server answers before anything else.
    std::optional<RunTime> firstRequest;
    std::map<FormRequest, WaitingForm> forms;
    /// In the order in which they last went out: those sent again at a resume follow those that
    /// have gone out on the new connection already.
    std::vector<WaitingChange> changes;
    std::vector<WaitingMessage> messages;
    std::vector<WaitingData> data;
    /// The name that a lost invitation was sent to; the resumed records may hold its match.
    std::optional<std::string> lostInvitation;
    /// Piece-style and language updates under way, oldest first. Their marks in the account file
    /// go once the last is answered.
    std::vector<RunTime> pieceStyleUpdates;
    std::vector<RunTime> languageUpdates;
};

inline RequestLedger ledger;

// The connection's first request.

void firstRequestSent();
void firstRequestAnswered();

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
/// Whether such a change of the match waits for its answer.
[[nodiscard]] bool changeWaiting(MatchChange change, const std::string& matchID);

// Chat messages.

void messageSent(const std::string& chatID, const SharedMessage& message);
/// A message whose connection was given up has gone out again on this one.
void messageSentAgain(WaitingMessage& waiting);
/// Whether `stamp` is `earliest` or later, where stamps a millisecond apart count as the same.
[[nodiscard]] bool stampedAtOrAfter(ServerStampMS stamp, ServerStampMS earliest);
/// Whether a copy from this sender, with these words and this stamp, can be the server's copy of
/// the waiting message.
[[nodiscard]] bool couldHold(const WaitingMessage& waiting, const std::string& sender,
                             const std::string& content, ServerStampMS stamp);
/// Takes the user's message of that chat whose stamp comes back thus; null when none waits.
SharedMessage messageAnswered(const std::string& chatID, ServerStampMS echoedStamp);
/// The server's copy of one of the user's messages in that chat, with these words and its stamp,
/// is known as that message's, by its answer or in a history: it holds no other message that waits.
void copyTaken(const std::string& chatID, const std::string& content, ServerStampMS serverStamp);

// Data requests: boards, histories and the push registration, whether the scheduler asks for them
// or a record or a reply that disagrees with the client's copy does.

void dataRequested(DataRequest request, std::string about = {});
/// Whether such a request waits for its answer.
[[nodiscard]] bool dataUnderWay(DataRequest request, const std::string& about = {});
/// Clears the oldest such request; the push registration's answer names nothing.
void dataAnswered(DataRequest request, const std::string& about = {});

// Updates of the account.

void pieceStyleUpdateSent();
void pieceStyleUpdateAnswered();
void languageUpdateSent();
void languageUpdateAnswered();

// Deadlines.

/// How long an answer may take.
inline constexpr RunSeconds answerTimeOut{5};
/// Whether a request sent on the present connection has waited longer than that by `now`.
[[nodiscard]] bool answerOverdue(RunTime now);

// What happens to the connection and the session.

/// The connection is given up: every waiting form says so, once.
void connectionLost();
/// Holds every change whose connection was given up against the records of a resumed session,
/// before they are stored, each against the records as the changes before it leave them. The
/// records of the matches whose changes still wait are taken out, as the client's copy already
/// shows them with the changes made. Messages of chats that the records don't list are sent again.
void holdAgainstRecords(SessionInfo& session);
/// Holds the unsure messages of a chat against a history that has come, before it is inserted:
/// those that it holds are dropped, the rest sent again.
void holdAgainstHistory(Chat& chat, const std::vector<SharedMessage>& history);
/// Forgets everything: nobody is signed in, or a new run begins.
void forgetWaitingRequests();

}  // namespace kestrow
