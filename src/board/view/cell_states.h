#pragma once

#include <vector>

#include "foundation/grid.h"

namespace kestrow {

using CellList = std::vector<Cell>;

/// How every cell looks at present. Each animation is a number for each cell, and a list of the
/// cells for which it runs; a list may hold a cell more than once. Negative numbers are delays.
struct CellStates {
    /// What a winning line's highlight gains in a second.
    static constexpr double victorySpeed = 0.7;
    /// Where the press feedback rests while its cell is held.
    static constexpr double heldPress = 0.7;

    /// The slot shown, which lags behind the match while a reset clears the board.
    Grid pieceTypeGrid;
    GridOf<double> pieceEaseGrid;  ///< Press feedback, over at 1.
    GridOf<double> sizeEaseGrid;   ///< At the window's edge: hidden from 1 up, shown from 0 down.
    GridOf<double> createGrid;     ///< The build-up of the piece, complete at 1.
    GridOf<double> victoryGrid;    ///< The winning line's highlight.
    GridOf<double> resetGrid;      ///< The play-again wave: to come at 0, past at 1.
    GridOf<double> lastPieceGrid;  ///< The last move's flash.

    CellList pieceEaseList;
    CellList pieceUpdateList;  ///< The cells held in this update.
    CellList sizeEaseList;
    CellList createList;
    CellList victoryList;
    CellList resetList;
    CellList redrawList;  ///< Cells to draw once more, now that they are at rest.
    CellList lastPieceList;

    /// Starts afresh at this size.
    void scr_grid_create_grids(int width, int height);
    /// Shows no piece and ends every animation. `createGrid` stays.
    void clear();
    /// Takes the cell off the display, and out of the animations of a piece.
    void removePiece(Cell cell);
};

}  // namespace kestrow
