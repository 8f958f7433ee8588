// The board's busiest frames, and the composing of a large games file.

#include <benchmark/benchmark.h>

#include "board/game_store.h"
#include "board/games_file.h"
#include "board/view/grid_control.h"
#include "support/board_steps.h"

namespace kestrow::test {
namespace {

/// A piece on every cell but the middle one, which completes a row of five.
GamePtr crowdedMatch(int gridSize) {
    GamePtr game = makeOfflineGame(GameType::Local, gridSize);
    Grid& grid = game->grid;
    grid.bounds().forEach(
        [&](Cell cell) { grid[cell] = (cell.x / 2 + cell.y) % 2 == 0 ? Slot::Cross : Slot::Ring; });
    const int middle = grid.width() / 2;
    for (int step = 1; step < winningLength; ++step) grid[{middle + step, middle}] = Slot::Cross;
    grid[{middle, middle}] = Slot::None;
    return game;
}

/// Update and batching, without rendering, of a frame in which every cell is in view and redrawn.
void winRippleFrame(benchmark::State& state) {
    constexpr int rippleFrames = 180;
    LinkRecord links;
    Driver driver;
    startBoardScene(driver, links);
    int framesLeft = 0;
    for ([[maybe_unused]] auto iteration : state) {
        if (framesLeft-- == 0) {
            state.PauseTiming();
            const GamePtr game = crowdedMatch(static_cast<int>(state.range()));
            openMatch(driver, game);
            zoomOut(driver);
            boardView().scr_execute_place_player({game->grid.width() / 2, game->grid.width() / 2});
            framesLeft = rippleFrames;
            state.ResumeTiming();
        }
        driver.frame();
    }
    state.counters["draw calls"] = canvas.drawCalls();
    state.SetLabel(state.range() == unlimitedSize ? "at most 4 ms" : "at most 1 ms");
}
BENCHMARK(winRippleFrame)->Arg(15)->Arg(unlimitedSize)->Unit(benchmark::kMillisecond);

void gamesFileWithOneChangedMatch(benchmark::State& state) {
    gameStore = {};
    for (int count = 0; count < state.range(); ++count) gameStore.add(crowdedMatch(unlimitedSize));
    Game& changing = *gameStore.all().back();
    benchmark::DoNotOptimize(composeGamesFile());
    for ([[maybe_unused]] auto iteration : state) {
        ++changing.turnCount;
        benchmark::DoNotOptimize(composeGamesFile());
    }
    state.SetLabel("at most 2 ms");
}
BENCHMARK(gamesFileWithOneChangedMatch)->Arg(500)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kestrow::test
