/*
 * Checks the pure arithmetic that places the game screen's parts: a shape is chosen from width and
 * height, and arrange then turns it and the measured input into rectangles, scales and piece
 * positions. No window or frame is needed.
 */
#include "board/screen/layout.h"

#include <gtest/gtest.h>

namespace kestrow::test {
namespace {

TEST(GameLayout, FollowsTheScreensShape) {
    EXPECT_EQ(layoutFor(1080, 1920), Layout::Portrait);
    EXPECT_EQ(layoutFor(600, 800), Layout::Tablet);
    EXPECT_EQ(layoutFor(800, 600), Layout::Landscape);

    const GameGeometry tall = arrange(
        Layout::Portrait,
        {.screenWidth = 1080, .screenHeight = 1920, .titleBarBottom = 192, .continueBarTimer = 1});
    // The board's rectangle reaches one pixel past its neighbours: 192 - 1 at the top and 1272 + 1
    // at the bottom.
    EXPECT_DOUBLE_EQ(tall.y2, 1920 - 648);
    EXPECT_NEAR(tall.windowHeightMod, -248.4, 1e-9);
    EXPECT_EQ(tall.boardRectangle, (Rect{0, 191, 1080, 1273}));

    const GameGeometry wide =
        arrange(Layout::Landscape,
                {.screenWidth = 800, .screenHeight = 600, .titleBarBottom = 60, .slideIn = 0});
    EXPECT_EQ(wide.boardRectangle, (Rect{300, 59, 799, 601}));
    // With slideIn at 0 this edge is still at 0, although the board's rectangle already starts at
    // 300.
    EXPECT_EQ(wide.x2, 0);
}

TEST(GameLayout, ALongNameShrinksBothNamesInABandButOnlyItselfInAColumn) {
    const LayoutInput input{.screenWidth = 1280, .screenHeight = 1920, .nameWidths = {100, 900}};
    const GameGeometry band = arrange(Layout::Portrait, input);
    // 900 halved is 450, and the short name takes the same 0.5 in the band. In the column it keeps
    // 1.4.
    EXPECT_DOUBLE_EQ(band.player2Width, 450);
    EXPECT_DOUBLE_EQ(band.player1Scale, 0.5);
    const GameGeometry column = arrange(Layout::Landscape, input);
    EXPECT_DOUBLE_EQ(column.player2Width, 450);
    EXPECT_DOUBLE_EQ(column.player1Scale, 1.4);
}

TEST(GameLayout, WinPiecesMirrorAndTheSecondRowClosesUp) {
    const auto places = [](double wins) {
        return arrange(Layout::Portrait,
                       {.screenWidth = 1000, .screenHeight = 2000, .wins = {wins, wins}})
            .playerPiecePositions;
    };
    // The third piece lies 246 from the first, to the right for player 1 and to the left for
    // player 2: 336 and 622.
    EXPECT_DOUBLE_EQ(places(3)[0][2].x, 90 + 240 + 6);
    EXPECT_DOUBLE_EQ(places(3)[1][2].x, 868 - 240 - 6);
    // Index 4 opens the second row. With 6 wins that row holds two pieces and starts 90 further
    // in; with 8 it holds four and starts level with the first.
    EXPECT_DOUBLE_EQ(places(6)[0][4].x, 90 + 90);
    EXPECT_DOUBLE_EQ(places(8)[0][4].x, 90);
    EXPECT_DOUBLE_EQ(places(8)[0][4].y, 1400 + 300 + 90 - 18);
}

}  // namespace
}  // namespace kestrow::test
