#pragma once

// The plane in which the board lies, measured in world units: x to the right, y downward.

#include "foundation/grid.h"
#include "platform/geometry.h"

namespace kestrow {

inline constexpr double cellSize = 160;
/// The centre of the first column and of the first row.
inline constexpr double firstCellCentre = 150;

[[nodiscard]] constexpr Point cellCentre(Cell cell) {
    return {firstCellCentre + cellSize * cell.x, firstCellCentre + cellSize * cell.y};
}

// The column and the row of a coordinate, which may lie off the grid.
[[nodiscard]] int coord_to_grid_x(double x);
[[nodiscard]] int coord_to_grid_y(double y);
[[nodiscard]] Cell cellAt(Point point);

/// Whether the point lies in the inner 80 % of its cell.
[[nodiscard]] bool coord_inside_squares(Point point);

/// The straight-line distance in cells.
[[nodiscard]] double cellDistance(Point from, Cell to);

/// A cell as a point whose unit is the cell.
[[nodiscard]] constexpr Point asPoint(Cell cell) {
    return {static_cast<double>(cell.x), static_cast<double>(cell.y)};
}

/// The same for a rectangle of cells.
[[nodiscard]] constexpr Rect asRect(const CellRect& cells) {
    const Point first = asPoint({cells.x0, cells.y0});
    const Point last = asPoint({cells.x1, cells.y1});
    return {first.x, first.y, last.x, last.y};
}

/// The middle of a grid, in cells.
[[nodiscard]] Point gridCentre(const Grid& grid);

/// The window with which a round of this board starts: all of a sized board, and the middle 7 by 7
/// cells of an unlimited one.
[[nodiscard]] CellRect defaultWindow(const Grid& grid, bool unlimited);

/// The cells around a piece that are always shown.
inline constexpr int windowMargin = 2;

/// The window widened to show every piece with its margin.
[[nodiscard]] CellRect windowAroundPieces(const Grid& grid, CellRect window);

}  // namespace kestrow
