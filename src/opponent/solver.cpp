/*
 * Runs the quick checks and the search on a worker thread and passes the answers back as events.
 * The worker appends to a list under a lock, and the owner empties it whenever it likes. Results
 * travel as text relative to the solver's own board, and are checked and shifted back to the full
 * board when read.
 */
#include "opponent/solver.h"

#include <limits>
#include <random>
#include <utility>

#include "foundation/random.h"
#include "foundation/strings.h"
#include "opponent/board_text.h"
#include "opponent/quick_checks.h"
#include "opponent/search.h"

namespace kestrow {

// The worker may start before the constructor returns; the lock and the event list are declared
// ahead of it and so already exist. It owns the grid, so the caller's may change meanwhile.
Solver::Solver(Grid grid, int depth, std::uint32_t seed)
    : worker_([this, grid = std::move(grid), depth, seed](const std::stop_token& stop) {
          solve(stop, grid, depth, seed);
      }) {}

std::vector<SolverEvent> Solver::takeEvents() {
    const std::scoped_lock lock(mutex_);
    // Leaves an empty list behind, so no event is handed out twice.
    return std::exchange(events_, {});
}

// Runs on the worker, where the log and the program's random generator must not be used.
void Solver::solve(const std::stop_token& stop, const Grid& grid, int depth, std::uint32_t seed) {
    if (const auto cell = scr_ai_easy_checks(grid, grid.bounds())) {
        postResult(*cell);
        return;
    }

    Search search(grid, depth);
    while (!search.finished()) {
        // Looked at between candidates only, so a stop takes effect once the current one is
        // scored.
        if (stop.stop_requested()) return;
        search.scoreNext();
        post({.type = SolverEvent::progressType, .progress = search.progress()});
    }

    const std::vector<Cell> cells = search.finalists();
    // No result is posted then; the guard also keeps `cells.size() - 1` below from wrapping round.
    if (cells.empty()) return;
    std::mt19937 generator(seed);
    postResult(cells[std::uniform_int_distribution<std::size_t>(0, cells.size() - 1)(generator)]);
}

void Solver::post(SolverEvent event) {
    const std::scoped_lock lock(mutex_);
    events_.push_back(std::move(event));
}

void Solver::postResult(Cell cell) {
    post({.type = SolverEvent::resultType,
          .data = std::to_string(cell.x) + ":" + std::to_string(cell.y)});
}

std::optional<Cell> solverResultCell(std::string_view data, const CellRect& window) {
    const std::vector<std::string> numbers = string_split(data, ":");
    if (numbers.size() != 2) return std::nullopt;
    const auto x = parseInteger(numbers[0]);
    const auto y = parseInteger(numbers[1]);
    // The limits are exclusive: in a window five columns wide, "4:0" is accepted and "5:0"
    // refused.
    if (!x || !y || *x < 0 || *x >= window.width() || *y < 0 || *y >= window.height()) {
        return std::nullopt;
    }
    return Cell{window.x0 + *x, window.y0 + *y};
}

std::unique_ptr<Solver> Ondrik_solve(std::string_view board, int depth) {
    // Drawn on the calling thread, as the worker must not touch the shared generator.
    const int seed = randomInteger(0, std::numeric_limits<int>::max());
    return std::make_unique<Solver>(importBoard(board), depth, seed);
}

}  // namespace kestrow
