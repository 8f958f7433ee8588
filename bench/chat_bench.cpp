// The open chat panel on a long chat. A frame is updated and batched, but not rasterised.

#include <benchmark/benchmark.h>

#include "board/game_store.h"
#include "foundation/frame_clock.h"
#include "online/chat/panel.h"
#include "support/driver.h"

namespace kestrow::test {
namespace {

// Long enough that work done for each message, and not just for those in view, shows up in the
// times.
constexpr int messageCount = 1000;
// The id that `makeOfflineGame` gives to player 2, so that the chat belongs to the match's
// opponent.
const std::string otherUser(localEnemyID);

oMenuChat& openLongChat(Driver& driver) {
    driver.writeSaved("save.json", R"({"showed_login":true})");
    driver.start();
    const GamePtr game = makeOfflineGame(GameType::Local, 15);
    // Changed only after creation, since `makeOfflineGame` fills in the local user ids that the
    // messages below rely on.
    game->type = GameType::Online;
    gameStore.add(game);
    driver.wait(1.5);
    driver.tapTag("game");
    driver.wait(1);
    // Senders follow a pattern of one message from player 1, then two from the opponent: 334 and
    // 666 of the 1000.
    for (int index = 0; index < messageCount; ++index) {
        const std::string text = "A message that takes two lines \U0001F600 with its emoji";
        scr_chat_add_message(
            otherUser, std::make_shared<ChatMessage>(index % 3 == 0 ? game->player1 : otherUser,
                                                     frameClock.currentTimeStampMS, text, true));
    }
    oMenuChat& panel = *instance_find<oMenuChat>();
    driver.tapTag("chat");
    driver.wait(4);
    // A panel that is still folding open would give times for the wrong picture, so the run stops
    // instead.
    if (panel.foldTimer < 1) throw std::runtime_error("the chat panel did not open");
    return panel;
}

void chatFrame(benchmark::State& state) {
    Driver driver;
    const oMenuChat& panel = openLongChat(driver);
    for ([[maybe_unused]] auto step : state) driver.frame();
    state.counters["clumps"] = static_cast<double>(panel.chatClumps.size());
    state.SetLabel("at most 4 ms");
}
BENCHMARK(chatFrame)->Unit(benchmark::kMillisecond);

/// The one frame in which all messages are broken into lines.
void chatRebuildFrame(benchmark::State& state) {
    Driver driver;
    const oMenuChat& panel = openLongChat(driver);
    for ([[maybe_unused]] auto step : state) {
        // Needed before each frame: without a new change, later iterations would time the same
        // frame as `chatFrame`.
        chatChanged(otherUser);
        driver.frame();
    }
    state.counters["clumps"] = static_cast<double>(panel.chatClumps.size());
    state.SetLabel("at most 4 ms");
}
BENCHMARK(chatRebuildFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kestrow::test
