#pragma once

// How the piece symbols are drawn, finished and while they build up.

#include "board/game.h"
#include "platform/geometry.h"
#include "platform/sprite.h"

namespace kestrow {

/// Which frame of the board's images suits the zoom. The camera sets it in every frame.
struct DetailLevel {
    int mipMap = 1;
    double mipMapScale = 1;  ///< World units to a pixel of that frame.
};

inline DetailLevel detailLevel;

/// Draws a symbol that has built up by `progress`, from 0 to 1. `scale` is pixels to a world unit.
using BuildUp = void (*)(Point at, double scale, double angle, double progress, Color color);

void scr_draw_cross_progress(Point at, double scale, double angle, double progress, Color color);
void scr_draw_ring_progress(Point at, double scale, double angle, double progress, Color color);
void scr_draw_cat_progress(Point at, double scale, double angle, double progress, Color color);

struct SymbolData {
    Sprite pieceTypeSprite;
    BuildUp pieceTypeInScript;
    double pieceTypeInSpeed;     ///< Progress a second.
    bool pieceTypeRotateable;    ///< Looks the same after a quarter turn.
    double pieceTypeColorDelay;  ///< The progress at which its cell starts to take colour.
};

[[nodiscard]] const SymbolData& symbolData(Symbol symbol);

/// The current theme's colours for one player.
struct SlotColors {
    Color back;
    Color piece;
    Color flash;
};

[[nodiscard]] SlotColors slotColors(Slot slot);

}  // namespace kestrow
