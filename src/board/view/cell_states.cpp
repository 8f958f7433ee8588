/*
 * Sizes and empties the animation grids together with their lists, so that no list keeps a cell
 * from an earlier, larger grid.
 */
#include "board/view/cell_states.h"

namespace kestrow {

void CellStates::scr_grid_create_grids(int width, int height) {
    pieceTypeGrid = Grid(width, height);
    for (auto* grid :
         {&pieceEaseGrid, &sizeEaseGrid, &createGrid, &victoryGrid, &resetGrid, &lastPieceGrid}) {
        *grid = GridOf<double>(width, height);
    }
    clear();
}

void CellStates::clear() {
    pieceTypeGrid.fill(Slot::None);
    for (auto* grid : {&pieceEaseGrid, &sizeEaseGrid, &victoryGrid, &resetGrid, &lastPieceGrid}) {
        grid->fill(0);
    }
    for (auto* list : {&pieceEaseList, &pieceUpdateList, &sizeEaseList, &createList, &victoryList,
                       &resetList, &redrawList, &lastPieceList}) {
        list->clear();
    }
}

void CellStates::removePiece(Cell cell) {
    pieceTypeGrid[cell] = Slot::None;
    for (auto* grid : {&createGrid, &victoryGrid, &lastPieceGrid}) (*grid)[cell] = 0;
    // Removes every entry of the cell, as a list may hold it twice. Must not run while one of
    // these lists is being stepped.
    for (auto* list : {&createList, &victoryList, &lastPieceList}) std::erase(*list, cell);
}

}  // namespace kestrow
