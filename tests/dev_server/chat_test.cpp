/*
 * Checks chat messages, typing notices, read stamps and histories between Alice and Bob, who have
 * a chat but no match left. A user addresses a chat by the other user's ID, so the same chat has a
 * different ID on each side. Sending gives the writer a reply and the other user a notice, and
 * both carry the same stamp, which the histories and read stamps build on.
 */
#include "two_users.h"

namespace kestrow::test {
namespace {

using enum MessageType;

class ServerChat : public TwoUsers {
protected:
    ServerChat() { alice.remove(startMatch()); }  // The chat outlasts the match.

    static std::vector<std::string> historyOf(Peer& peer, const std::string& chat) {
        // The shift leaves 53 one bits, so the stamp sent is 2^53 - 1.
        Fields reply = peer.ask(packageWithID(chat_messages_request, chat).u64(~0ULL >> 11));
        EXPECT_EQ(reply.guid(), chat);
        EXPECT_EQ(reply.u8(), 1);
        std::vector<std::string> contents(reply.s32());
        std::uint64_t lastStamp = 0;
        for (std::string& content : contents) {
            const std::uint64_t stamp = reply.skip(16).u64();
            // Stamps must rise by at least 2 from one message to the next: after 100, 101 fails
            // and 102 passes.
            EXPECT_GT(stamp, std::exchange(lastStamp, stamp) + 1);
            content = reply.text();
        }
        EXPECT_TRUE(reply.flag());
        return contents;
    }

    // Skips the count of matches, the count of chats and the chat's ID. This holds only while the
    // user has no matches, since their records would come in between. It also resumes the user on
    // a new connection, so notices still wanted from the old one must be taken first.
    std::uint64_t readStampOf(Peer& user) const { return listsOf(user).skip(1 + 1 + 16).u64(); }
};

TEST_F(ServerChat, EachUserKnowsTheChatByTheOthersID) {
    alice.typing(bob.id(), true);
    Fields typing = bob.await(chat_typing_update);
    EXPECT_EQ(typing.guid(), alice.id());
    EXPECT_TRUE(typing.flag());

    Fields reply = alice.ask(packageWithID(chat_message, bob.id()).u64(77).text("hi 🐦"));
    EXPECT_EQ(reply.u8(), 1);
    EXPECT_EQ(reply.guid(), bob.id());
    // The number that the client chose comes back unchanged, ahead of the server's stamp.
    EXPECT_EQ(reply.u64(), 77U);

    Fields notice = bob.await(chat_message_sent);
    EXPECT_EQ(notice.guid(), alice.id());
    EXPECT_EQ(notice.guid(), alice.id());
    EXPECT_EQ(notice.u64(), reply.u64());
    EXPECT_EQ(notice.text(), "hi 🐦");
    EXPECT_FALSE(wasSent(alice, chat_message_sent));

    bob.chat(alice.id(), "hello");
    EXPECT_EQ(historyOf(alice, bob.id()), (std::vector<std::string>{"hi 🐦", "hello"}));
}

TEST_F(ServerChat, TheReadStampOnlyAdvancesAndNeverPassesTheNewestMessage) {
    alice.chat(bob.id(), "hi");
    const std::uint64_t stamp = bob.await(chat_message_sent).skip(32).u64();
    // Writing a message counts as having read up to it, so Alice's stamp has moved while Bob's is
    // still 0.
    EXPECT_EQ(readStampOf(alice), stamp);
    EXPECT_EQ(readStampOf(bob), 0U);

    // A stamp beyond the newest message is cut down to that message's, and the lower one sent next
    // changes nothing.
    bob.ask(packageWithID(chat_read, alice.id()).u64(stamp + 5000));
    bob.ask(packageWithID(chat_read, alice.id()).u64(1));
    EXPECT_EQ(readStampOf(bob), stamp);
}

TEST_F(ServerChat, StrangersCanNeitherWriteNorRead) {
    alice.chat(bob.id(), "private");
    Peer stranger = server.signUp("Eve");
    Peer signedOut = server.connect();
    for (Peer* outsider : {&stranger, &signedOut}) {
        EXPECT_EQ(outsider->chat(alice.id(), "psst"), 0);
        outsider->typing(alice.id(), true);
        // An outsider's history has the form of any other, with a count of 0, so the reply doesn't
        // reveal that the chat holds a message.
        EXPECT_TRUE(historyOf(*outsider, alice.id()).empty());
    }
    EXPECT_FALSE(wasSent(alice, chat_message_sent));
    EXPECT_FALSE(wasSent(alice, chat_typing_update));
}

TEST_F(ServerChat, MessagesAndHistoriesAreCapped) {
    // This sends 201 messages, "0" to "200". The oldest is dropped and 200 remain.
    for (int i = 0; i <= 200; ++i) alice.chat(bob.id(), std::to_string(i));
    EXPECT_EQ(historyOf(bob, alice.id()).front(), "1");

    std::string longest;
    for (int i = 0; i < 500; ++i) longest += "🐦";
    EXPECT_EQ(alice.chat(bob.id(), longest + "!"), 4);
    // Each of these takes at least 2,024 bytes in a history: 16 + 8 before the text and 500 birds
    // of 4 bytes. With "newest", 32 of them come to about 64,800 bytes, and another would pass the
    // 65,535 that a frame's 16-bit length can express.
    for (int i = 0; i < 40; ++i) ASSERT_EQ(alice.chat(bob.id(), longest), 1);
    alice.chat(bob.id(), "newest");

    const std::vector<std::string> history = historyOf(bob, alice.id());
    EXPECT_EQ(history.size(), 33U);  // As many as fit a frame.
    EXPECT_EQ(history.back(), "newest");
}

}  // namespace
}  // namespace kestrow::test
