/*
 * Builds boards either from a drawing or from seeded random play that takes back each piece
 * offering a five.
 */
#include "support/positions.h"

#include <random>
#include <vector>

#include "opponent/quick_checks.h"

namespace kestrow::test {

Grid drawnPosition(int size, Cell topLeft, std::initializer_list<std::string_view> rows) {
    Grid grid(size, size);
    int y = topLeft.y;
    for (const std::string_view row : rows) {
        int x = topLeft.x;
        // Any other character leaves its cell empty but still takes up a column.
        for (const char mark : row) {
            if (mark == 'x') grid[{x, y}] = Slot::Cross;
            if (mark == 'o') grid[{x, y}] = Slot::Ring;
            ++x;
        }
        ++y;
    }
    return grid;
}

Grid quietPosition(int size, Cell first, int pieces, int reach, unsigned seed) {
    constexpr int triesPerPiece = 100;
    std::mt19937 generator(seed);
    // With a reach of 2, the remainder 0 to 4 becomes -2 to 2.
    const auto offset = [&] { return static_cast<int>(generator() % (2 * reach + 1)) - reach; };

    Grid grid(size, size);
    grid[first] = Slot::Cross;
    std::vector<Cell> played{first};
    for (int tries = pieces * triesPerPiece; tries > 0 && std::ssize(played) < pieces; --tries) {
        const Cell near = played[generator() % played.size()];
        // Braces evaluate from left to right, so x always takes the first draw; the same seed
        // depends on that order.
        const Cell cell{near.x + offset(), near.y + offset()};
        if (!grid.contains(cell) || grid[cell] != Slot::None) continue;
        // An even count means that Cross is next. A piece taken back doesn't grow `played`, so the
        // same player tries again.
        grid[cell] = played.size() % 2 == 0 ? Slot::Cross : Slot::Ring;
        const bool offersFive = scr_ai_easy_checks(grid, CellRect::around(cell, 4)).has_value();
        if (offersFive) {
            grid[cell] = Slot::None;
        } else {
            played.push_back(cell);
        }
    }
    return grid;
}

}  // namespace kestrow::test
