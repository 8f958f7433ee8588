/*
 * Carries a board to the solver and back as text. Export writes the part of the window that lies
 * on the grid row by row, and import sizes a new grid from the lines it finds. The text holds no
 * offset: the window's top left corner becomes cell 0, 0, so a caller must keep the window to
 * place an answer.
 */
#include "opponent/board_text.h"

#include <algorithm>

#include "foundation/strings.h"
#include "opponent/quick_checks.h"

namespace kestrow {
namespace {

constexpr char emptyMark = ' ';
constexpr char userMark = 'x';
constexpr char computerMark = 'o';

char markOf(Slot slot) {
    if (slot == Slot::None) return emptyMark;
    return slot == userSlot ? userMark : computerMark;
}

Slot slotOf(char mark) {
    if (mark == userMark) return userSlot;
    return mark == computerMark ? computerSlot : Slot::None;
}

}  // namespace

std::string scr_ai_export_board(const Grid& grid, const CellRect& window) {
    const CellRect area = window.clipped(grid.bounds());
    std::string text;
    for (int y = area.y0; y <= area.y1; ++y) {
        if (y > area.y0) text += '\n';
        for (int x = area.x0; x <= area.x1; ++x) text += markOf(grid[{x, y}]);
    }
    return text;
}

Grid importBoard(std::string_view text) {
    const std::vector<std::string> rows = string_split(text, "\n");
    std::size_t width = 0;
    for (const std::string& row : rows) width = std::max(width, row.size());

    Grid grid(static_cast<int>(width), static_cast<int>(rows.size()));
    for (int y = 0; y < grid.height(); ++y) {
        // A line shorter than the widest leaves the rest of its row as the new grid made it.
        for (int x = 0; x < std::ssize(rows[y]); ++x) grid[{x, y}] = slotOf(rows[y][x]);
    }
    return grid;
}

}  // namespace kestrow
