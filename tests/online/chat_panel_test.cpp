/*
 * Drives the chat panel as a user would, through taps, keys and drags, while a scripted server
 * exchanges packages with it, written here as hex text. Results are read from four sides: the
 * texts drawn, the packages sent, the stored chats and the panel's own clumps, which are groups of
 * messages shown together. The tests share the running game that SetUp starts, and a stamp that
 * grows with each message from Bob, so the order of calls within a test decides the order of the
 * chat. Where the panel updates its clumps step by step, the outcome is compared with clumps built
 * from scratch. Later fixtures repeat the setup for a resumed session and for an Android device.
 */
#include "board/screen/game_control.h"
#include "foundation/display.h"
#include "online/chat/panel.h"
#include "online/limits.h"
#include "online/online_fixture.h"
#include "support/board_steps.h"

namespace kestrow::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

class ChatPanelTest : public OnlineTest {
protected:
    using OnlineTest::OnlineTest;

    void SetUp() override { play(); }

    [[nodiscard]] static oMenuChat& panel() { return *instance_find<oMenuChat>(); }

    // The wait outlasts the unfolding, and a foldTimer of 1 means fully open. Tests that look at
    // messages being read or at the box rely on this end state, not on a panel in motion.
    void openPanel() {
        driver.tapTag("chat");
        idle(0.75);
        ASSERT_EQ(panel().foldTimer, 1);
    }

    // Each call moves the stamp on by 10 ms before using it, so messages arrive in order of time
    // and stamp afterwards names the newest one. After three calls it is serverTime + 30.
    void bobSays(const std::string& text) {
        server.deliver("C4" + bobID + chatMessage(bobID, stamp += 10, text));
    }

    // Numbering starts at 1 on each call, so a second call repeats texts under later stamps.
    void bobCounts(int messages) {
        for (int count = 1; count <= messages; ++count) bobSays("no. " + std::to_string(count));
    }

    // Joins the texts of a clump without a separator, so that one string stands for one clump:
    // "onetwo" is two messages in one clump, while "one", "two" would be two clumps.
    [[nodiscard]] static std::vector<std::string> clumpTexts() {
        std::vector<std::string> texts;
        for (const MenuChatClump& clump : panel().chatClumps) {
            std::string& text = texts.emplace_back();
            for (const SharedMessage& message : clump.messages) text += message->content;
        }
        return texts;
    }

    /// What a clump shows: the texts of its messages, its height and its time.
    using ClumpShape = std::tuple<std::vector<std::string>, double, std::string>;
    // Reduces clumps to values that can be compared with ==. Heights are compared exactly, so a
    // clump that was updated must come out with the very number that a new one gets.
    [[nodiscard]] static std::vector<ClumpShape> shapesOf(
        const std::vector<MenuChatClump>& clumps) {
        std::vector<ClumpShape> shapes;
        for (const MenuChatClump& clump : clumps) {
            std::vector<std::string> texts;
            for (const SharedMessage& message : clump.messages) texts.push_back(message->content);
            shapes.emplace_back(std::move(texts), clump.height, clump.formattedTime);
        }
        return shapes;
    }

    /// The clumps as a panel that is opened on the shown chat now would build them.
    [[nodiscard]] static std::vector<ClumpShape> shapesOfAFullBuild() {
        // Borrows the metrics of the first clump so that both builds use the same sizes. At least
        // one clump must exist, or at(0) throws.
        return shapesOf(
            makeClumps(panel().shownChat()->messages, panel().chatClumps.at(0).metrics));
    }

    /// Whether the content is scrolled to its end, as far as the panel's menu lets it.
    [[nodiscard]] static bool atTheBottom() {
        // Content shorter than the view cannot scroll, which the lower limit of 0 covers: the
        // bottom is then the same as the top.
        const double bottom = std::max(panel().menuHeight - panel().menu->height, 0.0);
        return std::abs(panel().menuScrollOffsetY - bottom) < 1e-6;
    }

    /// Where the clump that holds the message stands below the top of the content as shown, in
    /// pixels; none while no clump holds it.
    [[nodiscard]] static std::optional<double> placeOf(const SharedMessage& message) {
        // The scroll offset is a share of the display's height, while clump heights are pixels.
        // With an offset of 0.5 on a height of 960, a clump that begins 500 pixels into the
        // content stands at 500 - 480 = 20. A negative result lies above the view.
        double y = -panel().menuScrollOffsetY * display.guiHeight;
        for (const MenuChatClump& clump : panel().chatClumps) {
            if (std::ranges::count(clump.messages, message) > 0) return y;
            y += clump.height;
        }
        return std::nullopt;
    }

    // In milliseconds. It is the stamp of Bob's latest message once bobSays has run.
    std::int64_t stamp = serverTime;
};

// Twelve messages are too many for the badge, which shows "9+" beyond nine. Reading them all takes
// a single package that carries the newest stamp, here serverTime + 120.
TEST_F(ChatPanelTest, CountsUnreadMessagesAndMarksThemReadOnceWhenFullyOpen) {
    bobCounts(9);
    EXPECT_THAT(Driver::drawnTexts(), Contains("9"));
    bobCounts(3);
    EXPECT_THAT(Driver::drawnTexts(), Contains("9+"));

    driver.tapTag("chat");
    // After 0.2 seconds the panel is still unfolding, so nothing may be reported as read yet.
    driver.wait(0.2);
    EXPECT_THAT(server.takeSent(), IsEmpty());
    idle(1);
    EXPECT_THAT(server.takeSent(), packagesAre({"C9" + bobID + number(stamp, 8)}));
    EXPECT_THAT(Driver::drawnTexts(), Not(Contains("9+")));

    driver.tapTag("close");
    idle(0.5);
    EXPECT_EQ(panel().foldTimer, 0);
    // Once folded, the panel must no longer hold back input from the menu of the game screen.
    EXPECT_TRUE(input_stack_check(*gameScreen().menu));
}

// An empty box sends nothing. "two" is typed without tapping the box again, so it arrives only if
// the tap on the send button left the focus where it was.
TEST_F(ChatPanelTest, SendsByButtonOrEnterAndKeepsTheFocus) {
    openPanel();
    driver.tapTag("send");
    EXPECT_THAT(server.takeSent(), IsEmpty());

    driver.fill(*panel().textBoxInput, "one");
    driver.tapTag("send");
    driver.type("two");
    driver.key(Key::Enter);
    driver.frame();
    EXPECT_THAT(server.takeSent(MessageType::chat_message), SizeIs(2));
    EXPECT_THAT(clumpTexts(), ElementsAre("onetwo"));
    EXPECT_EQ(panel().textBoxInput->input(), "");
    EXPECT_EQ(chats.at(bobID).countUnread(1), 0);
}

// Covers a text that is too long, a user who is signed out and a lost connection. In each case a
// popup gives the reason, the box keeps its text and no chat comes into being.
TEST_F(ChatPanelTest, AMessageThatCannotGoOutStaysInTheBox) {
    openPanel();
    const auto expectKept = [&](const std::string& text, const std::string& popup) {
        panel().textBoxInput->setInput(text);
        driver.tapTag("send");
        EXPECT_EQ(Driver::popupText(), popup);
        EXPECT_TRUE(panel().textBoxInput->input() == text);
        EXPECT_THAT(chats, IsEmpty());
        // Removes the popup so that the next case reads its own and can tap the button again.
        instance_find<oMenuPopup>()->destroy();
        driver.frame();
    };
    // The euro sign takes three bytes in UTF-8, so these 22,000 characters make 66,000 bytes.
    expectKept(repeated("\u20AC", 22'000), localize("menu_chat", "message_too_long"));
    account.signedIn = false;
    expectKept("signed out", localize("menu_main", "no_connection"));
    // Signing in again leaves the closed connection as the only reason for the last case to fail.
    account.signedIn = true;
    server.hangUp();
    expectKept("offline", localize("menu_main", "no_connection"));
}

/// A message that the server refuses puts its words back in the box, before what has been typed
/// since, so that none is lost.
TEST_F(ChatPanelTest, ARefusedMessagePutsItsWordsBackInTheBox) {
    openPanel();
    const std::pair<std::string, std::string> cases[] = {
        {"", "far too long"},
        {"and more", "far too long and more"},
    };
    for (const auto& [typedSince, inTheBox] : cases) {
        SCOPED_TRACE(typedSince);
        driver.fill(*panel().textBoxInput, "far too long");
        driver.tapTag("send");
        const Bytes sent = server.takeSent(MessageType::chat_message).at(0);
        ASSERT_EQ(panel().textBoxInput->input(), "");
        if (!typedSince.empty()) driver.fill(*panel().textBoxInput, typedSince);
        // Leaves out the type byte of the sent package and echoes the 24 bytes after it: 16 for
        // the chat's ID and 8 for the stamp. The refusal finds its message by these, so they must
        // come from the package itself.
        server.deliver("C2 04" + hexText(ByteView(sent).subspan(1, 24)));
        EXPECT_EQ(Driver::popupText(), localize("menu_chat", "message_too_long"));
        EXPECT_EQ(panel().textBoxInput->input(), inTheBox);
        EXPECT_THAT(clumpTexts(), IsEmpty());
        instance_find<oMenuPopup>()->destroy();
        driver.frame();
    }
}

/// Words typed and not sent belong to the user who typed them.
TEST_F(ChatPanelTest, ASignOutEmptiesTheBox) {
    bobSays("hi");
    openPanel();
    driver.fill(*panel().textBoxInput, "not for the next user");
    server.takeSent();
    server.deliver("0C 01");
    idle(1);
    EXPECT_EQ(panel().textBoxInput->input(), "");

    // A new session on the same device opens the chat once more. Tapping send there also shows
    // that no text lingers behind a box that looks empty.
    resumeSession({Record{}}, {bobID});
    server.deliver(boardReply({}));
    openFirstRow();
    openPanel();
    EXPECT_EQ(panel().textBoxInput->input(), "");
    driver.tapTag("send");
    EXPECT_THAT(server.takeSent(MessageType::chat_message), IsEmpty());
}

// "a" is reported at once, "b" two seconds later falls within the pause, and "c" after three and a
// half seconds is reported again. Emptying the box is reported without any wait, with 00 in place
// of 01.
TEST_F(ChatPanelTest, TellsOfTypingAtOnceAndThenEveryThreeSeconds) {
    bobSays("hi");
    openPanel();
    const std::string typing = "C5" + bobID + "01";
    driver.fill(*panel().textBoxInput, "a");
    idle(2);
    driver.type("b");
    idle(1.5);
    EXPECT_THAT(server.takeSent(MessageType::chat_typing), packagesAre({typing}));
    driver.type("c");
    driver.key(Key::Control, Key::A);
    driver.key(Key::Backspace);
    EXPECT_THAT(server.takeSent(), packagesAre({typing, "C5" + bobID + "00"}));
}

TEST_F(ChatPanelTest, TheTypingLineLastsFiveSecondsOrUntilItIsCalledOff) {
    const auto lineShows = [] {
        // Joins everything drawn, so that the line is found even if it is drawn in several pieces.
        std::string all;
        for (const std::string& text : Driver::drawnTexts()) all += text;
        return string_contains(all, localize_format("menu_chat", "typing", "%NAME%", "Bob"));
    };
    // Bob's typing alone must not create a chat. The same package is delivered again below, once a
    // message has made one.
    server.deliver("C8" + bobID + "01");
    EXPECT_THAT(chats, IsEmpty());
    bobSays("hi");
    openPanel();

    server.deliver("C8" + bobID + "01");
    driver.clock.start -= 3600;  // Setting the device's clock back shortens or lengthens nothing.
    // The two waits stand on either side of the limit: 4.5 seconds, then 5.25 in total.
    idle(4.5);
    EXPECT_TRUE(lineShows());
    idle(0.75);
    EXPECT_FALSE(lineShows());
    server.deliver("C8" + bobID + "01");
    server.deliver("C8" + bobID + "00");
    EXPECT_FALSE(lineShows());
}

// Contains compares whole texts, so "no. 10" does not pass for "no. 1". The first part shows that
// a panel at the bottom moves along with 60 messages.
TEST_F(ChatPanelTest, FollowsNewMessagesOnlyFromTheBottomAndDrawsOnlyWhatShows) {
    openPanel();
    bobCounts(60);
    idle(4);
    EXPECT_THAT(Driver::drawnTexts(), Contains("no. 60"));
    EXPECT_THAT(Driver::drawnTexts(), Not(Contains("no. 1")));

    // Dragging downwards brings older messages into view. The wait lets the scrolling come to rest
    // before the offset is noted, or the later comparison would measure leftover motion.
    driver.drag({270, 200}, {270, 700});
    idle(3);
    const double offset = panel().menuScrollOffsetY;
    bobSays("newest");
    idle(1);
    EXPECT_NEAR(panel().menuScrollOffsetY, offset, 0.001);
    EXPECT_THAT(Driver::drawnTexts(), Not(Contains("newest")));
}

TEST_F(ChatPanelTest, AddingOneByOneGivesTheHeightOfAFullBuild) {
    bobSays("first");
    openPanel();
    // With "first" these are ten messages of one sender, more than the seven that a clump holds,
    // so both ways of adding are covered: joining the last clump and starting a new one.
    bobCounts(9);
    const double height = panel().menuTargetHeight;
    chatChanged(bobID);
    driver.frame();
    EXPECT_NEAR(panel().menuTargetHeight, height, 1e-9);
}

TEST_F(ChatPanelTest, AFullChatKeepsItsNewestMessagesAndTheViewStaysPut) {
    // A minute apart, so that each clump's time tells which message is its first. The oldest 22 are
    // Ann's, in clumps of 7, 7, 7 and 1: once the oldest gives way, the run falls into other clumps
    // all along, one fewer.
    constexpr std::int64_t minute = 60'000;
    constexpr auto messages = static_cast<std::int64_t>(maxMessagesPerChat);
    // Counts down, so the oldest message bears the highest number and "no. 1" is the newest. Below
    // Ann's opening run, numbers ending in 0, 1 or 2 are hers and the others Bob's, which gives
    // runs of three and seven.
    for (std::int64_t count = messages; count > 0; --count) {
        const bool ann = count > messages - 22 || count % 10 < 3;
        scr_chat_add_message(
            bobID, std::make_shared<ChatMessage>(ann ? annID : bobID, stamp - minute * count,
                                                 "no. " + std::to_string(count), true));
    }
    openPanel();
    driver.drag({270, 200}, {270, 700});
    idle(3);
    // Finds the first clump whose top is inside the view. Its place is what the user would see
    // jump if the removal of older messages above it were not made up for by scrolling.
    const auto inView = std::ranges::find_if(panel().chatClumps, [](const MenuChatClump& clump) {
        return placeOf(clump.messages.front()) >= 0;
    });
    // Clumps must lie above the view, or taking out the oldest message would shift nothing and the
    // test would prove nothing.
    ASSERT_NE(inView, panel().chatClumps.begin());
    // Keeps the message, not the iterator, since the arrivals change the list of clumps.
    const SharedMessage watched = inView->messages.front();

    const Chat& chat = chats.at(bobID);
    const auto texts = [&] {
        std::vector<std::string> all;
        for (const SharedMessage& message : chat.messages) all.push_back(message->content);
        return all;
    };
    // One second before the oldest message held. In a full chat such a message would itself be the
    // first to give way, so it is dropped on arrival and the chat stays as it was.
    const auto older = static_cast<std::int64_t>(chat.messages.front()->timestamp) - 1000;
    struct Arrival {
        std::string text;
        std::function<void()> send;
        bool kept;
    };
    const Arrival arrivals[] = {
        {"Bob, newest", [&] { bobSays("Bob, newest"); }, true},
        {"Bob, oldest",
         [&] { server.deliver("C4" + bobID + chatMessage(bobID, older, "Bob, oldest")); }, false},
        {"Ann, own",
         [&] {
             driver.fill(*panel().textBoxInput, "Ann, own");
             driver.tapTag("send");
         },
         true},
    };
    for (const auto& [text, send, kept] : arrivals) {
        std::vector<std::string> expected = texts();
        if (kept) {
            expected.erase(expected.begin());
            expected.push_back(text);
        }
        const std::optional<double> place = placeOf(watched);
        send();
        EXPECT_EQ(texts(), expected) << text;
        EXPECT_EQ(shapesOf(panel().chatClumps), shapesOfAFullBuild()) << text;
        // If the message were in no clump, -1 would stand in for its place. A place of 0 or more
        // is at least 1 away from that, beyond the tolerance of 0.5.
        EXPECT_NEAR(placeOf(watched).value_or(-1), place.value(), 0.5) << text;
    }
    // Only the message that arrived too old is logged. The two old ones that gave way to new ones
    // are not.
    EXPECT_EQ(driver.desktop.logged("Dropped a chat message"), 1);

    // A rebuild finds nothing to change.
    idle(1);
    const double height = panel().menuTargetHeight;
    const double place = placeOf(watched).value();
    chatChanged(bobID);
    idle(1);
    EXPECT_NEAR(panel().menuTargetHeight, height, 1e-9);
    EXPECT_NEAR(placeOf(watched).value_or(-1), place, 0.5);

    // At the bottom, the view follows each new message as in a chat that has room.
    driver.tapTag("close");
    idle(0.5);
    openPanel();
    for (int count = 1; count <= 3; ++count) {
        const std::string text = "Bob, " + std::to_string(count);
        bobSays(text);
        idle(1);
        EXPECT_TRUE(atTheBottom()) << text;
        EXPECT_THAT(Driver::drawnTexts(), Contains(text));
    }
    EXPECT_EQ(shapesOf(panel().chatClumps), shapesOfAFullBuild());
}

TEST_F(ChatPanelTest, AConfirmedMessageStandsInThePanelWhereItsServerStampPutsIt) {
    // The user's stamp is the client's estimate of the server's clock, and it lags behind a slow
    // server's: its own stamp may put a reply elsewhere than the stamp the server gives it.
    bobSays("hello");
    openPanel();
    const Chat& chat = chats.at(bobID);
    // Returns the start of the confirmation and leaves its end to the caller, who can therefore
    // deliver other packages first and choose the server's stamp.
    const auto sendFromTheBox = [&](const std::string& text) {
        driver.fill(*panel().textBoxInput, text);
        driver.tapTag("send");
        const Bytes sent = server.takeSent(MessageType::chat_message).at(0);
        // The chat and the echoed stamp; the server's stamp follows.
        return "C2 01" + hexText(ByteView(sent).subspan(1, 24));
    };
    // The text must be in the chat, since the result of the search is used unchecked. The stamp
    // loses its fraction, as packages carry whole milliseconds.
    const auto stampOf = [&](const std::string& text) {
        const auto found = std::ranges::find_if(
            chat.messages, [&](const SharedMessage& message) { return message->content == text; });
        return static_cast<std::int64_t>((*found)->timestamp);
    };

    // Bob's message comes between the reply and its confirmation, which stamps the reply later.
    const std::string replied = sendFromTheBox("reply");
    const std::int64_t sentAt = stampOf("reply");
    // The chat first reads hello, reply, meanwhile. Confirmation moves the reply from sentAt to
    // sentAt + 1000, behind Bob's message at sentAt + 500, and Bob's two messages then fall into
    // one clump.
    server.deliver("C4" + bobID + chatMessage(bobID, sentAt + 500, "meanwhile"));
    server.deliver(replied + number(sentAt + 1000, 8));
    idle(1);
    EXPECT_EQ(shapesOf(panel().chatClumps), shapesOfAFullBuild());
    EXPECT_THAT(clumpTexts(), ElementsAre("hellomeanwhile", "reply"));
    EXPECT_TRUE(atTheBottom());

    // No message comes between, but the server's stamp is more than a clump's span after the
    // reply, to which the panel added this one while it waited.
    const std::string added = sendFromTheBox("later");
    // The reply's stamp is read anew, as its confirmation changed it. "later" lands 600'001 ms
    // after it, one more than ten minutes, and so must leave the clump it had joined.
    server.deliver(added + number(stampOf("reply") + 600'001, 8));
    idle(1);
    EXPECT_EQ(shapesOf(panel().chatClumps), shapesOfAFullBuild());
    EXPECT_THAT(clumpTexts(), ElementsAre("hellomeanwhile", "reply", "later"));
    EXPECT_TRUE(atTheBottom());
}

TEST_F(ChatPanelTest, TheClumpsAlwaysBelongToTheShownChat) {
    bobSays("b");
    openPanel();
    // Stamped 5 ms before "b", so it goes in front although it arrives later. Cleo's message
    // belongs to another chat and must not show here.
    server.deliver("C4" + bobID + chatMessage(bobID, stamp - 5, "a"));
    server.deliver("C4" + cleoID + chatMessage(cleoID, stamp, "x"));
    EXPECT_THAT(clumpTexts(), ElementsAre("ab"));

    driver.tapTag("close");
    idle(0.5);
    driver.tapTag("back");
    idle(1.5);
    // Arrives while the board is closed. The clumps must include it when the panel opens again,
    // and not be those left from before.
    bobSays("c");
    openFirstRow();
    openPanel();
    EXPECT_THAT(clumpTexts(), ElementsAre("abc"));

    // A record with Cleo as the other player changes the shown chat while the panel is open, so
    // the clumps must change with it, without a tap.
    server.deliver("46 01" + Record{.otherID = cleoID}.notation());
    EXPECT_THAT(clumpTexts(), ElementsAre("x"));
    resumeSession({}, {cleoID});
    EXPECT_THAT(clumpTexts(), ElementsAre("x")) << "It stays in view until its history comes.";
}

TEST_F(ChatPanelTest, FoldsWhenItsChatIsRemoved) {
    bobSays("hi");
    openPanel();
    server.deliver("40" + bobID + "00 01" + bobID);
    EXPECT_THAT(clumpTexts(), IsEmpty());
    // The field folded is true while the panel is open, as the phone test below shows, so false
    // means closed.
    EXPECT_FALSE(panel().folded);
    EXPECT_TRUE(input_stack_check(*gameScreen().menu));
}

// The panel is never closed by hand here. The tap on a cell counts as a turn only if the panel
// gave up the input when its match went away.
TEST_F(ChatPanelTest, TheNextMatchTakesTapsAfterOneWasRemovedUnderTheOpenPanel) {
    openPanel();
    server.deliver("9A" + matchID);
    const GamePtr local = makeOfflineGame(GameType::Local, 11);
    gameStore.add(local);
    idle(1);
    openFirstRow();
    tapCell(driver, {5, 5});
    EXPECT_EQ(local->turnCount, 1);
    EXPECT_EQ(panel().foldTimer, 0);
}

TEST_F(ChatPanelTest, FitsItsMessagesToANewWindow) {
    bobSays("hi");
    openPanel();
    const double height = panel().chatClumps.at(0).height;
    driver.resize({540, 800});
    // Clump heights follow the height of the window: from 960 to 800 pixels, each shrinks to five
    // sixths.
    EXPECT_NEAR(panel().chatClumps.at(0).height, height * 800 / 960, 1e-9);
    driver.resize({1200, 800});
    EXPECT_NEAR(panel().buttonSend->pixelBox().x1, gameScreen().geometry.x2, 1e-9);
}

TEST_F(ChatPanelTest, CopesWithAnyServerClock) {
    openPanel();
    // Zero and a negative time are the edge cases for code that might take them for "no stamp".
    // Each round adds one message from Bob and one from the user, hence four in the end, and each
    // of the user's must still be matched by its confirmation.
    for (const std::int64_t time : {0, -1}) {
        server.deliver("02 01" + number(time, 8));
        server.deliver("C4" + bobID + chatMessage(bobID, time, "when?"));
        driver.fill(*panel().textBoxInput, "now");
        driver.tapTag("send");
        const Bytes sent = server.takeSent(MessageType::chat_message).at(0);
        server.deliver("C2 01" + hexText(ByteView(sent).subspan(1, 24)) + number(time, 8));
    }
    ASSERT_THAT(chats.at(bobID).messages, SizeIs(4));
    for (const SharedMessage& message : chats.at(bobID).messages) EXPECT_TRUE(message->confirmed);
}

/// What comes after the records of a resumed session and before the chat's history.
enum class FirstAfterResume { FriendsMessage, AnswerToOwn };

class ChatAfterResumeTest : public ChatPanelTest,
                            public testing::WithParamInterface<FirstAfterResume> {};

/// What each chat that the records list shows stays in view until its history comes, which brings
/// what it lacks. What comes first joins the history, and does not stand in for it.
TEST_P(ChatAfterResumeTest, BringsTheOlderMessagesBackWhateverComesBeforeTheHistory) {
    bobSays("hello");
    openPanel();
    const auto sendFromTheBox = [&](const std::string& text, std::int64_t serverStamp) {
        driver.fill(*panel().textBoxInput, text);
        driver.tapTag("send");
        const Bytes sent = server.takeSent(MessageType::chat_message).at(0);
        server.deliver("C2 01" + hexText(ByteView(sent).subspan(1, 24)) + number(serverStamp, 8));
    };
    sendFromTheBox("hi", serverTime + 1000);
    // What the server holds by the time it is asked, including the message that reaches the panel
    // first. That one therefore arrives twice and must be kept once.
    std::string history =
        chatMessage(bobID, stamp, "hello") + chatMessage(annID, serverTime + 1000, "hi") +
        chatMessage(GetParam() == FirstAfterResume::FriendsMessage ? bobID : annID,
                    serverTime + 2000, "back");

    server.hangUp();
    server.accept();
    resumeSession({Record{}}, {bobID});
    server.deliver(boardReply({}));
    ASSERT_THAT(server.takeSent(MessageType::chat_messages_request), IsEmpty());
    EXPECT_THAT(clumpTexts(), ElementsAre("hello", "hi"));
    if (GetParam() == FirstAfterResume::FriendsMessage) {
        server.deliver("C4" + bobID + chatMessage(bobID, serverTime + 2000, "back"));
    } else {
        sendFromTheBox("back", serverTime + 2000);
    }
    // Bob's "back" follows a message of Ann's and starts its own clump. Ann's "back" comes a
    // second after her "hi" and joins it.
    const std::vector<std::string> shown = GetParam() == FirstAfterResume::FriendsMessage
                                               ? std::vector<std::string>{"hello", "hi", "back"}
                                               : std::vector<std::string>{"hello", "hiback"};
    EXPECT_EQ(clumpTexts(), shown);
    idle(1);
    ASSERT_THAT(server.takeSent(MessageType::chat_messages_request), SizeIs(1));
    // 03000000 is the number of messages, three, with its lowest byte first. The final 01 says
    // that the history goes no further back, so no second request may follow.
    server.deliver("CE" + bobID + "01 03000000" + history + "01");
    idle(1);
    EXPECT_EQ(clumpTexts(), shown);
    EXPECT_THAT(chats.at(bobID).messages, SizeIs(3));
    idle(1);
    EXPECT_THAT(server.takeSent(MessageType::chat_messages_request), IsEmpty());
}

// With no prefix and no name function, the tests end in /0 for FriendsMessage and /1 for
// AnswerToOwn.
INSTANTIATE_TEST_SUITE_P(, ChatAfterResumeTest,
                         testing::Values(FirstAfterResume::FriendsMessage,
                                         FirstAfterResume::AnswerToOwn));

class PhoneChatPanelTest : public ChatPanelTest {
protected:
    // Passes the machine on through the constructors that ChatPanelTest inherits from OnlineTest.
    PhoneChatPanelTest() : ChatPanelTest(machineWith(OperatingSystem::Android)) {}
};

TEST_F(PhoneChatPanelTest, StaysAtTheBottomAboveTheKeyboardAndFoldsWithTheBackKey) {
    // Forty messages overfill the panel, so that there is a bottom to keep to.
    bobCounts(40);
    openPanel();
    const double offset = panel().menuScrollOffsetY;
    driver.tap(*panel().textBoxInput);
    idle(0.5);
    const double keyboard = TestHost::textFields().keyboardHeight();
    ASSERT_GT(keyboard, 0);
    // The view loses the keyboard's height at its lower end, so the offset must grow by the same
    // share of the display for the last message to stay visible.
    EXPECT_NEAR(panel().menuScrollOffsetY, offset + keyboard / display.guiHeight, 1e-9);
    EXPECT_NEAR(panel().buttonSend->pixelBox().y1, display.guiHeight - keyboard, 1e-9);

    // While the keyboard is up, this key leaves the panel open. Only after the keyboard is hidden
    // does the same key fold it and give the board back.
    driver.key(Key::Backspace);
    EXPECT_TRUE(panel().folded);
    TestHost::textFields().hideKeyboard();
    driver.key(Key::Backspace);
    EXPECT_FALSE(panel().folded);
    EXPECT_TRUE(boardView().enabled);
}

}  // namespace
}  // namespace kestrow::test
