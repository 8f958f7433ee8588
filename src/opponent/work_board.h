#pragma once

#include <array>
#include <optional>
#include <vector>

#include "foundation/grid.h"
#include "opponent/line_value.h"
#include "opponent/quick_checks.h"

namespace kestrow {

/// A position on which the search tries pieces and takes them back, and its value for the computer:
/// the sum of the values of all rows, columns and diagonals.
///
/// Nearly every line that a trial piece changes holds no other trial piece. Its value is then the
/// same each time that piece is tried, so the line is walked once and the result is remembered.
class WorkBoard {
public:
    /// The computer's patterns count `ringMod` times, and the user's `crossMod` times against it.
    WorkBoard(Grid position, int ringMod, int crossMod);

    [[nodiscard]] const Grid& grid() const { return aiBoard; }
    [[nodiscard]] int value() const { return aiBoardValue; }
    [[nodiscard]] bool scr_ai_check_win(Cell cell, Slot slot) const {
        return scr_ai_check_win_basegrid(aiBoard, cell, slot);
    }

    /// Tries a piece on an empty cell.
    void place(Cell cell, Slot slot);
    /// Removes a piece that `place` put there.
    void takeBack(Cell cell);

private:
    struct Line {
        GridLine cells;
        int value = 0;
        int untriedValue = 0;  ///< Its value with no trial piece on it.
        int trialPieces = 0;
    };

    /// One of the four lines through a cell, as seen from that cell.
    struct Crossing {
        std::size_t line = 0;
        /// The line's value when its only trial piece lies here, for the user and the computer.
        std::array<std::optional<int>, 2> valueWithPiece;
    };

    void addLine(Cell start, std::size_t direction);
    void scr_ai_setup_calc_board();
    void scr_ai_update_calc_board(Cell changed);
    [[nodiscard]] int valueAfterChange(Crossing& crossing, Slot content);
    [[nodiscard]] int scr_ai_get_calculated_row_value(const GridLine& line) const;

    Grid aiBoard;
    int aiRingMod;
    int aiCrossMod;
    int aiBoardValue = 0;
    std::vector<Line> lines_;
    GridOf<std::array<Crossing, lineDirections.size()>> crossings_;
};

}  // namespace kestrow
