// The board is drawn into a surface of its own, so that mostly only its moving cells are drawn.

#include "board/view/grid_control.h"
#include "board/view/world.h"
#include "foundation/log.h"
#include "foundation/theme.h"
#include "platform/host.h"
#include "ui/drawing.h"

namespace kestrow {

void oGridControl::worldDraw() {
    if (!enabled) return;
    if (!surf.exists()) {
        surf.create(camera->surfaceSize());
        if (!surf.exists()) return;
        // A new surface has nothing on it yet, so drawing only the changed cells would leave the
        // rest blank.
        updateDrawing = true;
        log("New surface");
    }
    surf_set_target(surf);
    if (updateDrawing) {
        drawAllCells();
    } else {
        drawChangedCells();
    }
    surf_reset_target();
    // Cleared only once the cells are drawn: if the surface can't be made, the early return leaves
    // a waiting request in place for a later call.
    updateDrawing = false;
}

void oGridControl::overlayDraw() {
    if (!enabled || !surf.exists()) return;
    // The surface's pixels replace what lies beneath instead of mixing with it. The normal blend
    // has to come back afterwards, as the canvas is shared.
    canvas.setBlend(blendReplace);
    canvas.drawSurface(surf, {camera->windowX, camera->windowY});
    canvas.setBlend(blendNormal);
}

CellPainter oGridControl::painter() const {
    CellPainter::Frame frame{
        .corner = {camera->x, camera->y},
        .scale = camera->scale(),
        .symbols = {player1PieceType, player2PieceType},
        .resetting = resetting,
        .runSeconds = static_cast<double>(host.clock->milliseconds()) / 1000,
    };
    if (lastMoveActive) frame.ripple = {lastMove, lastMoveTime};
    return {cells, frame};
}

void oGridControl::drawAllCells() const {
    canvas.clear(colors.backColor, 1);
    const Cell first = cellAt({camera->x, camera->y});
    const Cell last = cellAt({camera->x + camera->width, camera->y + camera->height});
    const CellRect seen{first.x, first.y, last.x, last.y};
    const CellPainter cellPainter = painter();
    // One more cell on each side than the view's corners fall in, then cut back to the window so
    // that no cell outside it is drawn.
    seen.widened(1).clipped(window).forEach(
        [&](Cell cell) { cellPainter.scr_draw_cell(cell, false); });
}

void oGridControl::drawChangedCells() {
    const CellPainter cellPainter = painter();
    for (const CellList* list :
         {&cells.pieceEaseList, &cells.createList, &cells.redrawList, &cells.lastPieceList}) {
        for (const Cell cell : *list) {
            if (inside_grid(cell)) cellPainter.scr_draw_cell(cell, true);
        }
    }
    // Only this list asks for a single drawing. The other three are left as they are, so their
    // cells are drawn again on the next call.
    cells.redrawList.clear();
}

}  // namespace kestrow
