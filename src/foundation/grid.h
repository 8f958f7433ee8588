#pragma once

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdint>
#include <vector>

namespace kestrow {

/// What a board cell holds, and whose turn it is. Player 1 is `Cross` and player 2 `Ring`, whatever
/// symbols they are shown with.
enum class Slot : std::uint8_t { None = 0, Cross = 1, Ring = 2 };

/// A column and a row, counted from 0 at the top left.
struct Cell {
    int x = 0;
    int y = 0;

    bool operator==(const Cell&) const = default;
};

/// The steps along a row, a down-right diagonal, a column and a down-left diagonal.
inline constexpr std::array<Cell, 4> lineDirections{{{1, 0}, {1, 1}, {0, 1}, {-1, 1}}};
inline constexpr int winningLength = 5;

/// The columns `x0` to `x1` and the rows `y0` to `y1`, both ends included.
struct CellRect {
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;

    /// The block that reaches `margin` cells beyond `cell` on every side.
    [[nodiscard]] static constexpr CellRect around(Cell cell, int margin) {
        return CellRect{cell.x, cell.y, cell.x, cell.y}.widened(margin);
    }

    [[nodiscard]] constexpr int width() const { return x1 - x0 + 1; }
    [[nodiscard]] constexpr int height() const { return y1 - y0 + 1; }
    [[nodiscard]] constexpr bool contains(Cell cell) const {
        return cell.x >= x0 && cell.x <= x1 && cell.y >= y0 && cell.y <= y1;
    }
    [[nodiscard]] constexpr CellRect widened(int margin) const {
        return {x0 - margin, y0 - margin, x1 + margin, y1 + margin};
    }
    /// The smallest rectangle that holds both.
    [[nodiscard]] constexpr CellRect joined(const CellRect& other) const {
        return {std::min(x0, other.x0), std::min(y0, other.y0), std::max(x1, other.x1),
                std::max(y1, other.y1)};
    }
    /// The cells that lie in both.
    [[nodiscard]] constexpr CellRect clipped(const CellRect& other) const {
        return {std::max(x0, other.x0), std::max(y0, other.y0), std::min(x1, other.x1),
                std::min(y1, other.y1)};
    }
    /// Visits every cell, column after column and in each column from the top.
    template <class Visitor>
    void forEach(Visitor visit) const {
        for (int x = x0; x <= x1; ++x) {
            for (int y = y0; y <= y1; ++y) visit(Cell{x, y});
        }
    }
    bool operator==(const CellRect&) const = default;
};

/// One value for each cell of a rectangle.
template <class Value>
class GridOf {
public:
    GridOf() = default;
    GridOf(int width, int height)
        : width_(width), height_(height), values_(static_cast<std::size_t>(width) * height) {}

    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }
    [[nodiscard]] CellRect bounds() const { return {0, 0, width_ - 1, height_ - 1}; }
    [[nodiscard]] bool contains(Cell cell) const { return bounds().contains(cell); }

    /// The cell must lie on the grid.
    [[nodiscard]] Value& operator[](Cell cell) { return values_[indexOf(cell)]; }
    [[nodiscard]] const Value& operator[](Cell cell) const { return values_[indexOf(cell)]; }

    void fill(const Value& value) { std::fill(values_.begin(), values_.end(), value); }

    // The values in the order of `CellRect::forEach`.
    [[nodiscard]] auto begin() const { return values_.begin(); }
    [[nodiscard]] auto end() const { return values_.end(); }

    bool operator==(const GridOf&) const = default;

private:
    [[nodiscard]] std::size_t indexOf(Cell cell) const {
        assert(contains(cell));
        return static_cast<std::size_t>(cell.x) * height_ + cell.y;
    }

    int width_ = 0;
    int height_ = 0;
    std::vector<Value> values_;
};

/// A board.
using Grid = GridOf<Slot>;

/// Visits the pieces of `slot` that follow `cell` without a break: along `direction`, and then
/// against it. What `cell` itself holds doesn't matter.
template <class Visitor>
void walkRun(const Grid& grid, Cell cell, Cell direction, Slot slot, Visitor visit) {
    for (const Cell step : {direction, Cell{-direction.x, -direction.y}}) {
        const auto next = [&](Cell from) { return Cell{from.x + step.x, from.y + step.y}; };
        for (Cell at = next(cell); grid.contains(at) && grid[at] == slot; at = next(at)) visit(at);
    }
}

/// Whether a piece of `slot` at `cell` stands in a winning line along `direction`.
[[nodiscard]] inline bool makesLine(const Grid& grid, Cell cell, Cell direction, Slot slot) {
    int length = 1;
    walkRun(grid, cell, direction, slot, [&](Cell) { ++length; });
    return length >= winningLength;
}

}  // namespace kestrow
