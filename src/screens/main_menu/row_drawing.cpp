/*
 * Draws one row of the main menu's list, including its fade in and its folding away. The row's
 * timers give the alphas and the card's rise, row_content supplies the texts and places, and the
 * box is folded separately, so the texts keep their places while the card closes around them.
 */
#include "screens/main_menu/row_drawing.h"

#include "foundation/display.h"
#include "foundation/easing.h"
#include "foundation/numbers.h"
#include "screens/main_menu/row_content.h"
#include "ui/drawing.h"

namespace kestrow {

namespace {

constexpr int markerFrame = 2;
/// How far a new row rises while it fades in, in screen heights.
constexpr double rise = 0.03;

/// A disappearing card folds its body into its header, and then shrinks to its middle.
Rect folded(const RowCard& card, double gone) {
    // The second phase: until gone passes 0.4 the clamp holds this at 0, and by 1 both sides have
    // met in the middle. The body's bottom reaches the header by 0.4, so the two phases don't
    // overlap.
    const double shrunk = clamped_ease(ease_quadIn, 0, card.box.width() / 2, (gone - 0.4) / 0.6);
    return {card.box.x0 + shrunk, card.box.y0, card.box.x1 - shrunk,
            clamped_ease(ease_quadIn, card.box.y1, card.headerBottom, gone / 0.4)};
}

}  // namespace

void drawRow(const MatchRow& row) {
    const double shown = ease_quadOut(0, 1, row.fadeTimer, 1);
    const RowCard card = cardOf(row, (1 - shown) * rise * display.guiHeight);
    const double shadowReach = 0.05 * card.size;
    // Cards whose shadow can't reach the screen are left out before their content is built.
    if (card.box.y1 < -shadowReach || card.box.y0 > display.guiHeight + shadowReach) return;

    const Game& game = *row.game;
    const RowContent content = scr_main_menu_button_positions(game, card, card.headerBottom);
    const double gone = row.disappearTimer;
    // Stays full until gone is 0.8, is half at 0.85 and ends at 0.9.
    const double alpha = shown * limit01(1 - (gone - 0.8) * 10);
    const Rect box = folded(card, gone);
    drawCardShadows(box, card.unit(), 0.7 * alpha * limit01(1 - (gone - 0.7) / 0.3));
    draw_rect_color({box.x0, box.y0, box.x1, card.headerBottom}, content.headerColor, alpha);
    draw_rect_color({box.x0, card.headerBottom, box.x1, box.y1}, colors.secondBackColor, alpha);
    drawRowText(content.header, colors.buttonTextColor, alpha * limit01(1.5 - 2.5 * gone));

    // Reaches zero at a gone of about 0.24 and then turns negative, which drawRowText skips. The
    // texts are thus away before the body has folded at 0.4.
    const double nameAlpha = shown * (1 - 4.2 * gone);
    // An invitation shows its single line and its buttons in place of the action, time, wins and
    // names.
    if (row.invite) {
        drawRowText(content.invitation, colors.textColor, nameAlpha, row.drawEmoji);
        for (const auto& button : {row.button0, row.button1}) {
            if (button && row.expandTimer > 0) menu_draw_button(*button);
        }
        return;
    }
    const double bodyAlpha = alpha * (1 - 3.5 * gone);
    drawRowText(content.action, colors.textColor, bodyAlpha);
    drawRowText(content.time, colors.textColor, bodyAlpha);
    drawWinMarkers(content.wins[0], game, Slot::Cross, markerFrame, bodyAlpha);
    drawWinMarkers(content.wins[1], game, Slot::Ring, markerFrame, bodyAlpha);
    for (const RowText& name : content.names)
        drawRowText(name, colors.textColor, nameAlpha, row.drawEmoji);
}

}  // namespace kestrow
