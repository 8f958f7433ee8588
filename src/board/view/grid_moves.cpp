// What happens on the board: moves, wins, downloaded boards and the start of a new round.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "board/view/grid_control.h"
#include "board/view/world.h"
#include "foundation/audio.h"
#include "foundation/containers.h"
#include "foundation/frame_clock.h"
#include "foundation/numbers.h"
#include "foundation/random.h"
#include "foundation/settings.h"
#include "opponent/opponent.h"

namespace kestrow {
namespace {

/// A ripple clock at which the ripple has passed every cell.
constexpr double longAgo = std::numeric_limits<int>::max();
// How many cells are put into `resetList` to begin a reset.
constexpr int resetWaveSeeds = 2;

// No point of a rectangle is farther away than its farthest corner, so four distances are enough.
// From {3.5, 3.5}, an area of 0 to 6 both ways gives the corner {0, 0}, about 4.95 cells away.
double farthestCorner(Point from, const CellRect& area) {
    return std::max({cellDistance(from, {area.x0, area.y0}), cellDistance(from, {area.x0, area.y1}),
                     cellDistance(from, {area.x1, area.y1}),
                     cellDistance(from, {area.x1, area.y0})});
}

bool holdsPieces(const Grid& grid) {
    return std::any_of(grid.begin(), grid.end(), [](Slot slot) { return slot != Slot::None; });
}

}  // namespace

// Plays a cell for whoever's turn it is. Nothing happens unless the round is in play and the cell
// is on the board and empty; an online move also needs the user's turn and leave to change the
// game.
void oGridControl::scr_execute_place_player(Cell cell) {
    if (!game_ || game_->state != GameState::Play) return;
    if (!pieceGrid().contains(cell) || pieceGrid()[cell] != Slot::None) return;
    Game& game = *game_;
    const bool online = game.type == GameType::Online;
    if (online && (!userMayMove(game) || !mayChangeOnline())) return;

    // Comes before the piece is placed, while the game is still as it was before the move.
    if (online) rememberSentMove(game, cell);
    const LineMask lines = scr_place_piece(cell, game.turn);
    if (lines != 0) scr_victory_animation_start(cell, lines);
    concludeMove(game, lines != 0);
    if (online) {
        sendMove(game, cell);
    } else {
        afterOfflineMove();
    }
}

// An ended round drops the computer's move and is saved at once. A round that goes on is only
// marked as unsaved, and the computer is started if the turn is now its own.
void oGridControl::afterOfflineMove() {
    if (game_->state == GameState::End) {
        dropComputerMove();
        saveGames();
        return;
    }
    boardUnsaved = true;
    if (computerToMove(*game_)) startComputerMove();
}

void oGridControl::startComputerMove() const {
    scr_ai_start(pieceGrid(), window, game_->aiDifficulty);
}

// Returns whether the piece completes a line, and false as well without a game or for a cell off
// the board. A line is animated only if the caller says that the round ends, and the round isn't
// concluded here.
bool oGridControl::showOpponentMove(Cell cell, Slot slot, bool endsRound) {
    if (!game_ || !pieceGrid().contains(cell)) return false;
    const LineMask lines = scr_place_piece(cell, slot);
    if (endsRound && lines != 0) scr_victory_animation_start(cell, lines);
    return lines != 0;
}

LineMask oGridControl::scr_place_piece(Cell cell, Slot slot) {
    // The cell states must fit this game's grid before they are written to, and a reset still
    // under way is finished first, so that the piece goes onto the new round's board.
    if (!boundToGrid()) bind();
    if (resetting) scr_reset_grid(true);
    scr_update_dynamic_gridsize(CellRect::around(cell, windowMargin), cell);
    showPiece(cell, slot);
    scr_set_piece(cell, slot, *game_);
    // Has to run before `lastPiece` is overwritten, because it takes the mark off the previous
    // piece.
    moveFlashTo(cell);
    game_->lastPiece = cell;
    if (game_->type != GameType::Online) game_->lastPlayTime = frameClock.currentTimeStamp;

    audio_play(Sound::Place, 1, randomBetween(0.95, 1.05) + value_suppress(0.3 * placePitch, 2));
    // Raised after the sound, so a piece affects the pitch of the next one and not its own.
    placePitch += 5;
    // Reads the grid itself, so it must come after `scr_set_piece`.
    return scr_check_victory(pieceGrid(), cell);
}

void oGridControl::showPiece(Cell cell, Slot slot) {
    cells.pieceTypeGrid[cell] = slot;
    // 0 is a piece that has yet to appear and 1 one that is fully there. The first kind goes into
    // the list of appearing pieces, the second needs just one redraw.
    cells.createGrid[cell] = settings.tweenEnabled ? 0 : 1;
    (settings.tweenEnabled ? cells.createList : cells.redrawList).push_back(cell);
}

// With animation on, the new piece flashes. Without it, the piece keeps a still mark until the
// next move, so the previous mark has to be removed by hand.
void oGridControl::moveFlashTo(Cell cell) {
    if (stillMark_) unmark(*stillMark_);
    if (settings.tweenEnabled) {
        flash(cell);
        return;
    }
    if (game_->lastPiece) unmark(*game_->lastPiece);
    stillMark_ = cell;
    cells.lastPieceGrid[cell] = 1;
    cells.redrawList.push_back(cell);
}

void oGridControl::unmark(Cell cell) {
    // Forgotten even if the cell is outside the shown grid, where there is nothing to redraw.
    if (stillMark_ == cell) stillMark_.reset();
    if (!inside_grid(cell)) return;
    cells.lastPieceGrid[cell] = 0;
    cells.redrawList.push_back(cell);
}

void oGridControl::flash(Cell cell) {
    if (pieceGrid().contains(cell) && !array_contains(cells.lastPieceList, cell)) {
        cells.lastPieceList.push_back(cell);
    }
}

// Shows a board as if its pieces had long been there: each is set to fully appeared instead of
// entering `createList`. Only the last piece may still flash.
void oGridControl::scr_grid_apply_effects() {
    cells.pieceTypeGrid = pieceGrid();
    pieceGrid().bounds().forEach(
        [&](Cell cell) { cells.createGrid[cell] = pieceGrid()[cell] == Slot::None ? 0 : 1; });
    if (settings.tweenEnabled && game_->lastPiece) flash(*game_->lastPiece);
    lastMoveTime = 0;
    if (game_->state == GameState::End) showEndedRound(game_->downloaded);
}

void oGridControl::showEndedRound(bool withLine) {
    const std::optional<Cell> last = game_->lastPiece;
    // A ripple already under way keeps its place and time. Otherwise its clock starts at a time
    // when it is over, from the last piece or, without one, from the middle cell.
    if (!lastMoveActive) {
        lastMoveActive = true;
        lastMoveTime = longAgo;
        lastMove = last.value_or(Cell{gridWidth() / 2, gridHeight() / 2});
    }
    if (!withLine || !last) return;
    const LineMask lines = scr_check_victory(pieceGrid(), *last);
    if (lines != 0) scr_victory_apply_effects(*last, lines);
}

void oGridControl::showReplacedBoard() {
    if (!game_) return;
    if (!boundToGrid()) bind();
    if (resetting) {
        if (!holdsPieces(pieceGrid())) return;  // The reset ends on just this board.
        scr_reset_grid(true);
    }
    // Only cells whose piece differs from the shown one are touched, so unchanged pieces don't
    // appear anew. A piece that changed sides is removed first and then shown as a new one.
    pieceGrid().bounds().forEach([&](Cell cell) {
        const Slot slot = pieceGrid()[cell];
        if (slot == cells.pieceTypeGrid[cell]) return;
        cells.removePiece(cell);
        if (slot != Slot::None) showPiece(cell, slot);
    });
    scr_update_dynamic_gridsize(windowAroundPieces(pieceGrid(), window));
    if (stillMark_ && stillMark_ != game_->lastPiece) unmark(*stillMark_);
    if (settings.tweenEnabled && game_->lastPiece) flash(*game_->lastPiece);
    if (game_->state == GameState::End) {
        showEndedRound(true);
    } else {
        // A board that is back in play must not keep the ripple or the winning line of an ended
        // round.
        lastMoveActive = false;
        cells.victoryGrid.fill(0);
        cells.victoryList.clear();
    }
    updateDrawing = true;
}

void oGridControl::scr_victory_animation_start(Cell cell, LineMask directions) {
    lastMoveActive = true;
    lastMoveTime = 0;
    lastMove = cell;
    if (pieceGrid()[cell] == Slot::None) return;

    cells.victoryGrid[cell] = -0.1;
    cells.victoryList.push_back(cell);
    for (const Cell other : cellsInLine(pieceGrid(), cell, directions)) {
        // Steps along the line, so that diagonals count like rows: a cell 2 across and 2 down is 2
        // steps away, not 2.83.
        const int steps = std::max(std::abs(other.x - cell.x), std::abs(other.y - cell.y));
        // Every further step starts 0.1 lower, and the random part is no larger than that, so the
        // order outward holds: one step gives -0.7 to -0.6, two steps -0.8 to -0.7.
        const double delay = -0.6 - 0.1 * steps + randomBetween(0, 0.1);
        cells.victoryGrid[other] = delay;
        cells.victoryList.push_back(other);
        // A cell that is already flashing keeps its own progress and isn't listed twice.
        if (array_contains(cells.lastPieceList, other)) continue;
        cells.lastPieceList.push_back(other);
        cells.lastPieceGrid[other] = delay * 3 / CellStates::victorySpeed;
    }
}

void oGridControl::scr_victory_apply_effects(Cell cell, LineMask directions) {
    cells.victoryGrid[cell] = 1;
    for (const Cell other : cellsInLine(pieceGrid(), cell, directions)) {
        cells.victoryGrid[other] = 1;
        flash(other);
    }
}

void oGridControl::startReset() {
    if (!game_) return;
    if (!boundToGrid()) bind();
    resetting = true;
    // Counts the new board as shown from now on, so `pressedWellAfterShowing` turns down a press
    // that was already held when the reset began.
    sinceShown = 0;
    scr_reset_animation_start(gridCentre(pieceGrid()));
}

// `from` only matters for the ripple; the easing of the cells is measured from the middle of the
// grid.
void oGridControl::scr_reset_animation_start(Point from) {
    const Point centre = gridCentre(pieceGrid());
    const double reach = farthestCorner(centre, window);
    cells.victoryList.clear();
    cells.createList.clear();
    // Caps the ripple's clock at 1 past its arrival in the window's farthest corner. A clock that
    // `showEndedRound` set to `longAgo` comes down to this; an earlier one stays.
    lastMoveTime = std::min(lastMoveTime, rippleArrival(farthestCorner(from, window)) + 1);
    resettingTarget = value_suppress(reach, 0.6) / 3;
    resettingTimer = 0;
    resetStart = window;

    // Everything is marked 1 first, then the cells that the new round starts with are set to 0 and
    // skip the easing below.
    cells.resetGrid.fill(1);
    window.forEach([&](Cell cell) {
        if (gridDefault.contains(cell)) {
            cells.resetGrid[cell] = 0;
            return;
        }
        // No cell of the window is farther from the centre than `reach`, so the difference is at
        // most zero: zero at the farthest corner and lowest near the middle.
        cells.sizeEaseGrid[cell] = value_suppress(cellDistance(centre, cell) - reach, 0.05) / 2;
        cells.sizeEaseList.push_back(cell);
    });
    for (int seed = 0; seed < resetWaveSeeds; ++seed) {
        cells.resetList.push_back({randomInteger(gridDefault.x0, gridDefault.x1),
                                   randomInteger(gridDefault.y0, gridDefault.y1)});
    }
}

}  // namespace kestrow
