// One step of each cell animation. A step costs in proportion to its list, not to the grid.

#include <algorithm>
#include <cmath>
#include <utility>

#include "board/symbols.h"
#include "board/view/grid_control.h"
#include "foundation/audio.h"
#include "foundation/containers.h"
#include "foundation/frame_clock.h"
#include "foundation/numbers.h"
#include "foundation/random.h"

namespace kestrow {
namespace {

// Change a second.
constexpr double pressSpeed = 6.5;
constexpr double edgeSpeed = 5;
constexpr double flashRiseSpeed = 2;
constexpr double flashFadeSpeed = 3;
constexpr double unbuildSpeed = 3;
constexpr double waveSpeed = 3;

constexpr double dingHighlight = 0.85;
constexpr double highestPitch = 20;

/// Steps every cell in order, and drops those for which the step returns true. Cells that a step
/// appends to the list are stepped too.
template <class Step>
void advance(CellList& list, Step step) {
    // Packs the kept cells to the front in place. `kept` never passes `index`, so no unread cell
    // is overwritten: of A, B, C with B finished, A and C remain.
    std::size_t kept = 0;
    for (std::size_t index = 0; index < list.size(); ++index) {
        // A copy, because a step that appends may move the list's storage.
        const Cell cell = list[index];
        if (!step(cell)) list[kept++] = cell;
    }
    list.resize(kept);
}

/// The same for an animation whose finished cells must be drawn once more.
template <class Step>
void advance(CellList& list, CellList& finished, Step step) {
    advance(list, [&](Cell cell) {
        const bool done = step(cell);
        if (done) finished.push_back(cell);
        return done;
    });
}

}  // namespace

void oGridControl::decayPitches() {
    // The pitch loses one a second and eases towards 0 on top of that, so only sounds in quick
    // succession add up.
    const double seconds = frameClock.deltaTimeGameS;
    for (double* pitch : {&placePitch, &dingPitch}) {
        *pitch = limit(lerp_time(*pitch - seconds, 0, 0.2, seconds), 0, highestPitch);
    }
}

void oGridControl::animate() {
    const double seconds = frameClock.deltaTimeGameS;
    animatePresses(seconds);
    animateEdges(seconds);
    animateBuildUps(seconds);
    animateFlashes(seconds);
    animateWinningLine(seconds);
    animateResetWave(seconds);
    // Comes last: it may end the reset, which clears all lists, and that must not happen while one
    // is being stepped. It also sees which lists have just run empty.
    advanceClocks(seconds);
}

void oGridControl::animatePresses(double seconds) {
    advance(cells.pieceEaseList, cells.redrawList, [&](Cell cell) {
        const bool held = array_contains(cells.pieceUpdateList, cell);
        double& press = cells.pieceEaseGrid[cell];
        // A held cell reaches 0.7 in about 0.11 seconds and waits there; once released, it needs
        // about 0.05 more to finish.
        press = limit(press + pressSpeed * seconds, 0, held ? CellStates::heldPress : 1);
        if (press < 1) return false;
        press = 0;
        return true;
    });
    // A hold counts for one update, so a cell must be listed again before the next step to stay
    // held.
    cells.pieceUpdateList.clear();
}

void oGridControl::animateEdges(double seconds) {
    // These cells reach over their neighbours, so they can't be redrawn one by one.
    if (!cells.sizeEaseList.empty()) updateDrawing = true;
    advance(cells.sizeEaseList, cells.redrawList, [&](Cell cell) {
        double& gone = cells.sizeEaseGrid[cell];
        // A reset hides these cells, other times show them. A start value of 1.2 stays hidden for
        // 0.04 seconds and is at rest after 0.24.
        gone = resetting ? std::min(gone + edgeSpeed * seconds, 1.0)
                         : std::max(gone - edgeSpeed * seconds, 0.0);
        return resetting ? gone >= 1 : gone <= 0;
    });
}

void oGridControl::animateBuildUps(double seconds) {
    advance(cells.createList, cells.redrawList, [&](Cell cell) {
        const std::optional<Symbol> symbol = piece_type_from_piece(cells.pieceTypeGrid[cell]);
        // Without a piece there is no symbol to give the speed, so the cell waits in the list.
        if (!symbol) return false;
        double& built = cells.createGrid[cell];
        built = std::min(built + symbolData(*symbol).pieceTypeInSpeed * seconds, 1.0);
        return built >= 1;
    });
}

void oGridControl::animateFlashes(double seconds) {
    advance(cells.lastPieceList, cells.redrawList, [&](Cell cell) {
        double& strength = cells.lastPieceGrid[cell];
        // The last move, and outside a reset the winning line, rise to full strength in half a
        // second and stay listed. Others fade within a third of a second and leave.
        if (game_->lastPiece == cell || (!resetting && cells.victoryGrid[cell] != 0)) {
            strength = std::min(strength + flashRiseSpeed * seconds, 1.0);
            return false;
        }
        strength -= flashFadeSpeed * seconds;
        if (strength >= 0) return false;
        strength = 0;
        return true;
    });
}

void oGridControl::animateWinningLine(double seconds) {
    // Asked before the step, so that the frame in which the last cell finishes is redrawn too. The
    // reset wave does the same.
    if (!cells.victoryList.empty()) updateDrawing = true;
    const double step = CellStates::victorySpeed * seconds;
    advance(cells.victoryList, [&](Cell cell) {
        double& highlight = cells.victoryGrid[cell];
        highlight += step;
        const bool done = highlight > 1;
        if (done) highlight = 1;
        if (std::abs(highlight - dingHighlight) < step) playDing();
        return done;
    });
}

void oGridControl::playDing() {
    if (dingPitch <= 0) {
        audio_play(Sound::FirstDing);
    } else {
        audio_play(Sound::LaterDing, 1 - dingPitch / 9,
                   randomBetween(0.8, 0.85) + value_suppress(dingPitch / 15, 1));
    }
    // Each ding raises the count and decayPitches lowers it, so a ding after a pause is a first
    // one again.
    ++dingPitch;
}

void oGridControl::animateResetWave(double seconds) {
    if (!cells.resetList.empty()) updateDrawing = true;
    advance(cells.resetList, [&](Cell cell) {
        const bool empty = wearDown(cell, seconds);
        double& wave = cells.resetGrid[cell];
        // The wave reaches 1 once for each cell, and only then spreads to the neighbours. The cell
        // stays listed until its piece is gone as well.
        if (wave < 1) {
            wave = std::min(wave + waveSpeed * seconds, 1.0);
            if (wave >= 1) scr_reset_place_recursive(cell);
        }
        return empty && wave >= 1;
    });
}

/// Fades the cell's highlight, and after that takes its piece apart. True once nothing is left.
bool oGridControl::wearDown(Cell cell, double seconds) {
    if (double& highlight = cells.victoryGrid[cell]; highlight > 0) {
        highlight = std::max(highlight - seconds, 0.0);
        return false;
    }
    if (cells.pieceTypeGrid[cell] == Slot::None) return true;
    // A full highlight takes a second to fade, and a complete piece another third of a second. The
    // slot stays set until then, so that the piece can still be drawn.
    double& built = cells.createGrid[cell];
    built = std::max(built - unbuildSpeed * seconds, 0.0);
    if (built > 0) return false;
    cells.pieceTypeGrid[cell] = Slot::None;
    return true;
}

void oGridControl::scr_reset_place_recursive(Cell cell) {
    CellRect::around(cell, 1).clipped(window).forEach([&](Cell neighbour) {
        if (cells.resetGrid[neighbour] != 0) return;
        // Never 0, since 0 marks a cell that the wave has yet to reach; the test above thus lets
        // each cell join once. The random start makes neighbours pass after 0.23 to 0.33 seconds,
        // which frays the front.
        cells.resetGrid[neighbour] = randomBetween(0.001, 0.3);
        cells.resetList.push_back(neighbour);
    });
}

void oGridControl::advanceClocks(double seconds) {
    if (resetting) {
        resettingTimer = limit(resettingTimer + seconds, 0, resettingTarget);
        // The ripple's clock runs backwards. The reset ends only when it is used up and both the
        // wave and the edge cells have finished.
        lastMoveTime -= seconds;
        updateDrawing = true;
        if (lastMoveTime <= 0 && cells.resetList.empty() && cells.sizeEaseList.empty()) {
            scr_reset_grid(true);
        }
    } else if (lastMoveActive) {
        lastMoveTime += seconds;
        updateDrawing = true;
    }
}

}  // namespace kestrow
