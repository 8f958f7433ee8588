// The hard level's search against the plain version of it, for one whole move.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "opponent/search.h"
#include "support/plain_search.h"
#include "support/positions.h"

namespace kestrow::test {
namespace {

using Stopwatch = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr int hardDepth = 2;

/// One move's search, timed candidate by candidate.
struct TimedMove {
    std::vector<ScoredCell> scores;
    std::vector<double> candidateTimes;
    double total = 0;
};

template <class AnySearch>
TimedMove timeMove(const Grid& grid) {
    TimedMove move;
    const auto start = Stopwatch::now();
    AnySearch search(grid, hardDepth);
    while (!search.finished()) {
        const auto before = Stopwatch::now();
        move.scores.push_back(search.scoreNext());
        move.candidateTimes.push_back(Milliseconds(Stopwatch::now() - before).count());
    }
    move.total = Milliseconds(Stopwatch::now() - start).count();
    return move;
}

/// The reported time is that of the real search. Each candidate counts with its best time of all
/// iterations, so that a pause of the whole process doesn't pass for a slow candidate.
void hardMove(benchmark::State& state) {
    const auto argument = [&](int index) { return static_cast<int>(state.range(index)); };
    const int size = argument(0);
    const Grid grid = quietPosition(size, {size / 2, size / 2}, argument(1), argument(2), 1);
    if (size * size - std::ranges::count(grid, Slot::None) != argument(1)) {
        state.SkipWithError("that many pieces don't fit");
        return;
    }
    const TimedMove plain = timeMove<PlainSearch>(grid);

    std::vector<double> candidateTimes;
    double total = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const TimedMove move = timeMove<Search>(grid);
        if (move.scores != plain.scores) {
            state.SkipWithError("the two searches give different values");
            return;
        }
        if (candidateTimes.empty()) candidateTimes = move.candidateTimes;
        std::ranges::transform(candidateTimes, move.candidateTimes, candidateTimes.begin(),
                               std::ranges::min);
        total += move.total;
    }

    state.counters["candidates"] = static_cast<double>(plain.scores.size());
    state.counters["slowest_candidate_ms"] = std::ranges::max(candidateTimes);
    state.counters["plain_ms"] = plain.total;
    state.counters["plain_slowest_candidate_ms"] = std::ranges::max(plain.candidateTimes);
    state.counters["speedup"] = plain.total * static_cast<double>(state.iterations()) / total;
    state.SetLabel(size == 15 ? "at most 500 ms" : "speedup at least 20, candidates at most 5 ms");
}

// A reach of 1 packs the pieces as people do; 2 spreads them as fast as the board can grow.
BENCHMARK(hardMove)
    ->ArgNames({"board", "pieces", "reach"})
    ->ArgsProduct({{69}, {201}, {1, 2}})
    ->ArgsProduct({{15}, {11, 31, 61, 121}, {2}})
    ->Args({15, 21, 7})
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace kestrow::test
