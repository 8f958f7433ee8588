/*
 * Checks when the program asks the server for boards, chat histories and the storing of its push
 * identifier, and in what order. The flag dataRequests.requestedData is the lock that holds back
 * further requests until a reply lifts it. Each takeSent empties the list of sent packages, so the
 * next call sees only what went out since.
 */
#include "online/scheduler.h"

#include "board/screen/game_control.h"
#include "online/chat/panel.h"
#include "online/online_fixture.h"

namespace kestrow::test {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

using SchedulerTest = OnlineTest;

std::string historyRequest(const std::string& chatID) {
    return "CD" + chatID + "FFFFFFFFFFFF1F00";
}

TEST_F(SchedulerTest, AsksForOneThingAtATimeAndFirstForWhatIsShown) {
    signIn();
    // Holds the lock so that nothing is asked for until the shown match and chat are chosen; the
    // reset below releases it.
    dataRequests.requestedData = true;
    resumeSession({Record{}, Record{.id = otherMatchID, .otherID = cleoID}}, {bobID, cleoID});
    account.pushNotificationID = "push";
    gameScreen().activeGame = gameStore.find(otherMatchID);
    instance_find<oMenuChat>()->activeChatID = cleoID;
    scr_reset_data_requests();

    // What is shown comes first although it stands second in both lists. A reply of failure, such
    // as CE with 02 or 34 with 00, brings the same request again.
    const std::pair<std::string, std::string> exchanges[] = {
        {"4B" + otherMatchID, boardReply({}, 11, otherMatchID)},
        {historyRequest(cleoID), "CE" + cleoID + "01 00000000 01"},
        {"4B" + matchID, boardReply({})},
        {historyRequest(bobID), "CE" + bobID + "02"},
        {historyRequest(bobID), "CE" + bobID + "01 01000000" + chatMessage(bobID, 1, "hi") + "00"},
        {"33 01 'push' 00", "34 00"},
        {"33 01 'push' 00", "34 01"},
    };
    for (const auto& [request, reply] : exchanges) {
        // 25 frames hold at least two tenth updates, so a second request would show up if the
        // first did not block it.
        driver.frames(25);
        EXPECT_THAT(server.takeSent(), packagesAre({request}));
        server.deliver(reply);
    }
    driver.frames(25);
    EXPECT_THAT(server.takeSent(), IsEmpty());
    EXPECT_FALSE(dataRequests.requestedData);
}

TEST_F(SchedulerTest, AsksAtOnceAndThenInEveryTenthFreeUpdateWhileSignedIn) {
    signIn({Record{}, Record{.id = otherMatchID}});
    EXPECT_THAT(server.takeSent(), SizeIs(1));
    // Updates spent waiting must not count towards the ten. With the delivery's own frame, the
    // next nine free updates stay silent and the tenth asks.
    driver.frames(33);
    server.deliver(boardReply({}));  // Its frame is the first free update.
    driver.frames(8);
    EXPECT_THAT(server.takeSent(), IsEmpty());
    driver.frame();
    EXPECT_THAT(server.takeSent(), packagesAre({"4B" + otherMatchID}));

    // Lifts the lock of the unanswered request, so that only the missing session can keep the
    // program silent.
    scr_reset_data_requests();
    account.signedIn = false;
    driver.frames(25);
    EXPECT_THAT(server.takeSent(), IsEmpty());
}

TEST_F(SchedulerTest, ARequestThatWasLostWhileConnectingIsMadeAgain) {
    signIn({Record{}});
    server.hangUp();
    driver.frames(25);
    server.accept();
    resumeSession({Record{}}, {});
    driver.frames(25);
    EXPECT_THAT(server.takeSent(), packagesAre({"4B" + matchID}));
}

TEST_F(SchedulerTest, NoReplyLeavesItLocked) {
    signIn({Record{}}, {bobID});
    // Replies cut short, for an unknown match or chat, with a side of FF where the match has 11,
    // or with message counts far beyond what follows: each must still lift the lock.
    for (const std::string& reply :
         {std::string("4C"), std::string("34"), "4C" + otherMatchID, "4C" + matchID + "00 00",
          "4C" + matchID + "FF 01 0000", "CE" + bobID + "01 FFFFFFFF 01",
          "CE" + bobID + "01 FFFFFF7F 01", "CE" + cleoID + "01 00000000 01"}) {
        dataRequests = {.requestedData = true, .timer = 1};
        server.deliver(reply);
        EXPECT_FALSE(dataRequests.requestedData) << reply;
    }
    EXPECT_FALSE(match().downloaded || chats.at(bobID).reachedEnd || chats.contains(cleoID));
}

}  // namespace
}  // namespace kestrow::test
