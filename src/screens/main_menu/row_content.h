#pragma once

// What a row of the main menu says and where, in screen-layer pixels. The list and the change into
// the game screen both draw from this.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "board/game.h"
#include "board/screen/layout.h"
#include "platform/color.h"
#include "platform/font.h"
#include "screens/main_menu/match_list.h"

namespace kestrow {

/// A row's card: a coloured header over a body.
struct RowCard {
    Rect box;
    double headerBottom = 0;
    double size = 0;  ///< The row's width, by which everything on the card is measured.

    /// The scale at which the card's texts and images are drawn.
    [[nodiscard]] double unit() const { return size / 1000; }
};

/// Where the row stands in the list, moved down by `drop`.
[[nodiscard]] RowCard cardOf(const MatchRow& row, double drop = 0);

/// A line that begins at its place, and shrinks rather than grow wider than `maxWidth`.
struct RowText {
    std::string text;
    PiecePlace place;
    double maxWidth = 0;
    Font font;
};

struct WinMarkers {
    std::vector<PiecePlace> pieces;
    /// The number beside a single piece, when there are too many wins for a piece each.
    std::optional<RowText> count;
};

struct RowContent {
    Color headerColor;
    RowText header;
    RowText action;
    RowText time;
    std::array<WinMarkers, 2> wins;
    std::array<RowText, 2> names;
    RowText invitation;  ///< The one line that an invitation shows in its body.
};

/// `bodyTop` is the header's bottom, except while the card is being pulled apart.
[[nodiscard]] RowContent scr_main_menu_button_positions(const Game& game, const RowCard& card,
                                                        double bodyTop);

void drawRowText(const RowText& line, Color color, double alpha, bool withEmoji = false);

/// Draws one player's markers with that frame of the board's images.
void drawWinMarkers(const WinMarkers& markers, const Game& game, Slot slot, int frame,
                    double alpha);

}  // namespace kestrow
