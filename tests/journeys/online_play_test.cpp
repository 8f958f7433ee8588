// The real program, as Ann, against the development server and Bob: real sockets, real keys.

#include <gmock/gmock.h>

#include "board/game_store.h"
#include "board/screen/game_control.h"
#include "dev_server/dispatch.h"
#include "foundation/localization.h"
#include "foundation/strings.h"
#include "online/chat/panel.h"
#include "online/connection.h"
#include "online/senders.h"
#include "platform/base64.h"
#include "screens/new_game_screen.h"
#include "support/board_steps.h"
#include "support/dev_server.h"

namespace kestrow::test {
namespace {

using testing::Contains;
using testing::IsEmpty;
using Hush = server::Server::Hush;

class OnlinePlay : public testing::Test {
protected:
    void SetUp() override {
        server.pointProgramAt(driver, ann);
        driver.start();
        await([] { return account.signedIn; });
    }

    static int answered(MessageType type) {
        return server::requestsAnswered.at(static_cast<std::size_t>(type));
    }

    /// Waits until the server has answered everything that Ann has sent. It answers her requests
    /// in order, so a history request sent now is answered last.
    void awaitAnswers() {
        const int before = answered(MessageType::chat_messages_request);
        scr_network_send_chat_messages_request(bob.id());
        await([&] { return answered(MessageType::chat_messages_request) > before; });
    }

    void await(const std::function<bool()>& condition) {
        if (!driver.waitForOutside(condition)) throw std::runtime_error("waited in vain");
    }

    Fields bobReceives(MessageType type) {
        await([&] { return bob.has(type); });
        return bob.await(type);
    }

    [[nodiscard]] Game& game() const { return *gameStore.activeGames.at(match); }
    [[nodiscard]] static oMenuChat& panel() { return *instance_find<oMenuChat>(); }

    void awaitBoard() {
        await([&] { return gameStore.find(match) && game().downloaded; });
    }

    /// Bob invites Ann, and she unfolds the invitation's row.
    void beInvited(int boardSize = 11) {
        match = bob.invite("Ann", boardSize);
        awaitBoard();
        driver.wait(0.5);
        driver.tapTag("game");
        driver.wait(0.5);
    }

    /// Ann is player 2, and moves first.
    void startMatch(int boardSize = 11) {
        beInvited(boardSize);
        driver.tapTag("accept_game");
        bobReceives(MessageType::game_info_reply);
        driver.wait(1);
    }

    void annPlays(Cell cell) {
        tapCell(driver, cell);
        Fields notice = bobReceives(MessageType::game_piece_placed);
        ASSERT_EQ(notice.guid(), match);
        ASSERT_EQ((Cell{notice.u8(), notice.u8()}), cell);
    }

    void bobPlays(Cell cell) {
        ASSERT_TRUE(bob.move(match, cell));
        await([&] { return boardView().cells.pieceTypeGrid[cell] != Slot::None; });
    }

    /// Ann's messages to Bob with that text, in her chat.
    [[nodiscard]] std::vector<SharedMessage> annsCopiesOf(const std::string& text) const {
        std::vector<SharedMessage> found;
        if (!chats.contains(bob.id())) return found;
        std::ranges::copy_if(
            chats.at(bob.id()).messages, std::back_inserter(found),
            [&](const SharedMessage& message) { return message->content == text; });
        return found;
    }

    /// How many messages with that text have come to Bob by now, taking them.
    int bobsCopiesOf(const std::string& text) {
        return bob.takeAndCount(MessageType::chat_message_sent, [&](Fields& notice) {
            return notice.skip(16 + 16 + 8).text() == text;
        });
    }

    void openChat() {
        driver.tapTag("chat");
        driver.wait(1);
    }

    void openNewGame(const std::string& name) {
        driver.wait(1);
        driver.tapTag("newGame");
        driver.wait(1);
        driver.fill(*input_stack_top()->textboxes.at(0), name);
    }

    /// Waits for the client to give up the connection and resume its session. `watch` looks at
    /// every frame meanwhile.
    void heal(const std::function<void()>& watch = [] {}) {
        const auto watching = [&](std::function<bool()> condition) {
            return [&watch, condition = std::move(condition)] {
                watch();
                return condition();
            };
        };
        await(watching([] { return !isConfirmedConnected(); }));
        await(watching([] { return isConfirmedConnected(); }));
        await(watching([&] { return gameStore.find(match) && game().downloaded; }));
    }

    // Ann's estimate of the server's clock runs with her frames, which run ahead of the machine's.
    DevServer server{DevServer::Clock::Scripted};
    Identity ann = server.signUp("Ann").identity();
    Peer bob = server.signUp("Bob");
    Driver driver;
    std::string match;
};

TEST_F(OnlinePlay, ResumesTheStoredSessionRegistersItsPushIdAndLogsNoSecret) {
    EXPECT_EQ(account.userID, ann.id);
    JsonObject event;
    event.setText("type", "register");
    event.setText("reg_id", "push-4711");
    host.pushEvents.push_back(event);
    await([] { return account.pushIDConfirmed && !account.pushNotificationID.empty(); });

    for (const std::string& secret :
         {base64_buffer_encode(ann.token), hexText(ann.token), std::string("push-4711")}) {
        EXPECT_EQ(driver.desktop.logged(secret), 0);
    }
}

TEST_F(OnlinePlay, InvitesBobWhoAcceptsAndOpens) {
    openNewGame("Bob");
    driver.tapTag("play");
    match = bobReceives(MessageType::game_info_reply).skip(1).guid();
    awaitBoard();
    EXPECT_EQ(game().state, GameState::Invite);

    ASSERT_EQ(bob.accept(match), 1);
    await([&] { return game().state == GameState::Play && game().downloaded; });
    driver.wait(1);
    driver.tapTag("game");
    driver.wait(1);
    bobPlays({5, 5});
    annPlays({5, 6});
    EXPECT_EQ(game().turnCount, 3);
}

TEST_F(OnlinePlay, DeclinesAnInvitation) {
    beInvited();
    driver.tapTag("decline_game");
    EXPECT_EQ(bobReceives(MessageType::game_removed).guid(), match);
    EXPECT_THAT(gameStore.activeGameList, IsEmpty());
}

TEST_F(OnlinePlay, EachWinsARoundAndTheLoserStartsTheNext) {
    startMatch();
    const int boardRequests = answered(MessageType::game_board_data);
    for (int x = 3; x < 7; ++x) {
        annPlays({x, 4});
        bobPlays({x, 5});
    }
    annPlays({7, 4});
    await([] { return account.userWins == 1; });
    EXPECT_FALSE(scr_grid_is_play_again_decider(game()));

    bob.restart(match);
    await([&] { return game().state == GameState::Play && !boardView().resetting; });
    for (int y = 3; y < 7; ++y) {
        bobPlays({4, y});
        annPlays({5, y});
    }
    bobPlays({4, 7});
    EXPECT_EQ(std::tie(game().player1Wins, game().player2Wins, account.userLosses),
              std::tuple(1, 1, 1));

    driver.wait(4);
    driver.tapTag("again");
    bobReceives(MessageType::game_restarted);
    await([] { return !boardView().resetting; });
    annPlays({5, 5});
    EXPECT_EQ(game().turnCount, 22);
    // The reply to the last move may set off a board request of its own.
    await([&] { return !game().sentMove; });
    awaitAnswers();
    // Client and server agreed throughout.
    EXPECT_EQ(answered(MessageType::game_board_data), boardRequests);
}

TEST_F(OnlinePlay, ChatsWithEmojiTypingAndAnUnreadCount) {
    startMatch();
    bob.chat(ann.id, "Good luck \U0001F340");
    bob.chat(ann.id, "You will need it");
    bob.typing(ann.id, true);
    await([&] { return chats.contains(bob.id()) && chats.at(bob.id()).otherUserTyping(); });
    EXPECT_EQ(chats.at(bob.id()).countUnread(9), 2);

    driver.tapTag("chat");
    driver.wait(1);
    EXPECT_THAT(Driver::drawnTexts(), Contains("You will need it"));
    EXPECT_EQ(panel().chatClumps.at(0).messages.at(0)->formattedEmoji.size(), 1);

    driver.fill(*panel().textBoxInput, "Thanks \U0001F600");
    EXPECT_EQ(bobReceives(MessageType::chat_typing_update).guid(), ann.id);
    driver.key(Key::Enter);
    EXPECT_EQ(bobReceives(MessageType::chat_message_sent).skip(16 + 16 + 8).text(),
              "Thanks \U0001F600");
    await([&] { return chats.at(bob.id()).messages.back()->confirmed; });

    // The history, and how far it was read, come back from the server.
    server.cutConnections("Ann");
    heal();
    await([&] { return chats.at(bob.id()).messages.size() == 3; });
    EXPECT_EQ(chats.at(bob.id()).countUnread(9), 0);
}

TEST_F(OnlinePlay, EitherPlayerRemovesAMatch) {
    startMatch();
    ASSERT_EQ(bob.remove(match), 1);
    await([] { return !boardView().enabled; });
    driver.wait(1.5);

    startMatch();
    driver.tapTag("more");
    driver.wait(0.5);
    driver.tapTag("remove_game");
    driver.wait(1);
    driver.tapTag("confirm");
    EXPECT_EQ(bobReceives(MessageType::game_removed).guid(), match);
    EXPECT_THAT(gameStore.activeGameList, IsEmpty());
}

TEST_F(OnlinePlay, AConnectionCutInMidMatchHealsByItself) {
    startMatch(unlimitedSize);
    annPlays({34, 34});

    // Bob's move happens while Ann is away.
    server.cutConnections("Ann");
    ASSERT_TRUE(bob.move(match, {35, 35}));
    heal();
    EXPECT_EQ(boardView().cells.pieceTypeGrid[(Cell{35, 35})], Slot::Cross);

    // Her own move is lost with the connection. The resumed records show it unmade while it is
    // still hers to make, so it goes out again, and stays on the board.
    server.cutConnections("Ann");
    bob.sync();
    boardView().scr_execute_place_player({33, 33});
    ASSERT_EQ(game().turn, Slot::Cross);
    heal();
    Fields notice = bobReceives(MessageType::game_piece_placed);
    EXPECT_EQ(notice.guid(), match);
    EXPECT_EQ((Cell{notice.u8(), notice.u8()}), (Cell{33, 33}));
    EXPECT_EQ(boardView().cells.pieceTypeGrid[(Cell{33, 33})], Slot::Ring);
    EXPECT_EQ(game().turn, Slot::Cross);
    EXPECT_EQ(Driver::popupCount(), 0);
}

TEST_F(OnlinePlay, PressesOnASlowServerMakeOneInvitation) {
    openNewGame("Bob");
    server.hush("Ann", Hush::AnswersLate, std::chrono::seconds(3));
    for (int press = 0; press < 3; ++press) driver.tapTag("play");
    await([] { return instance_find<oMenuNewGame>() == nullptr; });

    awaitAnswers();
    EXPECT_EQ(bob.takeAndCount(MessageType::game_info_reply, [](Fields&) { return true; }), 1);
    EXPECT_EQ(gameStore.activeGameList.size(), 1);
}

/// Ann's connection fails with a change under way: the server either never hears of it, or makes
/// it and loses the answer. The client gives up on the connection, and the resumed session settles
/// the change.
class OnlinePlayThroughAFailure : public OnlinePlay, public testing::WithParamInterface<Hush> {};

TEST_P(OnlinePlayThroughAFailure, AMessageArrivesOnceAndIsShownOnceConfirmed) {
    startMatch();
    openChat();
    const std::string text = "Still there?";
    const auto copies = [&] { return annsCopiesOf(text); };
    const auto confirmed = [](const SharedMessage& message) { return message->confirmed; };

    driver.fill(*panel().textBoxInput, text);
    server.hush("Ann", GetParam());
    driver.tapTag("send");
    // It stays in her chat throughout, until the server confirms it.
    bool keptInView = !copies().empty();
    const auto watch = [&] { keptInView = keptInView && !copies().empty(); };
    heal(watch);
    await([&] {
        watch();
        return std::ranges::any_of(copies(), confirmed);
    });
    EXPECT_TRUE(keptInView);
    awaitAnswers();
    EXPECT_EQ(bobsCopiesOf(text), 1);
    EXPECT_EQ(copies().size(), 1);
    EXPECT_TRUE(std::ranges::all_of(copies(), confirmed));
    driver.wait(0.5);
    EXPECT_EQ(std::ranges::count(Driver::drawnTexts(), text), 1);
}

TEST_P(OnlinePlayThroughAFailure, AMoveArrivesOnceAndStays) {
    startMatch();
    server.hush("Ann", GetParam());
    tapCell(driver, {5, 5});
    ASSERT_EQ(game().turn, Slot::Cross);
    // It stays on her board throughout.
    bool keptOnBoard = true;
    const auto watch = [&] {
        keptOnBoard = keptOnBoard && boardView().cells.pieceTypeGrid[(Cell{5, 5})] == Slot::Ring;
    };
    heal(watch);
    await([&] {
        watch();
        return !game().sentMove;
    });
    EXPECT_TRUE(keptOnBoard);
    awaitAnswers();
    EXPECT_EQ(bob.takeAndCount(
                  MessageType::game_piece_placed,
                  [&](Fields& notice) {
                      return notice.guid() == match && Cell{notice.u8(), notice.u8()} == Cell{5, 5};
                  }),
              1);
    EXPECT_EQ(boardView().cells.pieceTypeGrid[(Cell{5, 5})], Slot::Ring);
    EXPECT_EQ(game().turn, Slot::Cross);
    EXPECT_EQ(Driver::popupCount(), 0);
    // The server agrees that it is Bob's turn.
    bobPlays({5, 6});
}

INSTANTIATE_TEST_SUITE_P(Hushed, OnlinePlayThroughAFailure,
                         testing::Values(Hush::Unheard, Hush::AnswerLost),
                         [](const testing::TestParamInfo<Hush>& hushed) {
                             return hushed.param == Hush::Unheard ? "Unheard" : "AnswerLost";
                         });

/// A relay holds all that Ann sends, until her client has given up the connection and resumed its
/// session on another; then it delivers it. The new session must not find it counted after its own
/// requests.
class OnlinePlayThroughAHeldConnection : public OnlinePlay {
protected:
    /// Long enough for the resumed session to settle what was under way before the relay delivers.
    static constexpr std::chrono::seconds heldFor{3};

    void holdAnnsRequests() { server.hush("Ann", Hush::RequestsHeld, heldFor); }

    /// Waits until the server has dealt with all that Ann has sent on any connection.
    void awaitAllAnswers() {
        await([&] { return !server.holdsRequests(); });
        awaitAnswers();
    }
};

TEST_F(OnlinePlayThroughAHeldConnection, AMessageReachesTheFriendOnce) {
    startMatch();
    openChat();
    const std::string text = "Still there?";
    driver.fill(*panel().textBoxInput, text);
    holdAnnsRequests();
    driver.tapTag("send");
    heal();
    await([&] {
        return std::ranges::any_of(annsCopiesOf(text),
                                   [](const SharedMessage& message) { return message->confirmed; });
    });
    awaitAllAnswers();
    EXPECT_EQ(bobsCopiesOf(text), 1);
    EXPECT_EQ(annsCopiesOf(text).size(), 1);
}

TEST_F(OnlinePlayThroughAHeldConnection, AnInvitationPressedAgainAfterTheFailureMakesOneMatch) {
    openNewGame("Bob");
    holdAnnsRequests();
    driver.tapTag("play");
    await([] { return Driver::popupText() == localize("menu_main", "failed_connection"); });
    await([] { return isConfirmedConnected(); });
    driver.tapTag("ok");
    driver.wait(0.5);
    driver.tapTag("play");
    await([] { return instance_find<oMenuNewGame>() == nullptr; });

    awaitAllAnswers();
    EXPECT_EQ(bob.takeAndCount(MessageType::game_info_reply, [](Fields&) { return true; }), 1);
    EXPECT_EQ(gameStore.activeGameList.size(), 1);
}

}  // namespace
}  // namespace kestrow::test
