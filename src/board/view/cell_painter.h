#pragma once

#include <optional>

#include "board/game.h"
#include "board/symbols.h"
#include "board/view/cell_states.h"
#include "platform/geometry.h"

namespace kestrow {

/// The seconds after a win at which its ripple reaches a cell that many cells away.
[[nodiscard]] double rippleArrival(double cellsAway);

/// Draws single cells from their animation values, as they are in one frame.
class CellPainter {
public:
    struct Ripple {
        Cell origin;
        double seconds = 0;
    };

    /// What all cells of the frame share.
    struct Frame {
        Point corner;      ///< The world point at the target's top left.
        double scale = 1;  ///< Pixels to a world unit.
        SymbolPair symbols;
        std::optional<Ripple> ripple;
        bool resetting = false;
        double runSeconds = 0;
    };

    CellPainter(const CellStates& cells, const Frame& frame);

    /// With `mask`, first erases what the cell showed before.
    void scr_draw_cell(Cell cell, bool mask) const;

private:
    struct Pose;

    [[nodiscard]] double applyRipple(Cell cell, Pose& pose) const;
    [[nodiscard]] double flashPhase(Cell cell) const;
    void applyFlashWobble(Cell cell, Pose& pose) const;
    void applyEdge(Cell cell, Pose& pose) const;
    void applyHighlight(Cell cell, Pose& pose) const;
    [[nodiscard]] const SymbolData& symbolAt(Cell cell) const;
    [[nodiscard]] Color pieceBackground(Cell cell, double rippled) const;
    void drawSymbol(Cell cell, const Pose& pose) const;

    const CellStates& cells_;
    Frame frame_;
    double rippleFront_;
};

}  // namespace kestrow
