/*
 * Plays taps, drags, pinches and wheel turns on a real board, and reads the grid and the camera to
 * see what they did. `cellPoint` gives a cell's place under the camera as it stands, so comparing
 * it before and after a gesture measures how far the board moved, and a test must ask again once
 * it has.
 */
#include <cmath>

#include "board/symbols.h"
#include "board/view/world.h"
#include "board_fixture.h"

namespace kestrow::test {
namespace {

using BoardInput = BoardFixture;

Point shifted(Point point, double across, double down = 0) {
    return {point.x + across, point.y + down};
}

TEST(World, CellsHaveARimThatTakesNoTaps) {
    EXPECT_EQ(coord_to_grid_x(229), 0);
    EXPECT_EQ(coord_to_grid_x(231), 1);
    EXPECT_EQ(coord_to_grid_x(60), -1);
    // The cell's centre is at 150 and taps count up to 63 from it: 87 is 63 away, while 86 and 214
    // are 64 away.
    EXPECT_TRUE(coord_inside_squares({87, 150}));
    EXPECT_FALSE(coord_inside_squares({86, 150}));
    EXPECT_FALSE(coord_inside_squares({150, 214}));
}

TEST_F(BoardInput, OnlyAShortTapWellInsideAFreeCellPlacesAPiece) {
    const Game& game = open(GameType::Local, 15);
    const Point centre = cellPoint({7, 7});
    const double cell = cellSize * camera().scale();

    // Still within the cell, but in its rim, as the part that takes taps ends at about 0.4 of a
    // cell from the centre.
    driver.tap(shifted(centre, 0.45 * cell));
    driver.press(centre);
    driver.wait(2.1);
    // Held this long, the press no longer counts as a tap, and the preview, 0.7 after half a
    // second below, is gone again.
    EXPECT_EQ((cells().pieceEaseGrid[{7, 7}]), 0);
    driver.release();
    driver.press(centre);
    driver.moveTo(shifted(centre, cell));
    driver.release();
    EXPECT_EQ(pieceCount(game.grid), 0);

    // Lets the board come to rest after the drag. The cell's place is then looked up anew.
    driver.wait(2);
    driver.press(cellPoint({7, 7}));
    driver.wait(0.5);
    EXPECT_EQ((cells().pieceEaseGrid[{7, 7}]), 0.7);
    driver.release();
    tapCell(driver, {7, 7});
    EXPECT_EQ((game.grid[{7, 7}]), Slot::Cross);
    EXPECT_EQ(game.turnCount, 1);
    EXPECT_EQ(driver.speaker.count(Sound::Place), 1);
}

TEST_F(BoardInput, CellsOutsideTheWindowOrUnderThePanelTakeNoTaps) {
    const Game& unlimited = open(GameType::Local, unlimitedSize);
    driver.resize({1200, 500});
    zoomOut(driver);
    // The camera reaches this cell, so it is the window's edge that must refuse the tap.
    ASSERT_TRUE(camera().covers(cellPoint({30, 34})));
    driver.tap(cellPoint({30, 34}));
    EXPECT_EQ(pieceCount(unlimited.grid), 0);

    driver.resize({540, 960});
    const Game& sized = open(GameType::Local, 15);
    ASSERT_GT(cellPoint({7, 14}).y, gameScreen().geometry.y2);
    driver.tap(cellPoint({7, 14}));
    EXPECT_EQ(pieceCount(sized.grid), 0);
}

TEST_F(BoardInput, TapsWaitForTheOpeningForPopupsAndForTheDownload) {
    Game& game = open(GameType::Online, 11);
    enable_grid(game.identifier);
    driver.frame();
    tapCell(driver, {5, 5});
    waitOutDoubleClick(driver);  // So that only the download holds the next tap back.

    game.downloaded = false;
    tapCell(driver, {5, 5});
    game.downloaded = true;

    scr_menu_create_popup("Hello");
    driver.wait(0.5);
    tapCell(driver, {5, 2});
    // One check serves the three taps so far, as a piece from any of them would still be here.
    EXPECT_EQ(pieceCount(game.grid), 0);
    driver.tapTag("ok");
    driver.wait(0.5);

    tapCells(driver, {{5, 5}, {6, 6}});  // The second is out of turn.
    EXPECT_THAT(links.calls, testing::ElementsAre("move 5,5"));
    EXPECT_FALSE(board().boardUnsaved);
}

/// Just after the match opens the board takes no touch at all, so a drag doesn't move it. Later,
/// only a tap waits for the end of a double click.
TEST_F(BoardInput, ADragAsTheMatchOpensLeavesTheBoardStill) {
    const GamePtr match = makeOfflineGame(GameType::Local, 15);
    gameStore.add(match);
    // Opened by hand and given a single frame, so that the drag falls within the opening.
    enable_grid(match->identifier);
    driver.frame();
    const Point start = cellPoint({7, 7});
    driver.drag(start, shifted(start, -40));
    EXPECT_EQ(cellPoint({7, 7}).x, start.x);
}

TEST_F(BoardInput, ADragKeepsTheBoardUnderTheFingerAndFlingsOn) {
    const Game& game = open(GameType::Local, 15);
    const Point start = cellPoint({7, 7});
    driver.press(start);
    for (int step = 1; step <= 10; ++step) driver.moveTo(shifted(start, -4 * step));
    EXPECT_NEAR(cellPoint({7, 7}).x, start.x - 40, 1e-6);
    driver.release();
    driver.wait(3);
    const double rest = cellPoint({7, 7}).x;
    // The finger covered 40 pixels, so the fling must add more than another 40.
    EXPECT_LT(rest, start.x - 80);
    driver.wait(0.5);
    // Exact equality shows that the board has stopped and doesn't creep on.
    EXPECT_EQ(cellPoint({7, 7}).x, rest);
    EXPECT_EQ(pieceCount(game.grid), 0);
}

TEST_F(BoardInput, APinchZoomsAroundItsMiddleAndHandsOverToAPan) {
    const Game& game = open(GameType::Local, 15);
    const Point middle = cellPoint({6, 6});
    const double width = camera().width;
    driver.press(shifted(middle, -40), 0);
    driver.press(shifted(middle, 40), 1);
    // Moved without a frame of its own, so that both fingers' movements count together and the
    // middle stays put. Their distance grows from 80 to 160, which halves the camera's width.
    host.input.touchMove(0, shifted(middle, -80));
    driver.moveTo(shifted(middle, 80), 1);
    EXPECT_NEAR(camera().width, width / 2, 1e-6);
    EXPECT_NEAR(cellPoint({6, 6}).x, middle.x, 1e-6);

    // A distance of zero gives no usable ratio, so the zoom must stay as it was.
    driver.moveTo(shifted(middle, -80), 1);  // Both fingers on one spot.
    EXPECT_NEAR(camera().width, width / 2, 1e-6);
    driver.moveTo(shifted(middle, 80), 1);
    driver.release(0);
    // One finger is left, and its 20 pixels from 80 to 100 must pan the board by 20.
    driver.moveTo(shifted(middle, 100), 1);
    EXPECT_NEAR(cellPoint({6, 6}).x, middle.x + 20, 1e-6);
    driver.release(1);
    EXPECT_EQ(pieceCount(game.grid), 0);
}

TEST_F(BoardInput, TheWheelZoomsAtTheMouseWithinItsLimits) {
    open(GameType::Local, 15);
    const Point mouse = cellPoint({6, 8});
    const double width = camera().width;
    driver.moveTo(mouse);
    host.input.turnWheel(1);
    driver.frame();
    EXPECT_NEAR(camera().width, 0.8 * width, 1e-6);
    EXPECT_NEAR(cellPoint({6, 8}).y, mouse.y, 1e-6);

    // Far more than needed: twenty steps of 0.8 would leave about a hundredth of the width, so the
    // limit must stop them.
    for (int notch = 0; notch < 20; ++notch) {
        host.input.turnWheel(1);
        driver.frame();
    }
    EXPECT_EQ(camera().width, 270);
    EXPECT_EQ(detailLevel.mipMap, 0);

    zoomOut(driver);
    // Fifteen cells have 14 steps of 160 between the first and the last, which with 300 more makes
    // 2540.
    EXPECT_EQ(camera().width, 14 * 160 + 300);
    EXPECT_EQ(detailLevel.mipMap, 2);
}

TEST_F(BoardInput, ATinyOrMinimisedWindowLeavesTheCameraSound) {
    const Game& game = open(GameType::Local, 11);
    // The last size is an ordinary one, so that the board can be tapped again afterwards.
    for (const Size size : {Size{0, 0}, Size{1, 1}, Size{1, 900}, Size{900, 1}, Size{540, 960}}) {
        driver.resize(size);
        host.input.turnWheel(1);
        driver.frames(3);
        // A NaN or an infinity in any term spoils the sum, so one check covers the four.
        EXPECT_TRUE(std::isfinite(camera().x + camera().y + camera().height + camera().scale()));
    }
    tapCell(driver, {5, 5});
    EXPECT_EQ(game.turnCount, 1);
    EXPECT_EQ(board().surf.size(), camera().surfaceSize());
}

}  // namespace
}  // namespace kestrow::test
