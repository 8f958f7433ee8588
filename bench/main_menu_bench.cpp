// The main menu on a long list. A frame is updated and batched, but not rasterised.

#include <benchmark/benchmark.h>

#include "board/game_store.h"
#include "support/driver.h"

namespace kestrow::test {
namespace {

void mainMenuFrame(benchmark::State& state) {
    Driver driver;
    driver.writeSaved("save.json", R"({"showed_login":true})");
    driver.start();
    for (int index = 0; index < state.range(); ++index) {
        const GamePtr game = makeOfflineGame(GameType::Local, 15);
        game->player1Wins = game->player2Wins = 8;
        gameStore.add(game);
    }
    driver.wait(1);
    driver.drag({270, 900}, {270, 100});
    for ([[maybe_unused]] auto step : state) driver.frame();
    state.SetLabel("at most 4 ms");
}
BENCHMARK(mainMenuFrame)->Arg(255)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kestrow::test
