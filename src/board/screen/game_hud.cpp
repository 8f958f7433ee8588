// The drawing of the players panel and the continue bar.

#include <string>

#include "board/screen/game_control.h"
#include "board/symbols.h"
#include "emoji/emoji_text.h"
#include "foundation/color_math.h"
#include "foundation/display.h"
#include "foundation/localization.h"
#include "foundation/numbers.h"
#include "foundation/sprites.h"
#include "opponent/opponent.h"
#include "ui/drawing.h"

namespace kestrow {
namespace {

/// The detail level whose pixels are world units.
constexpr int fullSizeFrame = 1;
// Before scaling: at a `player1Scale` of 2 the bar is 30 high.
constexpr double progressBarHeight = 15;

/// One won round, which appears as `progress` goes from 0 to 1.
void drawWinPiece(const PiecePlace& place, Symbol symbol, Slot slot, double progress) {
    const Point at{place.x, place.y};
    const SlotColors player = slotColors(slot);
    // The cell fades in by its opacity, while the symbol on it is drawn stroke by progress below.
    canvas.drawSprite(
        sCell, at,
        {.frame = fullSizeFrame, .scale = place.scale, .color = player.back, .alpha = progress});
    // The script can draw a symbol that is only partly there; a finished one needs just its
    // sprite.
    if (progress < 1) {
        symbolData(symbol).pieceTypeInScript(at, place.scale, 0, progress, player.piece);
    } else {
        canvas.drawSprite(symbolData(symbol).pieceTypeSprite, at,
                          {.frame = fullSizeFrame, .scale = place.scale, .color = player.piece});
    }
}

}  // namespace

void oGameControl::overlayDraw() {
    if (!board->enabled || !activeGame) return;
    const GameGeometry& g = geometry;
    // Drawn before the panel, which then covers the part of the band that hasn't come out yet. In
    // landscape the continue bar lies within the panel, and `drawPanel` draws it.
    if (layout != Layout::Landscape && continueBarTimer > 0) drawContinueBand();
    // While the panel is still on its way, or is left to the main menu, the area where it will
    // rest is filled with the background colour, and so is the strip above `y1`. Otherwise the
    // board would show through there.
    if (fadeTimer < 1 || !drawBox) {
        draw_rect_color({g.x1, g.y2Final, g.x2Final, g.y3}, colors.backColor, 1);
        draw_rect_color({0, 0, display.guiWidth, g.y1}, colors.backColor, 1);
    }
    if (drawBox) drawPanel();
    // The names are only collected into a batch while the panel is drawn; this puts their emoji on
    // top of it.
    draw_emoji_batched();
}

void oGameControl::drawContinueBand() const {
    // The lower edge is the top of the panel, so the band closes up against it at every stage of
    // the slide.
    const Rect band{0, geometry.continueBarY, display.guiWidth, geometry.y2};
    drawDropShadow(band, Side::Top);
    draw_rect_color(band, colors.secondBackColor, 1);
    scr_game_control_draw_continue_bar();
    draw_emoji_batched();  // The band slides out from under the panel, its emoji too.
}

void oGameControl::drawPanel() const {
    const GameGeometry& g = geometry;
    const Rect panel{g.x1, g.y2, g.x2, g.y3};
    drawDropShadow(panel, layout == Layout::Landscape ? Side::Right : Side::Top);
    draw_rect_color(panel, colors.secondBackColor, 1);
    // The opacity spends the first part of a turn below 0, where nothing is drawn.
    if (aiProgressAlpha > 0) {
        // The right edge follows the progress: at 0.25, a panel 400 wide shows a bar of 100.
        draw_rect_color({g.x1, g.y2, mix(g.x1, g.x2, opponent.aiProgress),
                         g.y2 + progressBarHeight * g.player1Scale},
                        colors.primaryColor, aiProgressAlpha);
    }
    // The sprite is turned by 90 degrees, so its own x scale sets the height on the screen and its
    // y scale the width. The colour blends along with `barSide` as the bar moves from one player
    // to the other.
    canvas.drawSprite(
        sMarkerBar, {g.turnBarX, g.turnBarY},
        {.scale = {g.turnBarHeight, g.turnBarWidth},
         .angle = 90,
         .color = mixColors(colors.pieceXBackColor, colors.pieceOBackColor, barSide)});
    drawNames();
    drawWins(Slot::Cross);
    drawWins(Slot::Ring);
    // Comes last, on top of the panel's background.
    if (layout == Layout::Landscape && continueBarTimer > 0) scr_game_control_draw_continue_bar();
}

void oGameControl::drawNames() const {
    const GameGeometry& g = geometry;
    canvas.setFont(fonts.fontLightBigInput);
    canvas.setAlign(HAlign::Left, VAlign::Middle);
    draw_text_scaled_colored_emoji_batched(g.player1X, g.player1Y, player1Name, g.player1Scale,
                                           colors.textColor, 1);
    draw_text_scaled_colored_emoji_batched(g.player2XText, g.player2Y, player2Name, g.player2Scale,
                                           colors.textColor, 1);
}

void oGameControl::drawWins(Slot slot) const {
    const bool first = slot == Slot::Cross;
    // The eased count, not the one in the match, so it can lie between two whole numbers.
    const double wins = playerWinsTimer[first ? 0 : 1];
    const WinPlaces& places = geometry.playerPiecePositions[first ? 0 : 1];
    const Symbol symbol = first ? activeGame->player1PieceType : activeGame->player2PieceType;
    if (wins <= mostWinPieces) {
        // At 2.4 wins three pieces are drawn, with a progress of 1, 1 and 0.4, so the newest one
        // grows in while the others stand still.
        for (int index = 0; index < wins; ++index) {
            drawWinPiece(places[index], symbol, slot, limit01(wins - index));
        }
        return;
    }
    // Too many for single pieces: one full piece stands for all of them, with the number in the
    // second place. A count passing 11.6 on its way up is shown as x12.
    drawWinPiece(places[0], symbol, slot, 1);
    canvas.setFont(fonts.medium);
    canvas.setAlign(HAlign::Left, VAlign::Middle);
    draw_text_scaled_colored(places[1].x, places[1].y, "x" + std::to_string(roundToInt(wins)),
                             places[1].scale, colors.textColor, 1);
}

void oGameControl::scr_game_control_draw_continue_bar() const {
    const GameGeometry& g = geometry;
    canvas.setAlign(HAlign::Left, VAlign::Middle);
    // The button exists only while this user may start the next round, so it also decides which of
    // the two texts is shown.
    if (continueBarButton) {
        // Texts shrink before they run into the button, or out of the panel.
        const double room = g.againButton.x0 - g.continueBarTextX - g.againButton.height() / 4;
        canvas.setFont(fonts.fontMediumBigInput);
        draw_text_scaled_colored_fit(g.continueBarTextX, g.continueBarTextY,
                                     localize("menu_game", "play_again"), g.continueBarTextScale,
                                     colors.textColor, g.continueBarAlpha, room);
        // The button is marked as not visible and so is drawn here, along with the bar it belongs
        // to.
        menu_draw_button(*continueBarButton);
        return;
    }
    canvas.setFont(fonts.fontLightBigInput);
    // The width leaves the left margin free on the right as well: with the text at 20 and
    // `x2Final` at 400 it may be 360 wide and ends at 380. Emoji in the name wait in the batch
    // until the caller draws it.
    draw_text_scaled_colored_emoji_batched_fit(
        g.continueBarTextX, g.continueBarTextY,
        localize_format("menu_game", "waiting_on", "%NAME%", game_other_player(*activeGame)),
        g.continueBarTextScale, colors.textColor, g.continueBarAlpha,
        g.x2Final - 2 * g.continueBarTextX);
}

}  // namespace kestrow
