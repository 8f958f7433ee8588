/*
 * Sends account requests from scripted clients to a server on which Alice and Bob have already
 * signed up, and compares the result codes that come back. Requests that prove a password take two
 * stages: stage 0 fetches a salt, and stage 1 sends a proof made from that salt and the password.
 * A reply is read by a cursor that moves on with each read or skip, so the order of the reads has
 * to follow the order of the fields.
 */
#include "two_users.h"

namespace kestrow::test {
namespace {

using enum MessageType;
using ServerAccounts = TwoUsers;

int changePassword(Peer& peer, std::string_view current, std::string_view next) {
    // After one leading byte the reply holds two salts, first the one for the current password and
    // then the one for the new. Reading each in its own statement keeps both salts and proofs in
    // that order.
    Fields salts = peer.ask(package_create(update_password).u8(0)).skip(1);
    BufferWriter proofs = package_create(update_password).u8(1);
    proofs.bytes(passwordProof(salts.bytes(saltSize), current));
    proofs.bytes(passwordProof(salts.bytes(saltSize), next));
    return peer.ask(proofs).skip(1).u8();
}

int deleteAccount(Peer& peer, std::string_view password) {
    // Two bytes come before the salt here, against one in the reply to `update_password`.
    Fields salt = peer.ask(package_create(account_delete).u8(0)).skip(2);
    const Digest proof = passwordProof(salt.bytes(saltSize), password);
    return peer.ask(package_create(account_delete).u8(1).bytes(proof)).skip(1).u8();
}

TEST_F(ServerAccounts, SigningUpNeedsAValidAndUnusedNameAndAddress) {
    const std::tuple<std::string, std::string, int> cases[] = {
        {"ALICE", "new@example.org", 3},
        {"New", "bob@EXAMPLE.org", 4},
        {"alice", "bob@example.org", 5},
        {"New", "nowhere", 6},
        {" N ", "new@example.org", 7},
        {"a@b.c", "new@example.org", 7},
        {"two\nlines", "new@example.org", 7},
        {std::string(33, 'n'), "new@example.org", 7},
        {"", "", 8},
        {"🐦🐦", "new@example.org", 1},
    };
    for (const auto& [name, email, result] : cases) {
        EXPECT_EQ(server.connect().signUp(name, email, "secret"), result) << name << " " << email;
    }
}

TEST_F(ServerAccounts, ANameCanBeLostBetweenTheStages) {
    Peer slow = server.connect();
    slow.ask(package_create(signup).u8(0).text("Carol").text("c@example.org").text("en-US"));
    // Passing the first stage reserves nothing. The name is checked again at the second, which
    // then gives the same 3 as a name that was taken from the start.
    const Peer quick = server.signUp("Carol");
    EXPECT_EQ(slow.ask(package_create(signup).u8(1).bytes(Digest{})).skip(1).u8(), 3);
}

TEST_F(ServerAccounts, ADoublePressOnSignUpLeavesAPasswordThatWorks) {
    Peer carol = server.connect();
    const auto begin = package_create(signup).u8(0).text("Carol").text("c@example.org").text("en");
    Fields first = carol.ask(begin).skip(2);
    carol.ask(begin);
    // The proof is made with the salt of the first reply, although a second one has been asked for
    // since. Signing in below works only if the repeated request left the first salt in force.
    carol.ask(package_create(signup).u8(1).bytes(passwordProof(first.bytes(saltSize), "secret")));
    EXPECT_EQ(server.connect().signIn("Carol", "secret"), 1);
}

TEST_F(ServerAccounts, SigningInNeedsThePassword) {
    Peer peer = server.connect();
    // An unknown name and a wrong password give the same 3, so the answer doesn't tell whether an
    // account exists.
    EXPECT_EQ(peer.signIn("Nobody"), 3);
    EXPECT_EQ(peer.signIn("Alice", "wrong"), 3);
    EXPECT_THROW(peer.invite("Bob"), std::runtime_error);

    for (const char* who : {"alice", "Alice@example.org"}) {
        ASSERT_EQ(peer.signIn(who), 1);
        EXPECT_EQ(peer.id(), alice.id());
        EXPECT_NE(peer.identity().token, alice.identity().token);
    }
}

TEST_F(ServerAccounts, ATokenResumesUntilItsOwnerSignsOut) {
    alice.ask(package_create(update_piece_type).u8(3));
    alice.ask(package_create(update_language).text("sv-SE"));
    Fields reply = resume(alice);
    EXPECT_EQ(reply.u8(), 1);
    EXPECT_EQ(reply.skip(8).guid(), alice.id());
    EXPECT_EQ(reply.text(), "Alice");
    EXPECT_EQ(reply.s8(), 3);
    EXPECT_EQ(reply.skip(1).text(), "Alice@example.org");
    EXPECT_EQ(reply.skip(8).text(), "sv-SE");
    // The two bytes left are the counts of matches and chats, one byte each, and both lists are
    // empty.
    EXPECT_EQ(reply.remaining(), 2U);

    EXPECT_EQ(alice.ask(package_create(logout)).u8(), 1);
    EXPECT_THROW(alice.invite("Bob"), std::runtime_error);
    Fields refusal = resume(alice);
    EXPECT_EQ(refusal.u8(), 0);
    EXPECT_EQ(refusal.remaining(), 8U);
}

TEST_F(ServerAccounts, ANewPasswordNeedsTheOldOneAndSignsOtherClientsOut) {
    Peer elsewhere = server.connect();
    elsewhere.signIn("Alice");
    EXPECT_EQ(changePassword(alice, "wrong", "new"), 2);
    EXPECT_FALSE(wasSent(elsewhere, logout_reply));

    EXPECT_EQ(changePassword(alice, Peer::usualPassword, "new"), 1);
    // This check has to come before `resume`, which replaces the `Peer` and with it the connection
    // that received the notice.
    EXPECT_TRUE(wasSent(elsewhere, logout_reply));
    EXPECT_EQ(resume(elsewhere).u8(), 0);
    EXPECT_EQ(resume(alice).u8(), 1);
    EXPECT_EQ(elsewhere.signIn("Alice"), 3);
    EXPECT_EQ(elsewhere.signIn("Alice", "new"), 1);
}

TEST_F(ServerAccounts, AResetNeverClaimsToHaveSentMail) {
    // The address is found despite its spaces and different case, and gives 0, while an unknown
    // one gives 2.
    EXPECT_EQ(bob.ask(package_create(reset_password).text(" alice@example.org ")).u8(), 0);
    EXPECT_EQ(bob.ask(package_create(reset_password).text("nobody@example.org")).u8(), 2);
}

TEST_F(ServerAccounts, OpponentsHearOfAValidNewStyleOnce) {
    // With two matches between the same players, a notice sent for each match instead of each
    // opponent would show up as a second one.
    startMatch();
    startMatch();
    alice.ask(package_create(update_piece_type).u8(4));
    alice.ask(package_create(update_piece_type).u8(2));
    // The first notice carries 2, which shows that the style 4 before it was not passed on.
    Fields notice = bob.await(updated_piece_type);
    EXPECT_EQ(notice.guid(), alice.id());
    EXPECT_EQ(notice.u8(), 2);
    EXPECT_FALSE(wasSent(bob, updated_piece_type));
}

TEST_F(ServerAccounts, DeletionNeedsThePasswordAndTakesMatchesAndChatsAlong) {
    const std::string match = startMatch();
    Peer elsewhere = server.connect();
    elsewhere.signIn("Alice");
    EXPECT_EQ(deleteAccount(alice, "wrong"), 2);
    EXPECT_EQ(deleteAccount(alice, Peer::usualPassword), 1);

    // After the deleted user's ID come a count and the IDs of the removed matches, then a count
    // and the IDs of the removed chats. Bob knows the chat by Alice's ID, so that ID appears
    // twice.
    Fields notice = bob.await(removed_account);
    EXPECT_EQ(notice.guid(), alice.id());
    EXPECT_EQ(notice.u8(), 1);
    EXPECT_EQ(notice.guid(), match);
    EXPECT_EQ(notice.u8(), 1);
    EXPECT_EQ(notice.guid(), alice.id());
    // Reads both one-byte list counts at once, so 0 means that neither a match nor a chat is left.
    EXPECT_EQ(listsOf(bob).u16(), 0);

    EXPECT_TRUE(wasSent(elsewhere, logout_reply));
    EXPECT_FALSE(elsewhere.move(match, {0, 0}));
    EXPECT_EQ(resume(alice).u8(), 0);
    EXPECT_EQ(alice.signUp("Alice", "Alice@example.org", "again"), 1);
}

}  // namespace
}  // namespace kestrow::test
