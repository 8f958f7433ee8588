#pragma once

#include <gtest/gtest.h>

#include "support/dev_server.h"

namespace kestrow::test {

/// A server on which Alice and Bob have signed up.
class TwoUsers : public testing::Test {
protected:
    /// Alice invites and Bob accepts, so Bob is to move.
    std::string startMatch(int boardSize = 11) {
        std::string match = alice.invite("Bob", boardSize);
        bob.awaitRecord();
        bob.accept(match);
        alice.awaitRecord();
        return match;
    }

    /// Resumes the user's session on a new connection, which takes the place of `user` as a
    /// client's does when it comes back. Gives the reply.
    Fields resume(Peer& user) const {
        Peer again(server.port());
        Fields reply = again.resume(DevServer::publicKey(), user.identity());
        user = std::move(again);
        return reply;
    }

    /// The same, read up to its list of matches.
    Fields listsOf(Peer& user) const {
        Fields reply = resume(user);
        reply.skip(1 + 8 + 16).text();
        reply.skip(2).text();
        reply.skip(8).text();
        return reply;
    }

    DevServer server;
    Peer alice = server.signUp("Alice");
    Peer bob = server.signUp("Bob");
};

/// Whether the server has sent `peer` a package of that type, which is not yet taken.
inline bool wasSent(Peer& peer, MessageType type) {
    peer.sync();
    return peer.has(type);
}

}  // namespace kestrow::test
