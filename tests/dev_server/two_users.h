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

    /// The reply to a new connection with that token.
    Fields resume(const SessionToken& token) const {
        Peer peer(server.port());
        peer.open(DevServer::publicKey(),
                  package_create(MessageType::connect_token).u32(APIversion).bytes(token));
        return peer.await(MessageType::connect_token_reply);
    }

    /// The same, read up to its list of matches.
    Fields listsOf(const Peer& user) const {
        Fields reply = resume(user.identity().token);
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
