// Lengths are given in a layout's unit, a share of the screen's width or height.

#include "board/screen/layout.h"

#include <algorithm>

#include "foundation/easing.h"
#include "foundation/numbers.h"

namespace kestrow {
namespace {

/// Images and texts are drawn at scale 1 when the unit is this many pixels.
constexpr double unitAtFullScale = 768;
// Dividing a length in pixels by this gives the image's scale along the names.
constexpr double turnBarImageLength = 220;
// Height over width. The bands fix the button's width and derive its height from this; landscape
// fixes the height and divides by it.
constexpr double againButtonAspect = 0.3;

/// Win pieces stand in rows of four: loosely up to three wins, tightly from four on.
struct WinRows {
    // In units. It is the step between pieces once they stand tightly, and the step between the
    // two rows.
    double tightPitch;
    double looseScale;
    double tightScale;
};

constexpr WinRows roomyRows{.tightPitch = 0.15, .looseScale = 0.9, .tightScale = 0.65};

/// A layout whose players panel is a band along the bottom.
struct Band {
    // In screen widths.
    double unit;
    // A share of the width, although it is a height: a portrait screen 1000 pixels wide has a
    // panel of 600.
    double panelHeight;
    // What exceeds `panelHeight` is the part of the continue bar that shows when fully raised,
    // 0.23 of the width in portrait.
    double raisedHeight;  ///< Of the panel and the continue bar together.
    Point again;          ///< From the continue bar's top left.
    double againWidth;

    // In units, and down from the top of the continue bar or the panel.
    Point barText;
    double barTextScale;
    double leftInset;
    // Counted leftwards from the panel's right edge to the right end of the second name.
    double rightInset;
    double namesY;
    double turnBarY;
    double winRowsY;
    double winCountY;
    WinRows rows;
};

constexpr Band portrait{
    .unit = 0.6,
    .panelHeight = 0.6,
    .raisedHeight = 0.83,
    .again = {0.72, 0.12},
    .againWidth = 0.32,
    .barText = {0.12, 0.2},
    .barTextScale = 1.3,
    .leftInset = 0.15,
    .rightInset = 0.22,
    .namesY = 0.25,
    .turnBarY = 0.35,
    .winRowsY = 0.5,
    .winCountY = 0.5,
    .rows = roomyRows,
};

constexpr Band tablet{
    .unit = 0.5,
    .panelHeight = 0.4,
    .raisedHeight = 0.53,
    .again = {0.65, 0.07},
    .againWidth = 0.26,
    .barText = {0.35, 0.14},
    .barTextScale = 1,
    .leftInset = 0.3,
    .rightInset = 0.4,
    .namesY = 0.18,
    .turnBarY = 0.28,
    .winRowsY = 0.45,
    .winCountY = 0.43,
    .rows = {.tightPitch = 0.13, .looseScale = 0.85, .tightScale = 0.58},
};

// A portrait screen 1280 pixels wide has a unit of 768, and so scale 1.
double scaleOf(double unit) {
    return unit / unitAtFullScale;
}

// `width` is the name's width at scale 1. Up to about 321 the name gets 1.4; a longer one is
// shrunk to fill 450. For example, 400 would become 560, so its factor is 450 / 400 = 1.125. An
// empty name takes the full scale, so nothing is divided by zero.
double nameScale(double width, double unit) {
    constexpr double fullScale = 1.4;
    constexpr double widest = 450;
    return scaleOf(unit) * (width * fullScale > widest ? widest / width : fullScale);
}

/// The longer text that says who decides is a little smaller.
double barTextScale(double forDecider, double unit, const LayoutInput& input) {
    return scaleOf(unit) * (input.continueBarMe ? forDecider : forDecider - 0.1);
}

/// The bar thins while it travels.
double turnBarThickness(double unit, double barSide) {
    return scaleOf(unit) / ease_quadOut_peek(1, 1.3, barSide, 0.5, 1);
}

// The progress is clamped but the result is not: a back easing passes 1 before it settles, so the
// bar briefly grows too long.
double turnBarGrowth(const LayoutInput& input) {
    return clamped_ease(ease_backOut, 0, 1, input.turnBarGrowth, 2);
}

/// Rows that start at `first` and run to the right (`direction` 1) or to the left (-1).
WinPlaces winRows(double wins, Point first, double direction, const WinRows& rows, double unit) {
    // `wins` may be a fraction, which lets the pieces glide while a win is being added. All eight
    // places are filled, whatever the number of wins.
    constexpr int perRow = 4;
    // 0 up to three wins and 1 from four on. Halfway, at 3.5, the portrait pitch is 0.175, between
    // 0.2 and 0.15.
    const double tight = clamped_ease(ease_quadInOut, 0, 1, wins - 3);
    const double pitch = mix(0.2, rows.tightPitch, tight);
    const double scale = mix(rows.looseScale, rows.tightScale, tight) * scaleOf(unit);
    // Both rows rise a little while the fifth win brings in the second one.
    const double lift = 0.03 * limit01(wins - perRow);
    WinPlaces places;
    for (int index = 0; index < mostWinPieces; ++index) {
        const int row = index / perRow;
        // Zero for the first row. The second moves in by 0.075 units for each piece it lacks: six
        // wins leave two pieces there, moved by 0.15, which centres them under a row with a pitch
        // of 0.15.
        const double centring = row * 0.075 * (mostWinPieces - wins);
        const double across = index % perRow * pitch + mix(0.01, centring, tight);
        places[index] = {first.x + direction * across * unit,
                         first.y + (row * rows.tightPitch - lift) * unit, scale};
    }
    return places;
}

WinPlaces winCount(Point piece, double unit) {
    // The first entry is the piece and the second the number to its right. The other places keep
    // scale 0.
    return {{{piece.x, piece.y, 0.9 * scaleOf(unit)},
             {piece.x + 0.11 * unit, piece.y + 0.02 * unit, 1.2 * scaleOf(unit)}}};
}

// Needs the panel's edges. The turn bar and the wins are placed from the results, so this comes
// before them.
void placeBandNames(GameGeometry& g, const Band& band, double unit, const LayoutInput& input) {
    const auto [width1, width2] = input.nameWidths;
    // The longer name decides for both, so that two names side by side have the same size.
    g.player1Scale = g.player2Scale = nameScale(std::max(width1, width2), unit);
    g.player1Width = width1 * g.player1Scale;
    g.player2Width = width2 * g.player2Scale;
    g.player1X = g.x1 + band.leftInset * unit;
    g.player2X = g.x2 - band.rightInset * unit;
    // The second name is aligned by its right end, so its left end depends on the scaled width.
    g.player2XText = g.player2X - g.player2Width;
    g.player1Y = g.player2Y = g.y2 + band.namesY * unit;
}

void placeBandTurnBar(GameGeometry& g, const Band& band, double unit, const LayoutInput& input) {
    // Length and centre travel together from the first name (`barSide` 0) to the second (1), so
    // the bar fits the name at either end.
    const double length = ease_quadInOut(g.player1Width, g.player2Width, input.barSide, 1);
    g.turnBarX = ease_backInOut(g.player1X + g.player1Width / 2, g.player2X - g.player2Width / 2,
                                input.barSide, 1, 1.5);
    g.turnBarY = g.y2 + band.turnBarY * unit;
    // The added fifth makes the bar overhang the name. At unit 768 a name of 330 pixels gives 1.5
    // + 0.2 = 1.7, a bar of 374 pixels: 22 more at each end.
    g.turnBarWidth = (length / turnBarImageLength + scaleOf(unit) / 5) * turnBarGrowth(input);
    g.turnBarHeight = turnBarThickness(unit, input.barSide);
}

void placeBandWins(GameGeometry& g, const Band& band, double unit, const LayoutInput& input) {
    const auto place = [&](double wins, double edge, double direction, double countInset) {
        if (wins > mostWinPieces) {
            return winCount({edge + direction * countInset * unit, g.y2 + band.winCountY * unit},
                            unit);
        }
        return winRows(wins, {edge, g.y2 + band.winRowsY * unit}, direction, band.rows, unit);
    };
    // The second player's pieces run leftwards from the name's right end. The count's number
    // stands to the right of its piece on both sides, so the second piece needs the larger inset
    // to leave room for it.
    g.playerPiecePositions = {place(input.wins[0], g.player1X, 1, 0.1),
                              place(input.wins[1], g.player2X, -1, 0.29)};
}

void placeBandContinueBar(GameGeometry& g, const Band& band, double unit,
                          const LayoutInput& input) {
    const double width = input.screenWidth;
    // The bar starts level with the panel's top and rises out of it. On a portrait screen of 1000
    // by 1800 it goes from 1200 to 970.
    g.continueBarY = ease_quadInOut(g.y2, input.screenHeight - band.raisedHeight * width,
                                    input.continueBarTimer, 1);
    // Zero while the bar is down, and -230 in the example above once it is up.
    g.windowHeightMod = g.continueBarY - g.y2;
    g.continueBarTextX = band.barText.x * unit;
    g.continueBarTextY = g.continueBarY + band.barText.y * unit;
    g.continueBarTextScale = barTextScale(band.barTextScale, unit, input);
    g.againButton =
        Rect::around({band.again.x * width, g.continueBarY + band.again.y * width},
                     band.againWidth * width, band.againWidth * width * againButtonAspect);
}

// The edges come first, then the names, then what is placed by them. `x1` keeps its default of 0,
// as a band spans the whole width.
GameGeometry arrangeBand(const Band& band, const LayoutInput& input) {
    const double width = input.screenWidth;
    const double unit = band.unit * width;
    GameGeometry g;
    g.y1 = input.titleBarBottom;
    g.x2 = g.x2Final = width;
    g.y3 = input.screenHeight;
    g.y2Final = g.y3 - band.panelHeight * width;
    // At `slideIn` 0 the panel lies just below the screen.
    g.y2 = clamped_ease(ease_quadOut, g.y3, g.y2Final, input.slideIn);
    // Taken from `y2Final`, not `y2`, so the board keeps its size while the panel slides in. The
    // extra pixel at top and bottom makes it overlap its neighbours.
    g.boardRectangle = {0, g.y1 - 1, width, g.y2Final + 1};
    g.moreButton = Rect::around({g.x2 - 0.12 * unit, g.y2 + 0.12 * unit}, 0.1 * width, 0.1 * width);
    placeBandNames(g, band, unit, input);
    placeBandTurnBar(g, band, unit, input);
    placeBandWins(g, band, unit, input);
    placeBandContinueBar(g, band, unit, input);
    return g;
}

void placeColumnNames(GameGeometry& g, double unit, const LayoutInput& input) {
    const auto [width1, width2] = input.nameWidths;
    // The names stand one above the other here, so each is fitted by itself.
    g.player1Scale = nameScale(width1, unit);
    g.player2Scale = nameScale(width2, unit);
    g.player1Width = width1 * g.player1Scale;
    g.player2Width = width2 * g.player2Scale;
    g.player1X = g.player2X = g.player2XText = g.x1 + 0.13 * unit;
    g.player1Y = g.y2 + 0.45 * unit;
    g.player2Y = g.y2 + 1.25 * unit;
}

/// The bar leaves to the left, and comes back under the other name.
void placeColumnTurnBar(GameGeometry& g, double unit, const LayoutInput& input) {
    const bool first = input.barSide < 0.5;
    const double length = first ? g.player1Width : g.player2Width;
    // Runs from 0 to 1 and back: a `barSide` of 0.25 and one of 0.75 both give 0.5.
    const double away = 2 * (first ? input.barSide : 1 - input.barSide);
    // At the far point the bar's right end is at the screen's left edge. It is out of sight when
    // `first` flips, which hides the jump to the other name's height and length.
    g.turnBarX = ease_backIn(g.player1X + length / 2, -length / 2, away, 1, 2);
    g.turnBarY = (first ? g.player1Y : g.player2Y) + 0.1 * unit;
    g.turnBarWidth = length / turnBarImageLength * turnBarGrowth(input);
    g.turnBarHeight = turnBarThickness(unit, input.barSide);
}

void placeColumnWins(GameGeometry& g, double unit, const LayoutInput& input) {
    // Both players' rows run to the right, as both names start at the same left end.
    const auto place = [&](double wins, double nameY) {
        const double top = nameY + g.y2;
        if (wins > mostWinPieces) {
            return winCount({g.player1X + 0.3 * unit, top + 0.13 * unit}, unit);
        }
        return winRows(wins, {g.x1 + 0.25 * unit, top + 0.05 * unit}, 1, roomyRows, unit);
    };
    g.playerPiecePositions = {place(input.wins[0], g.player1Y), place(input.wins[1], g.player2Y)};
}

void placeColumnContinueBar(GameGeometry& g, double unit, const LayoutInput& input) {
    const double height = input.screenHeight;
    g.continueBarY = 0;
    // The bar fades in where it stands instead of rising, so `windowHeightMod` keeps its default
    // of 0.
    g.continueBarAlpha = input.continueBarTimer;
    g.continueBarTextX = 0.1 * unit;
    // 0.3 units are 0.12 of the height, which puts the text at 0.88, level with the button's
    // centre.
    g.continueBarTextY = height - 0.3 * unit;
    g.continueBarTextScale = barTextScale(1, unit, input);
    g.againButton = Rect::around({0.36 * height, 0.88 * height}, 0.05 * height / againButtonAspect,
                                 0.05 * height);
}

}  // namespace

Layout layoutFor(double screenWidth, double screenHeight) {
    // A screen of 1080 by 2400 gives 2.2, portrait; 1536 by 2048 gives 1.33, tablet. A square one
    // is landscape, and so is exactly 1.1.
    const double tallness = screenHeight / screenWidth;
    if (tallness > 1.4) return Layout::Portrait;
    return tallness > 1.1 ? Layout::Tablet : Layout::Landscape;
}

GameGeometry arrange(Layout layout, const LayoutInput& input) {
    if (layout == Layout::Portrait) return scr_game_control_set_layout_portrait(input);
    if (layout == Layout::Tablet) return scr_game_control_set_layout_tablet(input);
    return scr_game_control_set_layout_landscape(input);
}

GameGeometry scr_game_control_set_layout_portrait(const LayoutInput& input) {
    return arrangeBand(portrait, input);
}

GameGeometry scr_game_control_set_layout_tablet(const LayoutInput& input) {
    return arrangeBand(tablet, input);
}

GameGeometry scr_game_control_set_layout_landscape(const LayoutInput& input) {
    // Measured by the height, as the column is half as wide as the screen is high: at 1920 by 1080
    // the unit is 432 and the column 540 wide.
    const double unit = 0.4 * input.screenHeight;
    const double moreSize = 0.05 * input.screenWidth;
    GameGeometry g;
    g.y1 = g.y2 = g.y2Final = input.titleBarBottom;
    g.y3 = input.screenHeight;
    g.x2Final = 0.5 * input.screenHeight;
    g.x2 = clamped_ease(ease_quadOut, 0, g.x2Final, input.slideIn);
    // The column keeps its width and slides in from the left, with `x1` going from -540 to 0 in
    // that example. The names are placed from `x1` and move along.
    g.x1 = g.x2 - g.x2Final;
    g.boardRectangle = {g.x2Final, g.y1 - 1, input.screenWidth - 1, g.y3 + 1};
    g.moreButton = Rect::around({g.x2 - 0.12 * unit, g.y2 + 0.15 * unit}, moreSize, moreSize);
    placeColumnNames(g, unit, input);
    placeColumnTurnBar(g, unit, input);
    placeColumnWins(g, unit, input);
    placeColumnContinueBar(g, unit, input);
    return g;
}

}  // namespace kestrow
