// Changes that the client shows before the server has answered them, when the server reads them and
// then says nothing until the client gives the connection up. Whether it made them before it fell
// silent, only the records of the resumed session tell.

#include <array>
#include <cstdio>

#include "board/screen/game_control.h"
#include "foundation/frame_clock.h"
#include "online/chat/panel.h"
#include "online/connection.h"
#include "online/limits.h"
#include "online/online_fixture.h"
#include "support/board_steps.h"
#include "support/screen_steps.h"

namespace kestrow::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

class LostAnswersTest : public OnlineTest {
protected:
    /// Lets the client give up the silent connection, and connect again.
    void giveUp() {
        driver.wait(6);
        ASSERT_FALSE(isConnected());
        server.accept();
    }

    [[nodiscard]] static Slot shownAt(Cell cell) { return boardView().cells.pieceTypeGrid[cell]; }
};

TEST_F(LostAnswersTest, AMoveIsHeldAgainstTheRecordsOfTheResumedSession) {
    struct Case {
        const char* what;
        std::optional<Record> record;
        bool sentAgain;
        bool stays;
    };
    const Case cases[] = {
        // The server never had it, and it is still Ann's move on an empty cell.
        {"unmade", Record{}, true, true},
        // Only the answer was lost.
        {"made", Record{.turn = 2, .turnCount = 3}, false, true},
        // The round ended on the server without it: it can't be made any more.
        {"no longer allowed", Record{.state = 2}, false, false},
        // Bob removed the match meanwhile; its board request brings the removal, and nothing is
        // said of the move.
        {"the match has gone", std::nullopt, false, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        play();
        tapCell(driver, {5, 5});
        ASSERT_THAT(server.takeSent(), packagesAre({"8D" + matchID + "05 05"}));
        giveUp();
        EXPECT_EQ(Driver::popupCount(), 0);
        resumeSession(test.record ? std::vector{*test.record} : std::vector<Record>{}, {});
        idle(1);

        const std::vector<Bytes> moves = server.takeSent(MessageType::game_piece_place);
        if (test.sentAgain) {
            EXPECT_THAT(moves, packagesAre({"8D" + matchID + "05 05"}));
        } else {
            EXPECT_THAT(moves, IsEmpty());
        }
        EXPECT_EQ(shownAt({5, 5}), test.stays ? Slot::Cross : Slot::None);
        if (test.stays) {
            EXPECT_EQ(match().turn, Slot::Ring);
            EXPECT_EQ(Driver::popupCount(), 0);
        } else if (test.record) {
            EXPECT_EQ(Driver::popupText(), localize("menu_main", "change_taken_back"));
        } else {
            EXPECT_EQ(Driver::popupCount(), 0);
        }
        driver.quit();
    }
}

TEST_F(LostAnswersTest, AnAcceptanceOrARemovalIsSentAgainOnlyWhereTheRecordsShowItUnmade) {
    const Record invitation{.slot = 2, .state = 0};
    const Record accepted{.slot = 2, .state = 1, .turn = 2, .turnCount = 1};
    struct Case {
        const char* what;
        const char* tag;
        std::string sent;
        std::vector<Record> records;
        bool sentAgain;
    };
    const Case cases[] = {
        {"accepted, unmade", "accept_game", "87" + matchID, {invitation}, true},
        {"accepted, made", "accept_game", "87" + matchID, {accepted}, false},
        {"declined, unmade", "decline_game", "97" + matchID, {invitation}, true},
        {"declined, made", "decline_game", "97" + matchID, {}, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        signIn({invitation});
        openFirstRow();
        server.takeSent();
        driver.tapTag(test.tag);
        ASSERT_THAT(server.takeSent(), packagesAre({test.sent}));
        const bool removed = test.sent.starts_with("97");
        giveUp();
        resumeSession(test.records, {});
        idle(1);

        const std::vector<Bytes> sent =
            server.takeSent(removed ? MessageType::game_remove : MessageType::accept_game);
        if (test.sentAgain) {
            EXPECT_THAT(sent, packagesAre({test.sent}));
        } else {
            EXPECT_THAT(sent, IsEmpty());
        }
        EXPECT_EQ(Driver::popupCount(), 0);
        if (removed) {
            EXPECT_THAT(gameStore.activeGameList, IsEmpty()) << "The records didn't bring it back.";
        } else {
            EXPECT_EQ(match().state, GameState::Play);
            EXPECT_TRUE(boardView().enabled);
        }
        driver.quit();
    }
}

TEST_F(LostAnswersTest, ANewRoundIsSentAgainWhileTheRoundStillWaitsForIt) {
    // Ann has lost the round, so she begins the next.
    const Record ended{.state = 2, .turn = 2, .turnCount = 9};
    play(ended, {{0, 0}});
    driver.tapTag("again");
    ASSERT_THAT(server.takeSent(), packagesAre({"91" + matchID}));
    giveUp();
    resumeSession({ended}, {});
    idle(1);
    EXPECT_THAT(server.takeSent(MessageType::game_restart), packagesAre({"91" + matchID}));
    EXPECT_EQ(match().state, GameState::Play);
    EXPECT_EQ(shownAt({0, 0}), Slot::None);
    EXPECT_EQ(Driver::popupCount(), 0);
}

/// A change whose answer never comes is lost, although other packages keep coming: the client
/// gives the connection up just over five seconds after it.
TEST_F(LostAnswersTest, AChangeWhoseAnswerNeverComesIsGivenUpOnItsOwnDeadline) {
    struct Case {
        const char* what;
        Record record;
        const char* tag;  ///< The press that makes it; none for a move.
    };
    const Record invitation{.slot = 2, .state = 0};
    const Case cases[] = {
        {"an acceptance", invitation, "accept_game"},
        {"a move", Record{}, nullptr},
        // Ann has lost the round, so she begins the next.
        {"a new round", Record{.state = 2, .turn = 2, .turnCount = 9}, "again"},
        {"a removal", invitation, "decline_game"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        play(test.record, {{0, 0}});
        if (test.tag == nullptr) {
            tapCell(driver, {5, 5});
        } else {
            driver.tapTag(test.tag);
        }
        ASSERT_THAT(server.takeSent(), testing::SizeIs(1));
        idle(4.5);
        EXPECT_TRUE(isConnected());
        idle(1);
        EXPECT_FALSE(isConnected());
        driver.quit();
    }
}

/// Changes made one after another while the connection was silent are held in their order, each
/// against the record as the ones before it leave it: both go out again, and the piece stays. A
/// second answer to the connection's first request sends neither once more.
TEST_F(LostAnswersTest, ChangesMadeOneAfterAnotherAreSentAgainInTheirOrder) {
    struct Case {
        const char* what;
        Record record;
        std::vector<Cell> board;
        const char* tag;
        std::string change;
        Slot piece;
    };
    const Case cases[] = {
        {"accepted, then moved",
         Record{.slot = 2, .state = 0},
         {},
         "accept_game",
         "87" + matchID,
         Slot::Ring},
        // Ann has lost the round, so she begins the next.
        {"a new round, then moved",
         Record{.state = 2, .turn = 2, .turnCount = 9},
         {{0, 0}},
         "again",
         "91" + matchID,
         Slot::Cross},
    };
    const std::string move = "8D" + matchID + "05 05";
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        play(test.record, test.board);
        driver.tapTag(test.tag);
        idle(1);
        tapCell(driver, {5, 5});
        ASSERT_THAT(server.takeSent(), packagesAre({test.change, move}));
        giveUp();
        resumeSession({test.record}, {});
        idle(1);
        EXPECT_THAT(server.takeSent(), packagesAre({test.change, move}));
        EXPECT_EQ(shownAt({5, 5}), test.piece);
        EXPECT_EQ(match().turn, get_other_piece(test.piece));
        EXPECT_EQ(Driver::popupCount(), 0);

        resumeSession({test.record}, {});
        idle(1);
        EXPECT_THAT(server.takeSent(), IsEmpty());
        EXPECT_EQ(shownAt({5, 5}), test.piece);
        driver.quit();
    }
}

/// A match that the other player removed while Ann was away is gone from the session's records; its
/// board is asked for, and the server answers that by removing it.
TEST_F(LostAnswersTest, AMatchThatWentWhileTheUserWasAwayLeavesOnceTheSessionResumes) {
    play();
    server.hangUp();
    server.accept();
    resumeSession({Record{.id = otherMatchID}}, {});
    idle(1);
    const std::vector<Bytes> requests = server.takeSent(MessageType::game_board_data);
    EXPECT_THAT(requests,
                Contains(testing::ResultOf([](const Bytes& package) { return hexText(package); },
                                           hexText(bytesOf("4B" + matchID)))));
    server.deliver("9A" + matchID);
    EXPECT_THAT(gameStore.activeGameList, ElementsAre(otherMatchID));
    EXPECT_FALSE(boardView().enabled);
}

/// The records of a full store hold an invitation that came while Ann was away, and lack a match
/// that went meanwhile: that match gives its place to the invitation.
TEST_F(LostAnswersTest, AMatchThatWentWhileTheUserWasAwayMakesRoomInAFullStore) {
    std::vector<Record> records;
    for (std::size_t index = 0; index < maxOnlineMatches; ++index) {
        std::array<char, 40> id{};
        std::snprintf(id.data(), id.size(), "30000000-0000-0000-0000-0000000000%02zX", index);
        records.push_back({.id = id.data()});
    }
    signIn(records);
    ASSERT_EQ(gameStore.activeGameList.size(), maxOnlineMatches);
    server.hangUp();
    server.accept();
    const std::string gone = records.front().id;
    records.erase(records.begin());
    records.push_back(
        {.id = matchID, .slot = 2, .otherID = cleoID, .otherName = "Cleo", .state = 0});
    resumeSession(records, {});
    EXPECT_TRUE(gameStore.find(matchID));
    EXPECT_FALSE(gameStore.find(gone));
    EXPECT_EQ(gameStore.activeGameList.size(), maxOnlineMatches);
}

class LostChatAnswersTest : public LostAnswersTest {
protected:
    [[nodiscard]] static oMenuChat& panel() { return *instance_find<oMenuChat>(); }

    void sendThroughThePanel(const std::string& text) {
        driver.tapTag("chat");
        idle(0.75);
        driver.fill(*panel().textBoxInput, text);
        driver.tapTag("send");
    }

    void sendAnotherThroughThePanel(const std::string& text) {
        driver.fill(*panel().textBoxInput, text);
        driver.tapTag("send");
    }

    [[nodiscard]] static std::vector<std::string> textsOfTheChat() {
        std::vector<std::string> texts;
        for (const SharedMessage& message : chats.at(bobID).messages) {
            texts.push_back(message->content + (message->confirmed ? "" : " (waits)"));
        }
        return texts;
    }
};

TEST_F(LostChatAnswersTest, AMessageIsSentAgainOnlyIfTheHistoryLacksIt) {
    struct Case {
        const char* what;
        std::string history;
        std::vector<std::string> shown;
        bool sentAgain;
    };
    const std::string older = chatMessage(bobID, serverTime - 5000, "hello");
    const Case cases[] = {
        {"never arrived", "01000000" + older, {"hello", "hi (waits)"}, true},
        {"only the answer was lost",
         "02000000" + older + chatMessage(annID, serverTime + 7000, "hi"),
         {"hello", "hi"},
         false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        play();
        server.deliver("C4" + bobID + older);
        sendThroughThePanel("hi");
        ASSERT_THAT(server.takeSent(MessageType::chat_message), testing::SizeIs(1));
        const RunTime cameIn = chats.at(bobID).messages.back()->localTime;
        giveUp();
        resumeSession({Record{}}, {bobID});
        server.deliver(boardReply({}));
        EXPECT_THAT(textsOfTheChat(), ElementsAre("hello", "hi (waits)"))
            << "They stay in view meanwhile.";
        idle(1);
        ASSERT_THAT(server.takeSent(MessageType::chat_messages_request), testing::SizeIs(1));
        server.deliver("CE" + bobID + "01" + test.history + "01");
        idle(1);

        const std::vector<Bytes> sent = server.takeSent(MessageType::chat_message);
        EXPECT_EQ(sent.size(), test.sentAgain ? 1U : 0U);
        EXPECT_THAT(textsOfTheChat(), ElementsAreArray(test.shown));
        EXPECT_EQ(chats.at(bobID).messages.back()->localTime, cameIn)
            << "It came in once, and does not fade in again.";
        if (test.sentAgain) {
            // Its answer now confirms it, once.
            const std::string echoed = hexText(ByteView(sent.at(0)).subspan(17, 8));
            server.deliver("C2 01" + bobID + echoed + number(serverTime + 9000, 8));
            EXPECT_THAT(textsOfTheChat(), ElementsAre("hello", "hi"));
        }
        EXPECT_EQ(Driver::popupCount(), 0);
        driver.quit();
    }
}

/// Only a copy that the server can have stamped after the message was sent is the message: not one
/// of the same words from before, which the chat held or had not yet fetched. A copy stamped in the
/// same millisecond as the newest message before it counts, and each copy stands for one message.
TEST_F(LostChatAnswersTest, AHistoryHoldsAMessageOnlyInACopyStampedAfterItWasSent) {
    struct Case {
        const char* what;
        /// What happens in the chat before the messages are sent, given the client's estimate of
        /// the server's clock then.
        std::function<void(std::int64_t now)> before;
        std::vector<std::string> typed;
        /// The history's messages, given the estimate before and the stamp of the first one sent.
        std::function<std::vector<std::string>(std::int64_t now, std::int64_t sent)> history;
        std::vector<std::string> shown;
        std::size_t sentAgain;
    };
    const auto ann = [](std::int64_t stamp, const std::string& text) {
        return chatMessage(annID, stamp, text);
    };
    const std::int64_t day = 86'400'000;
    const Case cases[] = {
        {"yesterday's equal words, before the history was in",
         [](std::int64_t) {},
         {"ok"},
         [&](std::int64_t, std::int64_t sent) { return std::vector{ann(sent - day, "ok")}; },
         {"ok", "ok (waits)"},
         1},
        {"the same words, which the chat held",
         [&](std::int64_t now) {
             sendThroughThePanel("ok");
             const std::string echoed =
                 hexText(ByteView(server.takeSent(MessageType::chat_message).at(0)).subspan(17, 8));
             server.deliver("C2 01" + bobID + echoed + number(now + 500, 8));
         },
         {"ok"},
         [&](std::int64_t now, std::int64_t) { return std::vector{ann(now + 500, "ok")}; },
         {"ok", "ok (waits)"},
         1},
        {"stamped in the same millisecond as the newest before it",
         [&](std::int64_t now) {
             server.deliver("C4" + bobID + chatMessage(bobID, now - 500, "hello"));
         },
         {"hi"},
         [&](std::int64_t, std::int64_t) {
             const auto stamp =
                 static_cast<std::int64_t>(chats.at(bobID).messages.front()->timestamp);
             return std::vector{chatMessage(bobID, stamp, "hello"), ann(stamp, "hi")};
         },
         {"hello", "hi"},
         0},
        {"twice the same words, of which the server has one",
         [](std::int64_t) {},
         {"ok", "ok"},
         [&](std::int64_t, std::int64_t sent) { return std::vector{ann(sent, "ok")}; },
         {"ok", "ok (waits)"},
         1},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        play();
        const auto now = static_cast<std::int64_t>(frameClock.currentTimeStampMS);
        test.before(now);
        for (std::size_t index = 0; index < test.typed.size(); ++index) {
            if (index == 0 && !instance_find<oMenuChat>()->folded) {
                sendThroughThePanel(test.typed[index]);
            } else {
                sendAnotherThroughThePanel(test.typed[index]);
            }
        }
        ASSERT_THAT(server.takeSent(MessageType::chat_message), testing::SizeIs(test.typed.size()));
        const auto& messages = chats.at(bobID).messages;
        const auto waiting = std::ranges::find_if(
            messages, [](const SharedMessage& message) { return !message->confirmed; });
        ASSERT_NE(waiting, messages.end());
        const auto sent = static_cast<std::int64_t>((*waiting)->timestamp);
        const std::vector<std::string> history = test.history(now, sent);

        giveUp();
        resumeSession({Record{}}, {bobID});
        server.deliver(boardReply({}));
        idle(1);
        ASSERT_THAT(server.takeSent(MessageType::chat_messages_request), testing::SizeIs(1));
        std::string reply = "CE" + bobID + "01" + number(std::ssize(history), 4);
        for (const std::string& message : history) reply += message;
        server.deliver(reply + "01");
        idle(1);

        EXPECT_EQ(server.takeSent(MessageType::chat_message).size(), test.sentAgain);
        EXPECT_THAT(textsOfTheChat(), ElementsAreArray(test.shown));
        EXPECT_EQ(Driver::popupCount(), 0);
        driver.quit();
    }
}

/// A copy that the client knows as one message's, by its answer or in an earlier history, never
/// holds another of the same words, not even once the records have emptied the chat.
TEST_F(LostChatAnswersTest, ACopyKnownAsOneMessagesHoldsNoOther) {
    const auto confirm = [&](const Bytes& sent, std::int64_t serverStamp) {
        server.deliver("C2 01" + hexText(ByteView(sent).subspan(1, 24)) + number(serverStamp, 8));
    };
    const std::int64_t confirmedAt = serverTime + 500;
    const auto receiveHistory = [&] {
        resumeSession({Record{}}, {bobID});
        server.deliver(boardReply({}));
        idle(1);
        ASSERT_THAT(server.takeSent(MessageType::chat_messages_request), testing::SizeIs(1));
        server.deliver("CE" + bobID + "01 01000000" + chatMessage(annID, confirmedAt, "ok") + "01");
    };
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"confirmed once the second had gone out",
         [&] {
             sendThroughThePanel("ok");
             sendAnotherThroughThePanel("ok");
             const std::vector<Bytes> sent = server.takeSent(MessageType::chat_message);
             ASSERT_THAT(sent, testing::SizeIs(2));
             confirm(sent[0], confirmedAt);
         }},
        {"the second sent after a resume, before the history",
         [&] {
             sendThroughThePanel("ok");
             confirm(server.takeSent(MessageType::chat_message).at(0), confirmedAt);
             server.hangUp();
             server.accept();
             resumeSession({Record{}}, {bobID});
             server.deliver(boardReply({}));
             sendAnotherThroughThePanel("ok");
             ASSERT_THAT(server.takeSent(MessageType::chat_message), testing::SizeIs(1));
         }},
        {"the first held by the history of an earlier resume",
         [&] {
             sendThroughThePanel("ok");
             sendAnotherThroughThePanel("ok");
             ASSERT_THAT(server.takeSent(MessageType::chat_message), testing::SizeIs(2));
             giveUp();
             receiveHistory();
             ASSERT_THAT(server.takeSent(MessageType::chat_message), testing::SizeIs(1));
         }},
    };
    for (const auto& [what, lostWhileWaiting] : cases) {
        SCOPED_TRACE(what);
        play();
        lostWhileWaiting();
        giveUp();
        receiveHistory();
        idle(1);

        EXPECT_THAT(server.takeSent(MessageType::chat_message), testing::SizeIs(1));
        EXPECT_THAT(textsOfTheChat(), testing::UnorderedElementsAre("ok", "ok (waits)"));
        driver.quit();
    }
}

/// Unread are the other user's messages that the user has not seen, on this device or, as the
/// server tells, on another. A read that the server lacks goes out again.
TEST_F(LostChatAnswersTest, AResumeLeavesUnreadOnlyTheOtherUsersMessagesThatTheUserHasNotSeen) {
    const std::int64_t said = serverTime - 5000;
    const std::string hello = chatMessage(bobID, said, "hello");
    const auto readThroughThePanel = [&] {
        server.deliver("C4" + bobID + hello);
        driver.tapTag("chat");
        idle(1);
        ASSERT_THAT(server.takeSent(MessageType::chat_read), testing::SizeIs(1));
    };
    struct Case {
        const char* what;
        std::function<void()> before;  ///< The line is then lost.
        std::int64_t serverReadUpTo;
        std::string history;
        bool readSentAgain;
    };
    const Case cases[] = {
        {"the user's own message waits", [&] { sendThroughThePanel("hi"); }, 0, "00000000", true},
        {"the user's own message, sent on another device", readThroughThePanel, said,
         "02000000" + hello + chatMessage(annID, serverTime + 100, "from my phone"), false},
        {"read just before the line was lost, which the server lacks", readThroughThePanel, 0,
         "01000000" + hello, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        play();
        test.before();
        driver.tapTag("close");
        idle(0.5);
        server.hangUp();
        server.accept();
        resumeSession({Record{}}, {bobID}, userInfo(), test.serverReadUpTo);
        const auto readUpTo = static_cast<std::int64_t>(chats.at(bobID).readTimeStamp);
        const std::vector<Bytes> reads = server.takeSent(MessageType::chat_read);
        if (test.readSentAgain) {
            EXPECT_THAT(reads, packagesAre({"C9" + bobID + number(readUpTo, 8)}));
        } else {
            EXPECT_THAT(reads, IsEmpty());
        }
        server.deliver(boardReply({}));
        idle(1);
        ASSERT_THAT(server.takeSent(MessageType::chat_messages_request), testing::SizeIs(1));
        server.deliver("CE" + bobID + "01" + test.history + "01");
        idle(1);

        EXPECT_EQ(chats.at(bobID).countUnread(oMenuChat::mostUnread), 0);
        EXPECT_THAT(Driver::drawnTexts(), testing::Not(Contains("1"))) << "The folded bar's badge";
        EXPECT_FALSE(panel().folded);
        driver.quit();
    }
}

/// The user's message makes way for its copy in a history that fills the chat: all of the history
/// stays, its oldest message too.
TEST_F(LostChatAnswersTest, AHistoryThatFillsTheChatKeepsItsOldestMessage) {
    play();
    sendThroughThePanel("hi");
    ASSERT_THAT(server.takeSent(MessageType::chat_message), testing::SizeIs(1));
    giveUp();
    resumeSession({Record{}}, {bobID});
    server.deliver(boardReply({}));
    idle(1);
    ASSERT_THAT(server.takeSent(MessageType::chat_messages_request), testing::SizeIs(1));
    const auto count = static_cast<std::int64_t>(maxMessagesPerChat);
    std::string history;
    for (std::int64_t index = 1; index < count; ++index) {
        history += chatMessage(bobID, serverTime - 100'000 + index, "no. " + std::to_string(index));
    }
    history += chatMessage(annID, serverTime + 7000, "hi");
    server.deliver("CE" + bobID + "01" + number(count, 4) + history + "01");
    idle(1);

    EXPECT_THAT(server.takeSent(MessageType::chat_message), IsEmpty());
    const std::vector<std::string> texts = textsOfTheChat();
    ASSERT_EQ(texts.size(), maxMessagesPerChat);
    EXPECT_EQ(texts.front(), "no. 1");
    EXPECT_EQ(texts.back(), "hi");
}

/// A message whose answer doesn't come is lost after five seconds, however much else arrives.
TEST_F(LostChatAnswersTest, AMessageThatIsNotAnsweredGivesTheConnectionUp) {
    play();
    sendThroughThePanel("hi");
    ASSERT_THAT(server.takeSent(MessageType::chat_message), testing::SizeIs(1));
    idle(4.5);
    EXPECT_TRUE(isConnected());
    idle(1);
    EXPECT_FALSE(isConnected());
    EXPECT_THAT(textsOfTheChat(), ElementsAre("hi (waits)"));
}

/// A chat that the resumed records don't list holds none of its messages on the server.
TEST_F(LostChatAnswersTest, AMessageOfAChatThatTheRecordsDontListIsSentAgainAtOnce) {
    play();
    sendThroughThePanel("hi");
    ASSERT_THAT(server.takeSent(MessageType::chat_message), testing::SizeIs(1));
    giveUp();
    resumeSession({Record{}}, {});
    EXPECT_THAT(server.takeSent(MessageType::chat_message), testing::SizeIs(1));
    EXPECT_THAT(textsOfTheChat(), ElementsAre("hi (waits)"));
}

}  // namespace
}  // namespace kestrow::test
