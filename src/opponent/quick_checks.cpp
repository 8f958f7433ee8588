/*
 * Finds moves that are plain without a search, and answers the questions about single cells that
 * the search asks. Everything rests on one scan that returns the first matching cell of an area.
 * The areas are clipped to the grid before the scan, so no cell off the board is read.
 */
#include "opponent/quick_checks.h"

#include <algorithm>

namespace kestrow {
namespace {

template <class Predicate>
std::optional<Cell> firstCell(const CellRect& area, Predicate matches) {
    for (int x = area.x0; x <= area.x1; ++x) {
        for (int y = area.y0; y <= area.y1; ++y) {
            if (matches(Cell{x, y})) return Cell{x, y};
        }
    }
    return std::nullopt;
}

bool holdsPiece(const Grid& grid, const CellRect& area) {
    const auto taken = [&](Cell cell) { return grid[cell] != Slot::None; };
    return firstCell(area.clipped(grid.bounds()), taken).has_value();
}

}  // namespace

std::optional<Cell> scr_ai_easy_checks(const Grid& grid, const CellRect& window) {
    const CellRect area = window.clipped(grid.bounds());
    if (area.width() <= 0 || area.height() <= 0) return std::nullopt;
    // Halves are cut off: columns 3 to 8 give column 5.
    if (!holdsPiece(grid, area)) return Cell{(area.x0 + area.x1) / 2, (area.y0 + area.y1) / 2};

    // The order matters: completing the computer's own five wins at once, so it comes before
    // blocking the user's.
    for (const Slot slot : {computerSlot, userSlot}) {
        const auto makesFive = [&](Cell cell) {
            // The win test doesn't read the cell itself, so a taken cell must be ruled out here.
            return grid[cell] == Slot::None && scr_ai_check_win_basegrid(grid, cell, slot);
        };
        if (const auto cell = firstCell(area, makesFive)) return cell;
    }
    return std::nullopt;
}

bool scr_ai_check_win_basegrid(const Grid& grid, Cell cell, Slot slot) {
    return std::ranges::any_of(
        lineDirections, [&](Cell direction) { return makesLine(grid, cell, direction, slot); });
}

bool scr_ai_has_adjacent_big(const Grid& grid, Cell cell) {
    // The block includes `cell`, so a taken cell counts as having a piece near it. Callers that
    // mean a neighbour ask about empty cells.
    return holdsPiece(grid, CellRect::around(cell, 2));
}

bool scr_ai_has_adjacent_small(const Grid& grid, Cell cell) {
    return holdsPiece(grid, CellRect::around(cell, 1));
}

}  // namespace kestrow
