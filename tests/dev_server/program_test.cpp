/*
 * Runs the game itself against the test server and checks the state it builds up. Scripted clients
 * first prepare an unbounded match with one move; the game then resumes Alice's session, and its
 * global account and game store are inspected.
 */
#include <gtest/gtest.h>

#include "board/game_store.h"
#include "foundation/account.h"
#include "support/dev_server.h"
#include "support/driver.h"

namespace kestrow::test {
namespace {

// The scripted client could share a misreading with the server; the game's own parsers can't.
TEST(ServerWithTheGame, TheGameResumesItsSessionAndReadsTheRecords) {
    DevServer server;
    Peer alice = server.signUp("Alice");
    Peer bob = server.signUp("Bob");
    const std::string match = alice.invite("Bob", -1);
    bob.accept(match);
    bob.move(match, {34, 35});

    Driver driver;
    server.pointProgramAt(driver, alice.identity());
    driver.start();
    // The board arrives apart from the record, so finding the match isn't enough: its cells count
    // only once `downloaded` is set.
    ASSERT_TRUE(driver.waitForOutside([&] {
        const GamePtr game = gameStore.find(match);
        return game && game->downloaded;
    }));

    const Game& game = *gameStore.find(match);
    EXPECT_TRUE(account.signedIn);
    EXPECT_EQ(game.player2Name, "Bob");
    EXPECT_EQ(game.gridSize, unlimitedSize);
    // Bob has moved, so the turn is Alice's.
    EXPECT_EQ(game.turn, game.myPiece);
    EXPECT_EQ((game.grid[{34, 35}]), Slot::Ring);
}

}  // namespace
}  // namespace kestrow::test
