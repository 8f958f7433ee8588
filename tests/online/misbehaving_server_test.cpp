// A signed-in server that sends what nobody asked for, too much of it, or nonsense: the client
// keeps a bounded amount, stays in step with the server's real state, and stays connected.

#include <cstdio>

#include "online/connection.h"
#include "online/forms.h"
#include "online/limits.h"
#include "online/online_fixture.h"
#include "online/senders.h"
#include "ui/popup.h"

namespace kestrow::test {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

/// A different identifier for every number.
std::string idOf(int number) {
    char text[37];
    std::snprintf(text, sizeof text, "%08X-0000-4000-8000-00000000000A", number);
    return text;
}

struct OpenDeleteForm : Object, DeleteAccountForm {
    OpenDeleteForm() : menu(scr_menu_create(0, 0, 1, 1, *this)) {}
    [[nodiscard]] Handle<oMenuControl> formMenu() const override { return menu; }
    void closeForm() override {}
    [[nodiscard]] std::string password() const override { return "secret"; }

    Handle<oMenuControl> menu;
};

class MisbehavingServerTest : public OnlineTest {
protected:
    /// One data event that holds all of these packages.
    void flood(const std::vector<std::string>& notations) {
        BufferWriter stream;
        for (const std::string& notation : notations) {
            stream.bytes(ScriptedServer::frameOf(bytesOf(notation)));
        }
        server.stream(stream.written());
    }

    [[nodiscard]] int onlineMatches() const {
        return static_cast<int>(std::ranges::count_if(
            gameStore.all(), [](const GamePtr& game) { return game->type == GameType::Online; }));
    }
};

TEST_F(MisbehavingServerTest, ImpossibleMatchRecordsArePassedOverOneByOne) {
    const std::vector<Record> records = {
        Record{.id = idOf(1)}, Record{.id = idOf(2), .turn = 3}, Record{.id = idOf(3), .state = 3},
        Record{.id = idOf(4), .side = 0}, Record{.id = idOf(5), .otherID = cleoID}};
    signIn(records, {bobID});
    EXPECT_TRUE(isConfirmedConnected());
    EXPECT_TRUE(account.signedIn);
    EXPECT_THAT(gameStore.activeGameList, ElementsAre(idOf(1), idOf(5)));
    EXPECT_THAT(chats, ElementsAre(testing::Key(bobID)));
    EXPECT_EQ(driver.desktop.logged("Passed over a match record"), 3);

    // The same for the records of a sign-in.
    struct Screen : Object, SignInScreenForm {
        Screen() : menu(scr_menu_create(0, 0, 1, 1, *this)) {}
        [[nodiscard]] Handle<oMenuControl> formMenu() const override { return menu; }
        void closeForm() override { closed = true; }
        [[nodiscard]] std::string password() const override { return "secret"; }
        Handle<oMenuControl> menu;
        bool closed = false;
    };
    const auto& screen = instance_create<Screen>();
    server.deliver("06 01 01" + repeated("7E", 64) + userInfo() + "02" +
                   Record{.id = idOf(6), .turn = 0}.notation() + Record{.id = idOf(7)}.notation() +
                   "01" + cleoID + number(0, 8));
    EXPECT_TRUE(screen.closed);
    EXPECT_TRUE(gameStore.find(idOf(7)));
    EXPECT_FALSE(gameStore.find(idOf(6)));
    EXPECT_TRUE(chats.contains(cleoID));
}

TEST_F(MisbehavingServerTest, ARefusalThatAnswersNothingIsDroppedAndNoPopupStacks) {
    signIn({Record{.slot = 2, .state = 0}}, {bobID});
    instance_create<OpenDeleteForm>();
    const std::vector<std::string> unasked = {
        "C2 02" + bobID + number(1000, 8),  // No message of the user's waits.
        "88" + matchID + "02",              // The invitation was never accepted.
        "3E 00 02",
        "3E 01 02",  // No deletion was asked for.
        "2E 00",     // Nor a password reset.
    };
    std::vector<std::string> floodOfThem;
    for (int round = 0; round < 200; ++round) {
        floodOfThem.insert(floodOfThem.end(), unasked.begin(), unasked.end());
    }
    flood(floodOfThem);
    EXPECT_EQ(Driver::popupCount(), 0);
    EXPECT_EQ(driver.desktop.logged("Dropped the "), 1000);
    EXPECT_TRUE(isConnected());

    // Answers to requests that were made: each is taken once. Pressed three times, the reset goes
    // out once, since the presses after the first find it waiting for its answer.
    for (int left = 3; left > 0; --left) scr_network_send_reset_password("ann@example.org");
    EXPECT_THAT(server.takeSent(MessageType::reset_password), testing::SizeIs(1));
    flood({"2E 00", "2E 00", "2E 00", "2E 00"});
    EXPECT_EQ(Driver::popupCount(), 1);
    EXPECT_EQ(driver.desktop.logged("Dropped the "), 1003);
    scr_network_send_account_delete();
    flood({"3E 00 02"});
    EXPECT_EQ(Driver::popupCount(), 2);
    EXPECT_EQ(Driver::popupText(), localize("menu_account", "delete_wrong"));
}

TEST_F(MisbehavingServerTest, EveryStoreKeepsUpToItsLimitAndLogsTheDropOnce) {
    signIn();
    std::vector<std::string> invitations;
    for (int number = 0; number < 300; ++number) {
        invitations.push_back("46 01" +
                              Record{.id = idOf(number), .slot = 2, .state = 0}.notation());
    }
    flood(invitations);
    EXPECT_EQ(onlineMatches(), maxOnlineMatches);
    EXPECT_TRUE(gameStore.find(idOf(0)));
    EXPECT_FALSE(gameStore.find(idOf(299)));
    // A known match is still brought up to date.
    server.deliver("46 01" + Record{.id = idOf(0), .slot = 2, .state = 1}.notation());
    EXPECT_EQ(gameStore.find(idOf(0))->state, GameState::Play);

    std::vector<std::string> newChats;
    for (int number = 0; number < 600; ++number) {
        newChats.push_back("C4" + idOf(number) + chatMessage(idOf(number), 5000, "hi"));
    }
    flood(newChats);
    EXPECT_THAT(chats, SizeIs(maxChats));
    EXPECT_FALSE(chats.contains(idOf(599)));

    std::vector<std::string> olderAndOlder;
    for (int number = 0; number < 1500; ++number) {
        olderAndOlder.push_back("C4" + idOf(0) + chatMessage(idOf(0), 4000 - 2 * number, "old"));
    }
    flood(olderAndOlder);
    EXPECT_THAT(chats.at(idOf(0)).messages, SizeIs(maxMessagesPerChat));
    EXPECT_EQ(chats.at(idOf(0)).messages.front()->timestamp,
              4000 - 2 * static_cast<double>(maxMessagesPerChat - 2));
    // A history fills no chat past the limit either.
    server.deliver("CE" + idOf(0) + "01 01000000" + chatMessage(idOf(0), 1, "older") + "01");
    EXPECT_THAT(chats.at(idOf(0)).messages, SizeIs(maxMessagesPerChat));
    // Its newer messages take the places of the oldest, and what the chat held when it came is
    // not added again, even after giving way. The oldest, "old", gives way to "newest", and the
    // next to "a moment later", which is stamped a millisecond after the oldest: so the repeated
    // "old" would go in after that one, and take its place.
    const auto oldest = static_cast<std::int64_t>(chats.at(idOf(0)).messages.front()->timestamp);
    server.deliver("CE" + idOf(0) + "01 04000000" + chatMessage(idOf(0), 6001, "newest") +
                   chatMessage(idOf(0), oldest + 1, "a moment later") +
                   chatMessage(idOf(0), oldest, "old") + chatMessage(idOf(0), 5000, "hi") + "01");
    const Chat& full = chats.at(idOf(0));
    EXPECT_THAT(full.messages, SizeIs(maxMessagesPerChat));
    EXPECT_EQ(full.messages.front()->content, "a moment later");
    EXPECT_EQ(full.messages.back()->content, "newest");
    EXPECT_EQ(std::ranges::count(full.messages, "hi", &ChatMessage::content), 1);

    EXPECT_EQ(driver.desktop.logged("past the limit"), 3);
    EXPECT_TRUE(isConfirmedConnected());
}

TEST_F(MisbehavingServerTest, AFrameThatNeverEndsIsNoSignOfLife) {
    connect();
    server.stream(bytesOf("FF FF 00"));
    for (int second = 0; second < 20 && server.attempts() == 1; second += 2) {
        driver.wait(2);
        server.stream(bytesOf("00"));
    }
    EXPECT_EQ(server.attempts(), 2);
    EXPECT_EQ(driver.desktop.logged("Disconnected because "), 1);
}

}  // namespace
}  // namespace kestrow::test
