#pragma once

// Where the parts of the game screen go, in screen-layer pixels.

#include <array>

#include "platform/geometry.h"

namespace kestrow {

/// The players panel is a band along the bottom, or in landscape a column on the left.
enum class Layout { Portrait, Tablet, Landscape };

[[nodiscard]] Layout layoutFor(double screenWidth, double screenHeight);

/// More wins than this are shown as one piece and a number.
inline constexpr int mostWinPieces = 8;

struct PiecePlace {
    double x = 0;
    double y = 0;
    double scale = 0;
};

/// A place for each win; or, for more than `mostWinPieces`, for the one piece and then the number.
using WinPlaces = std::array<PiecePlace, mostWinPieces>;

struct GameGeometry {
    double y1 = 0;  ///< The title bar's bottom.

    // The players panel: left, right, top and bottom. The first three move during the entrance.
    double x1 = 0;
    double x2 = 0;
    double y2 = 0;
    double y3 = 0;
    double x1Final = 0;
    double x2Final = 0;
    double y2Final = 0;

    // The names, by their left end and their middle.
    double player1X = 0;
    double player2X = 0;  ///< The right end, except in landscape.
    double player2XText = 0;
    double player1Y = 0;
    double player2Y = 0;
    double player1Scale = 0;
    double player2Scale = 0;
    double player1Width = 0.001;
    double player2Width = 0.001;

    // The turn bar's centre, and the scales of its image along and across the names.
    double turnBarX = 0;
    double turnBarY = 0;
    double turnBarWidth = 0;
    double turnBarHeight = 0;

    std::array<WinPlaces, 2> playerPiecePositions{};

    double continueBarY = 1000;  ///< Its top.
    double continueBarAlpha = 1;
    double continueBarTextX = 0;
    double continueBarTextY = 0;
    double continueBarTextScale = 0;

    Rect againButton;
    Rect moreButton;
    Rect boardRectangle;
    double windowHeightMod = 0;  ///< Minus the height of the board that the continue bar covers.
};

/// What a layout depends on.
struct LayoutInput {
    double screenWidth = 1;
    double screenHeight = 1;
    double titleBarBottom = 0;
    double slideIn = 1;        ///< How far the panel has come in, from 0 to 1.
    double turnBarGrowth = 1;  ///< The same for the turn bar.
    double continueBarTimer = 0;
    bool continueBarMe = true;
    double barSide = 0;
    std::array<double, 2> wins{};
    std::array<double, 2> nameWidths{};  ///< At scale 1.
};

[[nodiscard]] GameGeometry arrange(Layout layout, const LayoutInput& input);

[[nodiscard]] GameGeometry scr_game_control_set_layout_portrait(const LayoutInput& input);
[[nodiscard]] GameGeometry scr_game_control_set_layout_tablet(const LayoutInput& input);
[[nodiscard]] GameGeometry scr_game_control_set_layout_landscape(const LayoutInput& input);

}  // namespace kestrow
