/*
 * Keeps a running total of line values while pieces are tried and taken back. Setup walks the grid
 * once per direction, registers each line and notes in its cells which line crosses them. After
 * that, a change to one cell revisits just the lines noted there and shifts the total by their
 * differences. Line values are read from the grid, so a cell is written before its update runs.
 */
#include "opponent/work_board.h"

#include <utility>

namespace kestrow {

WorkBoard::WorkBoard(Grid position, int ringMod, int crossMod)
    : aiBoard(std::move(position)),
      aiRingMod(ringMod),
      aiCrossMod(crossMod),
      crossings_(aiBoard.width(), aiBoard.height()) {
    scr_ai_setup_calc_board();
}

void WorkBoard::place(Cell cell, Slot slot) {
    aiBoard[cell] = slot;
    scr_ai_update_calc_board(cell);
}

void WorkBoard::takeBack(Cell cell) {
    aiBoard[cell] = Slot::None;
    scr_ai_update_calc_board(cell);
}

void WorkBoard::scr_ai_setup_calc_board() {
    for (std::size_t direction = 0; direction < lineDirections.size(); ++direction) {
        const Cell step = lineDirections[direction];
        aiBoard.bounds().forEach([&](Cell cell) {
            // For a step of {1, 0}, these are the cells with x = 0, so each line is found once.
            const bool startsLine = !aiBoard.contains({cell.x - step.x, cell.y - step.y});
            if (startsLine) addLine(cell, direction);
        });
    }
}

void WorkBoard::addLine(Cell start, std::size_t direction) {
    const Cell step = lineDirections[direction];
    GridLine cells{.start = start, .step = step};
    for (Cell cell = start; aiBoard.contains(cell); cell = {cell.x + step.x, cell.y + step.y}) {
        // The line is pushed after this loop, so the present size is the index it will get.
        crossings_[cell][direction].line = lines_.size();
        ++cells.length;
    }
    const int value = scr_ai_get_calculated_row_value(cells);
    lines_.push_back({.cells = cells, .value = value, .untriedValue = value});
    aiBoardValue += value;
}

void WorkBoard::scr_ai_update_calc_board(Cell changed) {
    const Slot content = aiBoard[changed];
    for (Crossing& crossing : crossings_[changed]) {
        Line& line = lines_[crossing.line];
        // The count must change first, because `valueAfterChange` reads the new one.
        line.trialPieces += content == Slot::None ? -1 : 1;
        const int value = valueAfterChange(crossing, content);
        // A line going from 30 to 50 adds 20 to the total.
        aiBoardValue += value - std::exchange(line.value, value);
    }
}

int WorkBoard::valueAfterChange(Crossing& crossing, Slot content) {
    const Line& line = lines_[crossing.line];
    if (line.trialPieces == 0) return line.untriedValue;
    // When a removal leaves one trial piece, that piece lies in another cell, so this crossing's
    // memory doesn't apply.
    const bool onlyTrialPiece = line.trialPieces == 1 && content != Slot::None;
    if (!onlyTrialPiece) return scr_ai_get_calculated_row_value(line.cells);

    auto& remembered = crossing.valueWithPiece[content == computerSlot ? 1 : 0];
    if (!remembered) remembered = scr_ai_get_calculated_row_value(line.cells);
    return *remembered;
}

int WorkBoard::scr_ai_get_calculated_row_value(const GridLine& line) const {
    return scr_ai_get_row_value(aiBoard, computerSlot, line) * aiRingMod -
           scr_ai_get_row_value(aiBoard, userSlot, line) * aiCrossMod;
}

}  // namespace kestrow
