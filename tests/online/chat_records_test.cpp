/*
 * Checks the chat data beneath the panel: the order of messages, the breaking of texts into lines,
 * the grouping into clumps and the changes that server packages make. The first tests call these
 * parts directly, after driver.start where fonts or metrics are needed; the later ones sign in and
 * deliver packages. Clumps from makeClumps serve as the measure for removeFromClumps, which must
 * leave the same result by changing only part of the list. One test does this with chosen cases
 * and another with thousands of random chats.
 */
#include <random>

#include "emoji/emoji_text.h"
#include "foundation/fonts.h"
#include "online/chat/clump.h"
#include "online/ledger.h"
#include "online/names.h"
#include "online/online_fixture.h"

namespace kestrow::test {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// Makes a confirmed message. Each call gives a new object, and comparing two SharedMessage values
// compares the objects, not their texts.
SharedMessage message(const std::string& sender, double stamp, const std::string& text = "hi") {
    return std::make_shared<ChatMessage>(sender, stamp, text, true);
}

double heightOf(const std::vector<MenuChatClump>& clumps) {
    double height = 0;
    for (const MenuChatClump& clump : clumps) height += clump.height;
    return height;
}

std::vector<std::string> textsOf(const Chat& chat) {
    std::vector<std::string> texts;
    for (const SharedMessage& held : chat.messages) texts.push_back(held->content);
    return texts;
}

TEST(Chat, KeepsItsMessagesInOrderOfTimeAndWithinAMillisecondOfArrival) {
    Chat chat(bobID, true, 0);
    // "d" has the stamp of "c" and follows it by arrival. "e" at 99 is only 1 ms earlier than the
    // last and stays behind it, while "b" at 97 is 3 ms earlier and moves in front of "c".
    for (const auto& [stamp, text] :
         {std::pair(100, "c"), {100, "d"}, {99, "e"}, {10, "a"}, {97, "b"}, {500, "f"}}) {
        chat.MessageInsert(message(bobID, stamp, text));
    }
    EXPECT_THAT(textsOf(chat), ElementsAre("a", "b", "c", "d", "e", "f"));
    EXPECT_EQ(chat.MessageFind(10)->content, "a");
    // The millisecond allowed for in the order does not count here: 11 does not find the message
    // at 10.
    EXPECT_EQ(chat.MessageFind(11), nullptr);
    EXPECT_EQ(chat.MessageFind(1), nullptr);
}

class ChatRecordsTest : public OnlineTest {
protected:
    /// As the chat panel sends one.
    static void addSent(double stamp, const std::string& text) {
        // From Ann, the user herself, and not yet confirmed: only such a message may be changed by
        // a confirmation or a refusal. Both calls get the same object.
        const auto message = std::make_shared<ChatMessage>(annID, stamp, text, false);
        messageSent(bobID, message);
        scr_chat_add_message(bobID, message);
    }
    void bobSays(std::int64_t stamp, const std::string& text) {
        server.deliver("C4" + bobID + chatMessage(bobID, stamp, text));
    }
};

TEST_F(ChatRecordsTest, BreaksLinesAtSpacesAndLineFeedsAndInsideOverlongWords) {
    driver.start();
    const Font& font = fonts.fontLightBigInput;
    // Wide enough for "nnnn n" but not for "nnnn nnnn", so the place of each break follows from
    // the widths of this font and not from fixed numbers.
    const double sixLetters = font.width(U' ') + 6.1 * font.width(U'n');
    // No text gives no lines. An empty line between two line feeds is kept, but a final line feed
    // adds none. A word of sixteen letters is cut into 7, 7 and 2. The variation selector U+FE0F
    // vanishes, and an emoji becomes five spaces that hold its place.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"", {}},
        {"nn nn", {"nn nn"}},
        {"nnnn nnnn n", {"nnnn", "nnnn n"}},
        {"n\n\nn\n", {"n", "", "n"}},
        {"nnnnnnnnnnnnnnnn", {"nnnnnnn", "nnnnnnn", "nn"}},
        {"n\uFE0Fn", {"nn"}},
        {"n\U0001F600n", {"n     n"}},
    };
    for (const auto& [text, lines] : cases) {
        ChatMessage held(bobID, 0, text, true);
        held.CalculateText(font, sixLetters);
        EXPECT_THAT(held.formattedContent, ElementsAreArray(lines)) << text;
    }
}

TEST_F(ChatRecordsTest, NotesWhereEachEmojiEnds) {
    driver.start();
    const Font& font = fonts.fontLightBigInput;
    ChatMessage held(bobID, 0, "n\U0001F1F8\U0001F1EA\nn \U0001F600", true);
    held.CalculateText(font, 1000);
    const double emoji = 0.79 * font.lineHeight();
    ASSERT_EQ(held.formattedEmoji.size(), 2);
    EXPECT_EQ(held.formattedEmoji[0].index,
              string_char_at_emoji_data(U"\U0001F1F8\U0001F1EA", 1)->index);
    // The noted x is the right edge of the emoji: the text before it plus the emoji's own width.
    EXPECT_DOUBLE_EQ(held.formattedEmoji[0].x, font.width(U'n') + emoji);
    EXPECT_DOUBLE_EQ(held.formattedEmoji[1].x, font.width(U'n') + font.width(U' ') + emoji);
    EXPECT_EQ(held.formattedEmoji[1].line, 1);
}

TEST_F(ChatRecordsTest, AClumpEndsWithItsSenderAtSevenMessagesOrAfterTenMinutes) {
    driver.start();
    // Eight entries that share one message of Bob's, one more than a clump holds, which gives 7
    // and 1. Of Ann's three, the second comes exactly 600'000 ms after the first and still joins
    // it; the third, 1 ms later, starts a new clump.
    std::vector<SharedMessage> messages(8, message(bobID, 0));
    for (const double stamp : {1, 600'001, 600'002}) messages.push_back(message(annID, stamp));
    const std::vector<MenuChatClump> clumps = makeClumps(messages, ChatMetrics::of(540, 960));

    std::vector<std::size_t> sizes;
    for (const MenuChatClump& clump : clumps) sizes.push_back(clump.messages.size());
    EXPECT_THAT(sizes, ElementsAre(7, 1, 2, 1));
    // A fixed share for the clump and an equal share for each of its two one-line messages: 336 *
    // (0.235 + 2 * 0.1215), about 160.6 pixels.
    EXPECT_NEAR(clumps[2].height, 336 * (0.235 + 2 * (0.03 + 74 * 0.95 / 768)), 1e-9);
    // Sender and time would fit, but this clump already has its seven messages.
    EXPECT_FALSE(clumps[0].takes(*message(bobID, 1)));
    EXPECT_TRUE(clumps[1].takes(*message(bobID, 599'999)));
    EXPECT_FALSE(clumps[1].takes(*message(bobID, 600'000)));
}

TEST_F(ChatRecordsTest, TakingOutAMessageLeavesTheClumpsOfAFullBuild) {
    driver.start();
    const ChatMetrics metrics = ChatMetrics::of(540, 960);
    const auto sizesOf = [](const std::vector<MenuChatClump>& clumps) {
        std::vector<std::size_t> sizes;
        for (const MenuChatClump& clump : clumps) sizes.push_back(clump.messages.size());
        return sizes;
    };
    struct Case {
        std::string senders;  ///< One letter a message, oldest first.
        double apart;         ///< Milliseconds between two messages.
        std::size_t takenOut;
        std::vector<std::size_t> sizes;  ///< Of the clumps that are left.
    };
    // Each case takes one message out and lists the sizes left. In the second, fifteen messages of
    // one sender stand as 7, 7, 1 and become 7, 7, so the change runs through the whole run and
    // stops at the next sender.
    const Case cases[] = {
        {"aaaaaaaab", 60'000, 0, {7, 1}},  // The run's last clump goes.
        {"aaaaaaaaaaaaaaabbb", 60'000, 0, {7, 7, 3}},
        {"abbb", 60'000, 0, {3}},
        {"aaaa", 300'000, 0, {3}},  // The clump's first came ten minutes before its third.
        {"ababab", 1000, 0, {1, 1, 1, 1, 1}},
        {"aaaaaaaaab", 1000, 3, {7, 1, 1}},
        {"aba", 1000, 1, {2}},  // The clump before the holder takes in what follows it.
        {"a", 0, 0, {}},
    };
    for (const auto& [senders, apart, takenOut, sizes] : cases) {
        std::vector<SharedMessage> messages;
        for (const char sender : senders) {
            messages.push_back(message(std::string(1, sender),
                                       apart * static_cast<double>(messages.size()),
                                       "no. " + std::to_string(messages.size())));
        }
        std::vector<MenuChatClump> clumps = makeClumps(messages, metrics);
        // Measured first, because removeFromClumps changes the list in place.
        const double before = heightOf(clumps);
        const SharedMessage gone = messages[takenOut];
        messages.erase(messages.begin() + static_cast<std::ptrdiff_t>(takenOut));
        const std::vector<MenuChatClump> expected = makeClumps(messages, metrics);

        // The return value is the height that the content lost. It includes what regrouping saves,
        // as when the "b" of "aba" goes and two clumps become one.
        EXPECT_NEAR(removeFromClumps(clumps, gone), before - heightOf(expected), 1e-9) << senders;
        EXPECT_THAT(sizesOf(clumps), ElementsAreArray(sizes)) << senders;
        ASSERT_EQ(clumps.size(), expected.size()) << senders;
        for (std::size_t index = 0; index < clumps.size(); ++index) {
            EXPECT_EQ(clumps[index].messages, expected[index].messages) << senders;
            EXPECT_EQ(clumps[index].height, expected[index].height) << senders;
            EXPECT_EQ(clumps[index].formattedTime, expected[index].formattedTime) << senders;
        }
    }
}

TEST_F(ChatRecordsTest, TakingOutAnyMessageRegroupsOnlyUntilTheClumpsMeetAFullBuild) {
    driver.start();
    const ChatMetrics metrics = ChatMetrics::of(540, 960);
    // The fixed seed repeats the same chats on each run with the same standard library, so a
    // failure can be reproduced.
    std::mt19937 random(271828);
    // Gives a number from 0 to end - 1. The end must be at least 1, since 0 - 1 wraps around to
    // the largest value.
    const auto below = [&](std::size_t end) {
        return std::uniform_int_distribution<std::size_t>(0, end - 1)(random);
    };
    // Milliseconds between two messages: small ones, to fill clumps, and ones on and beside a
    // clump's span and its parts, so that runs land exactly on it.
    const double gaps[] = {0,       1,       1000,    1000,    10'000,  100'000, 200'000,
                           299'999, 300'000, 300'001, 599'999, 600'000, 600'001};
    const std::string texts[] = {"hi", "ok", "a message long enough to take two lines or more"};
    // Marks the clumps as built before the message went, to tell which were made anew.
    const std::string old = " (old)";

    for (int round = 0; round < 3000; ++round) {
        const std::size_t users = 2 + below(2);
        const std::size_t runs = 2 + below(4);  // One in so many messages may change the sender.
        std::vector<SharedMessage> messages;
        std::string chat;  // What the chat was, for a failure.
        // This morning, so that each clump's time tells the minute of its first message.
        const double start = serverTime - 5 * 3'600'000;
        double stamp = start;
        char sender = 'a';
        for (std::size_t count = 1 + below(24); count > 0; --count) {
            // Long runs of one sender too, to reach the most that a clump holds.
            if (below(runs) == 0) sender = static_cast<char>('a' + below(users));
            // One gap in five is any length below 700'000 ms. The others come from the list, where
            // 1000 stands twice and is therefore drawn twice as often.
            stamp +=
                below(5) == 0 ? static_cast<double>(below(700'000)) : gaps[below(std::size(gaps))];
            messages.push_back(
                message(std::string(1, sender), stamp, texts[below(std::size(texts))]));
            chat += std::string(1, sender) + "@" +
                    std::to_string(static_cast<std::int64_t>(stamp - start)) + " ";
        }
        std::vector<MenuChatClump> clumps = makeClumps(messages, metrics);
        std::vector<std::vector<SharedMessage>> before;
        // The marked time survives only in clumps that removeFromClumps leaves alone, since one
        // made anew gets a fresh time. The lists of messages are copied for the comparison below,
        // as the clumps themselves will change.
        for (MenuChatClump& clump : clumps) {
            clump.formattedTime += old;
            before.push_back(clump.messages);
        }
        const double heightBefore = heightOf(clumps);
        const std::size_t takenOut = below(messages.size());
        const SharedMessage gone = messages[takenOut];
        // The index of the clump that held the message before it went. It is found each time,
        // since makeClumps was given that very message.
        const auto holder = static_cast<std::size_t>(
            std::ranges::find_if(
                before, [&](const auto& held) { return std::ranges::count(held, gone) > 0; }) -
            before.begin());
        messages.erase(messages.begin() + static_cast<std::ptrdiff_t>(takenOut));
        const std::vector<MenuChatClump> expected = makeClumps(messages, metrics);
        SCOPED_TRACE(chat + "without no. " + std::to_string(takenOut));

        EXPECT_NEAR(removeFromClumps(clumps, gone), heightBefore - heightOf(expected), 1e-9);
        ASSERT_EQ(clumps.size(), expected.size());
        // The last clumps that a full build shares with the old ones.
        std::size_t shared = 0;
        // Compares both lists from their ends. The index into the old list cannot fall below 0: at
        // the latest, the loop stops at the clump that held the removed message, which no new
        // clump can equal.
        while (shared < expected.size() && before[before.size() - 1 - shared] ==
                                               expected[expected.size() - 1 - shared].messages) {
            ++shared;
        }
        for (std::size_t index = 0; index < clumps.size(); ++index) {
            std::string time = clumps[index].formattedTime;
            const bool kept = time.ends_with(old);
            if (kept) time.resize(time.size() - old.size());
            EXPECT_EQ(clumps[index].messages, expected[index].messages) << index;
            EXPECT_EQ(clumps[index].height, expected[index].height) << index;
            EXPECT_EQ(time, expected[index].formattedTime) << index;
            // Only the clump just before the holder may take in messages from after it.
            const bool mayBeMadeAnew = index + 1 >= holder && index + shared < clumps.size();
            // Being made anew is allowed in that range but not required: a clump there may also
            // have been kept.
            EXPECT_TRUE(kept || mayBeMadeAnew) << index;
        }
        // Ends at the first failing round, whose trace names the chat and the message taken out,
        // instead of repeating the failure many times.
        if (HasFailure()) break;
    }
}

TEST_F(ChatRecordsTest, AConfirmationRestampsOnlyTheUsersOwnWaitingMessage) {
    signIn();
    // The panel's stamps can have fractions, while packages carry whole milliseconds. The
    // confirmation for 1000 must still find the message sent at 1000.7.
    addSent(1000.7, "mine");
    bobSays(1000, "same stamp");
    bobSays(1500, "later");
    const Chat& chat = chats.at(bobID);
    const std::string confirmation = "C2 01" + bobID + number(1000, 8) + number(2000, 8);
    server.deliver(confirmation);
    // The second delivery finds nothing of the user's waiting at 1000. It must not fall back on
    // Bob's message with that stamp and move it to 2000.
    server.deliver(confirmation);
    EXPECT_THAT(textsOf(chat), ElementsAre("same stamp", "later", "mine"));
    EXPECT_TRUE(chat.messages[2]->confirmed);
    EXPECT_EQ(chat.messages[2]->timestamp, 2000);
    // The read mark moves up to the confirmed stamp, past Bob's message at 1500.
    EXPECT_EQ(chat.readTimeStamp, 2000);
}

TEST_F(ChatRecordsTest, ARefusalTakesOutOnlyTheUsersOwnWaitingMessage) {
    signIn();
    addSent(1000, "mine");
    addSent(2000, "mine too");
    bobSays(1000, "same stamp");
    // The byte after C2 gives the outcome: 04 is answered with the popup for a message that is too
    // long, 02 with the general one. Either way the user's own message goes and Bob's, with the
    // same stamp as the first, stays.
    server.deliver("C2 04" + bobID + number(1000, 8));
    EXPECT_EQ(Driver::popupText(), localize("menu_chat", "message_too_long"));
    server.deliver("C2 02" + bobID + number(2000, 8));
    EXPECT_EQ(Driver::popupText(), localize("menu_chat", "message_issue"));
    EXPECT_THAT(textsOf(chats.at(bobID)), ElementsAre("same stamp"));
}

TEST_F(ChatRecordsTest, AHistoryAddsNoMessageTwice) {
    signIn({}, {bobID});
    bobSays(30, "again");
    // The three messages come out of order, and the one at 30 is already there. The one at 10 has
    // the same sender and text but another stamp, so it counts as a different message and is
    // added.
    server.deliver("CE" + bobID + "01 03000000" + chatMessage(bobID, 30, "again") +
                   chatMessage(bobID, 10, "again") + chatMessage(annID, 20, "mine") + "01");
    EXPECT_THAT(textsOf(chats.at(bobID)), ElementsAre("again", "mine", "again"));
    EXPECT_TRUE(chats.at(bobID).reachedEnd);
}

TEST_F(ChatRecordsTest, TheMessageThatStartsAChatIsUnreadHoweverLongItTravelled) {
    signIn();
    // The stamp lies half a second before the server's present time, as after a slow journey. A
    // new chat must not start out as read up to now, or this message would never count.
    bobSays(serverTime - 500, "hello");
    EXPECT_EQ(chats.at(bobID).countUnread(10), 1);
}

TEST_F(ChatRecordsTest, AUserWithoutANameIsShownById) {
    driver.start();
    EXPECT_EQ(get_username("local"), "me");
    // An ID without a known name still appears in the text, so that two such users can be told
    // apart.
    EXPECT_EQ(get_username("X"), "Unknown user (X)");
}

}  // namespace
}  // namespace kestrow::test
