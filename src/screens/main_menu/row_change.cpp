// How a row of the main menu turns into the game screen, and back.

#include "board/screen/game_control.h"
#include "emoji/emoji_text.h"
#include "foundation/display.h"
#include "foundation/easing.h"
#include "screens/main_menu/row_content.h"
#include "screens/main_menu/row_drawing.h"
#include "ui/drawing.h"

namespace kestrow {

namespace {

/// The game screen's markers have twice the resolution of a row's.
constexpr int markerFrame = 1;
/// A row's name at 1.15 units in the input font is this many in the big one.
constexpr double bigNameScale = 0.828;

// Clamped, so callers can pass progress below 0 or above 1 to let a part start late or finish
// early.
double eased(double from, double to, double progress) {
    return clamped_ease(ease_quadInOut, from, to, progress);
}

PiecePlace eased(const PiecePlace& from, const PiecePlace& to, double progress) {
    return {eased(from.x, to.x, progress), eased(from.y, to.y, progress),
            eased(from.scale, to.scale, progress)};
}

class RowChange {
public:
    // Works out one frame of the change from its progress, 0 being the row and 1 the game screen.
    // Both edges of the gap start at the bottom of the card's header, so the gap is closed at 0.
    // The upper edge arrives at about 0.87 and the lower one at 1.
    RowChange(const MatchRow& row, const oGameControl& screen, double progress)
        : row_(row),
          target_(screen.geometry),
          landscape_(screen.layout == Layout::Landscape),
          t_(progress),
          card_(cardOf(row)),
          titleBottom_(screen.titlebar->y1),
          gapTop_(eased(card_.headerBottom, titleBottom_, 1.15 * t_)),
          gapBottom_(eased(card_.headerBottom, target_.y2, t_)),
          content_(scr_main_menu_button_positions(*row.game, card_, gapBottom_)) {}

    void draw(const Surface& menuPicture) const {
        drawRestOfMenu(menuPicture);
        drawBoxes();
        // The row's texts are gone halfway through; after that the value is negative.
        const double fading = 1 - 2 * t_;
        drawRowText(content_.header, colors.buttonTextColor, fading);
        // An invitation's row has no names or win markers to carry over.
        if (row_.invite) return;
        drawRowText(content_.action, colors.textColor, fading);
        drawRowText(content_.time, colors.textColor, fading);
        drawMarkers(Slot::Cross);
        drawMarkers(Slot::Ring);
        drawName(content_.names[0], {target_.player1X, target_.player1Y, target_.player1Scale});
        drawName(content_.names[1], {target_.player2XText, target_.player2Y, target_.player2Scale});
    }

private:
    /// In landscape the menu is wiped away from the left; otherwise it splits open at the row.
    void drawRestOfMenu(const Surface& picture) const {
        const Rect screen = display.screen();
        canvas.setBlend(blendReplace);
        if (landscape_) {
            // The wipe starts at a progress of 0.5. It slows down towards the end, so at 0.75
            // three quarters of the width are already gone.
            canvas.drawSurfacePart(picture, {clamped_ease(ease_quadOut, 0, screen.x1, 2 * t_ - 1),
                                             0, screen.x1, screen.y1});
        } else {
            if (t_ < 0.8) canvas.drawSurfacePart(picture, {0, 0, screen.x1, gapTop_});
            canvas.drawSurfacePart(picture, {0, gapBottom_, screen.x1, screen.y1});
        }
        // The boxes and texts that follow need normal blending again.
        canvas.setBlend(blendNormal);
    }

    void drawBoxes() const {
        const Rect& from = card_.box;
        // In portrait the sides reach their places at half progress, in landscape at the end.
        const double across = landscape_ ? t_ : 2 * t_;
        const double left = eased(from.x0, target_.x1, across);
        const double right = eased(from.x1, target_.x2, across);
        const double seam = eased(card_.headerBottom, titleBottom_, 2 * t_);
        // In landscape both boxes meet at the seam. In portrait this one ends where the gap
        // begins, and the lower one starts where it ends.
        const Rect upper{left, eased(from.y0, 0, (landscape_ ? 2 : 1.1) * t_),
                         eased(right, display.guiWidth, t_), landscape_ ? seam : gapTop_};
        const Rect lower{left, landscape_ ? seam : gapBottom_, right,
                         eased(from.y1, display.guiHeight, landscape_ ? 2 * t_ : t_)};

        // The card's shadow fades as the drop shadows of the game screen come in.
        const double cardShadow = 0.7 * (1 - t_);
        for (const Side side : {Side::Left, Side::Right})
            drawCardShadow(upper, side, card_.unit(), cardShadow);
        for (const Side side : {Side::Left, Side::Right, Side::Bottom})
            drawCardShadow(lower, side, card_.unit(), cardShadow);
        drawDropShadow(upper, Side::Bottom, t_);
        if (!landscape_) {
            drawCardShadow(upper, Side::Top, card_.unit(), cardShadow);
            drawDropShadow(lower, Side::Top, t_);
        }
        // The header colour stays full up to 0.8 and then fades; at 0.9 it is at half.
        draw_rect_color(upper, content_.headerColor, 5 - 5 * t_);
        draw_rect_color(lower, colors.secondBackColor, 1);
    }

    void drawMarkers(Slot slot) const {
        const std::size_t player = slot == Slot::Cross ? 0 : 1;
        const WinPlaces& places = target_.playerPiecePositions[player];
        WinMarkers markers = content_.wins[player];
        // Without a number the first piece moves from about 0.17 to 0.83. With one, it moves from
        // a third of the progress to the end.
        const double start = 1.5 * t_ - (markers.count ? 0.5 : 0.25);
        // Each further piece starts a little later in portrait. The ninth, at index 8, would
        // arrive just at the end, and a longer row of pieces would be late.
        const double stagger = landscape_ ? 0 : 1.0 / 32;

        const std::size_t count = markers.pieces.size();
        for (std::size_t i = 0; i < count; ++i) {
            PiecePlace& piece = markers.pieces[i];
            // Halved because of the larger frame, so that the marker starts at the size it has in
            // the row.
            piece.scale /= 2;
            // Player 2's are counted from the right on the game screen.
            piece = eased(piece, places[player == 0 ? i : count - 1 - i],
                          start - stagger * static_cast<double>(i));
        }
        // The number takes the second place for either player; a single piece beside it takes the
        // first.
        if (markers.count) markers.count->place = eased(markers.count->place, places[1], start);
        drawWinMarkers(markers, *row_.game, slot, markerFrame, 1);
    }

    void drawName(RowText name, const PiecePlace& to) const {
        // The big font is used for the whole change, so the starting scale has to be worked out
        // again for it.
        name.font = fonts.fontLightBigInput;
        canvas.setFont(name.font);
        // The row's room for a name limits only the size that it starts from.
        name.place.scale =
            fittedScale(string_width_emoji(name.text), bigNameScale * card_.unit(), name.maxWidth);
        // Lifted after the fitting, so that the name can grow beyond its room in the row.
        name.maxWidth = display.guiWidth;
        name.place = eased(name.place, to, t_);
        drawRowText(name, colors.textColor, 1, row_.drawEmoji);
    }

    // Members are initialised in the order in which they are declared here. The gap needs the
    // card, the title and the progress, and the content needs the gap, so that order has to stay.
    const MatchRow& row_;
    const GameGeometry& target_;
    bool landscape_;
    double t_;
    RowCard card_;
    double titleBottom_;
    // The board shows between these two.
    double gapTop_;
    double gapBottom_;
    RowContent content_;
};

}  // namespace

// The progress falls when a match is left, so the same drawing runs backwards. The RowChange holds
// references to the row and the screen and lasts for this one call.
void drawRowChange(const MatchRow& row, const Surface& menuPicture, const oGameControl& screen,
                   double progress) {
    RowChange(row, screen, progress).draw(menuPicture);
}

}  // namespace kestrow
