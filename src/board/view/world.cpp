/*
 * Converts between world units and cells and works out which part of a board is shown. Points are
 * rounded to the nearest cell centre without regard to the grid's size, so callers check for
 * themselves that a cell exists. The windows, in contrast, are clipped to the grid.
 */
#include "board/view/world.h"

#include <cmath>

#include "foundation/numbers.h"

namespace kestrow {
namespace {

constexpr int startingSide = 7;

bool inInnerPart(double coordinate) {
    constexpr double rim = 0.1 * cellSize;
    // Measured from the first cell's edge at 70, with a rim of 16: 90 lies 20 into its cell and
    // counts, 80 lies 10 in and doesn't. Left of that edge the remainder is negative, which never
    // counts.
    const double intoCell = std::fmod(coordinate - (firstCellCentre - cellSize / 2), cellSize);
    return intoCell > rim && intoCell < cellSize - rim;
}

}  // namespace

int coord_to_grid_x(double x) {
    // The centres are at 150, 310 and so on, so 229 still gives 0 and 231 gives 1.
    return roundToInt((x - firstCellCentre) / cellSize);
}

int coord_to_grid_y(double y) {
    return coord_to_grid_x(y);
}

Cell cellAt(Point point) {
    return {coord_to_grid_x(point.x), coord_to_grid_y(point.y)};
}

bool coord_inside_squares(Point point) {
    return inInnerPart(point.x) && inInnerPart(point.y);
}

double cellDistance(Point from, Cell to) {
    const double across = to.x - from.x;
    const double down = to.y - from.y;
    return std::sqrt(across * across + down * down);
}

Point gridCentre(const Grid& grid) {
    return {grid.width() / 2.0, grid.height() / 2.0};
}

CellRect defaultWindow(const Grid& grid, bool unlimited) {
    if (!unlimited) return grid.bounds();
    const int x0 = floorToInt((grid.width() - startingSide) / 2.0);
    const int y0 = floorToInt((grid.height() - startingSide) / 2.0);
    // A width of 10 gives columns 1 to 7. A width of 5 gives -1 to 5, which clipping cuts to 0 to
    // 4.
    return CellRect{x0, y0, x0 + startingSide - 1, y0 + startingSide - 1}.clipped(grid.bounds());
}

CellRect windowAroundPieces(const Grid& grid, CellRect window) {
    grid.bounds().forEach([&](Cell cell) {
        if (grid[cell] != Slot::None) window = window.joined(CellRect::around(cell, windowMargin));
    });
    return window.clipped(grid.bounds());
}

}  // namespace kestrow
