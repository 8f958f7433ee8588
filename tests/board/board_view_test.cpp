/*
 * Plays matches through a simulated driver and checks what the board shows of them: its window of
 * cells, the grids of animation values it keeps for the cells, and the pixels and draw calls that
 * come out. A test opens a match, taps cells or replaces the grid directly, lets frames pass and
 * then reads the board. The match itself changes at once while the shown cells follow over time,
 * so many checks depend on how long the driver has waited. A grid replaced from outside is
 * announced through showReplacedBoard or enable_grid.
 */
#include "board_fixture.h"
#include "foundation/settings.h"
#include "support/positions.h"

namespace kestrow::test {
namespace {

using BoardView = BoardFixture;

// Both corners are inclusive: 31 to 37 is seven cells, three on either side of cell 34, the middle
// of the 69 by 69 grid of an unlimited match.
constexpr CellRect startingWindow{31, 31, 37, 37};

// Zero is the resting value of an easing cell, so a single cell still moving makes this false.
bool atRest(const GridOf<double>& values) {
    return std::all_of(values.begin(), values.end(), [](double value) { return value == 0; });
}

TEST_F(BoardView, AnUnlimitedBoardShowsTwoCellsAroundEveryPiece) {
    Game& game = open(GameType::Local, unlimitedSize);
    EXPECT_EQ(board().window, startingWindow);
    // Seven cells give 1260, so a cell is 180 wide.
    EXPECT_EQ(board().field().width(), 1260);

    // Two cells beyond x 37 and y 31 give 39 and 29. The other two sides stay where they were, as
    // the window grows but does not close in on the piece.
    tapCell(driver, {37, 31});
    EXPECT_EQ(board().window, (CellRect{31, 29, 39, 37}));
    // Read straight after the tap, while the new corner is still easing in; after the wait below
    // it would be 0.
    EXPECT_GT((cells().sizeEaseGrid[{39, 29}]), 1);
    driver.wait(4);
    EXPECT_TRUE(atRest(cells().sizeEaseGrid));
    EXPECT_TRUE(camera().covers(cellPoint({39, 29})));
    EXPECT_TRUE(camera().covers(cellPoint({31, 37})));

    // 68 + 2 and 0 - 2 would leave the grid, so the window is cut off at 68 and 0. The piece is
    // written past the board, which takes it up through enable_grid.
    game.grid[{68, 0}] = Slot::Ring;
    enable_grid(game.identifier);
    EXPECT_EQ(board().window, (CellRect{31, 0, 68, 37}));
}

TEST_F(BoardView, TheFirstMatchOfARunOpensOnItsMiddleCell) {
    open(GameType::Local, 15);
    EXPECT_NEAR(cellPoint({7, 7}).y, gameScreen().geometry.boardRectangle.centre().y, 20);
}

TEST_F(BoardView, AWinLightsItsLineOutwardWithDings) {
    const Game& game = open(GameType::Local, 11);
    playWinningRound(driver, {3, 5});
    EXPECT_EQ(game.state, GameState::End);
    EXPECT_EQ(game.player1Wins, 1);
    // The line's values start lower the further a cell lies from the last move and climb to 1.
    // Half a second in, {7,5} is already above 0, its neighbour {6,5} is still below, and {3,5} is
    // lower yet.
    driver.wait(0.5);
    EXPECT_GT((cells().victoryGrid[{7, 5}]), 0);
    EXPECT_LT((cells().victoryGrid[{6, 5}]), 0);
    EXPECT_LT((cells().victoryGrid[{3, 5}]), (cells().victoryGrid[{6, 5}]));
    driver.wait(3);
    EXPECT_EQ(std::count(cells().victoryGrid.begin(), cells().victoryGrid.end(), 1), 5);
    EXPECT_GE(driver.speaker.count(Sound::FirstDing), 1);
    EXPECT_GE(driver.speaker.count(Sound::LaterDing), 4);

    // The round has ended, so the tap adds nothing to the five winning and four other pieces.
    tapCell(driver, {5, 3});
    EXPECT_EQ(pieceCount(game.grid), 9);
}

TEST_F(BoardView, AnEndedRoundOpensWithItsLineLitInSilence) {
    const GamePtr game = makeOfflineGame(GameType::Local, 11);
    game->grid = drawnPosition(11, {0, 0}, {"xxxxx", "oooo"});
    // The last piece is one end of the line, and {4,0}, checked below, is the other. It is fully
    // lit without a single frame of waiting.
    game->lastPiece = Cell{0, 0};
    game->state = GameState::End;
    open(game);
    EXPECT_EQ((cells().victoryGrid[{4, 0}]), 1);
    EXPECT_TRUE(driver.speaker.played.empty());
    EXPECT_THAT(Driver::drawnTexts(), testing::Contains("Play again?"));
}

TEST_F(BoardView, TheResetClearsTheBoardAndAMoveCutsItShort) {
    const Game& game = open(GameType::Local, unlimitedSize);
    playWinningRound(driver, {33, 31});
    driver.wait(4);
    driver.tapTag("again");
    // The match is emptied at once, while the board still shows all nine pieces and takes them
    // away over the following frames.
    EXPECT_EQ(pieceCount(game.grid), 0);
    EXPECT_EQ(pieceCount(cells().pieceTypeGrid), 9);
    ASSERT_TRUE(driver.waitUntil([] { return pieceCount(cells().pieceTypeGrid) < 9; }));
    ASSERT_TRUE(driver.waitUntil([] { return !board().resetting; }));
    EXPECT_EQ(cells().pieceTypeGrid, game.grid);
    EXPECT_EQ(board().window, startingWindow);

    playWinningRound(driver, {33, 31});
    // The same moves now score for player 2, because the other side opens the second round.
    EXPECT_EQ(game.player2Wins, 1);
    driver.wait(4);
    driver.tapTag("again");
    // A press too soon after "again" counts as its double click and plays nothing, so that time
    // has to pass first, yet the reset must still be running.
    waitOutDoubleClick(driver);
    ASSERT_TRUE(board().resetting);
    tapCell(driver, {34, 34});
    EXPECT_FALSE(board().resetting);
    EXPECT_EQ(pieceCount(game.grid), 1);
    EXPECT_EQ(cells().pieceTypeGrid, game.grid);
    EXPECT_EQ(board().window, startingWindow);
}

TEST_F(BoardView, WithoutAnimationsOnlyTheLastMoveIsMarked) {
    settings.tweenEnabled = false;
    open(GameType::Local, unlimitedSize);
    tapCells(driver, {{34, 34}, {37, 37}});
    // Without tweening the piece is complete and the mark has moved on with no frame in between.
    EXPECT_EQ((cells().createGrid[{37, 37}]), 1);
    EXPECT_EQ((cells().lastPieceGrid[{37, 37}]), 1);
    EXPECT_EQ((cells().lastPieceGrid[{34, 34}]), 0);
    EXPECT_TRUE(atRest(cells().sizeEaseGrid));

    settings.tweenEnabled = true;
    tapCell(driver, {35, 35});
    EXPECT_EQ((cells().lastPieceGrid[{37, 37}]), 0);
}

TEST_F(BoardView, ARefusedWinningMoveLeavesNoTrace) {
    const GamePtr match = makeOfflineGame(GameType::Online, 11);
    match->grid = drawnPosition(11, {3, 5}, {"xxxx", "oooo"});
    match->lastPiece = Cell{6, 6};
    // A copy, because the match itself is changed by the tap.
    const Game before = *match;
    Game& game = open(match);
    tapCell(driver, {7, 5});
    ASSERT_EQ(game.player1Wins, 1);

    // Taking the move back restores only the match; the board still shows the piece and the lit
    // line until it is told.
    takeBackSentMove(game);
    board().showReplacedBoard();
    driver.wait(4);
    EXPECT_EQ(cells().pieceTypeGrid, before.grid);
    EXPECT_TRUE(atRest(cells().victoryGrid));
    EXPECT_EQ(game.lastPiece, before.lastPiece);
    EXPECT_EQ(game.player1Wins + game.turnCount, 0);
    EXPECT_TRUE(userMayMove(game));
}

TEST_F(BoardView, ADownloadIsShownExactlyEvenInAResetOrAtAnotherSize) {
    Game& game = open(GameType::Online, unlimitedSize);
    tapCell(driver, {34, 34});
    // The download arrives in the middle of the reset, which must not go on to clear the new
    // pieces.
    board().startReset();
    game.grid = drawnPosition(69, {40, 34}, {"xo"});
    board().showReplacedBoard();
    driver.wait(5);
    EXPECT_EQ(cells().pieceTypeGrid, game.grid);
    EXPECT_EQ((cells().createGrid[{41, 34}]), 1);
    // The pieces lie at x 40 and 41, so the window reaches 41 + 2.
    EXPECT_EQ(board().window.x1, 43);

    game.grid = drawnPosition(3, {0, 0}, {"o"});
    board().showReplacedBoard();
    // Column 3 is off a board whose columns are 0 to 2, so the move is refused and nothing
    // changes.
    EXPECT_FALSE(board().showOpponentMove({3, 0}, Slot::Ring, true));
    EXPECT_EQ(cells().pieceTypeGrid, game.grid);
    EXPECT_EQ(board().window, game.grid.bounds());
    board().startReset();
    EXPECT_TRUE(driver.waitUntil([] { return !board().resetting; }));

    game.grid = Grid(20, 20);  // The board is not told.
    driver.frames(2);
    // The middle of 20 cells is taken as cell 9, and three on either side give 6 to 12. The
    // mismatch is logged once although two frames pass.
    EXPECT_EQ(board().window, (CellRect{6, 6, 12, 12}));
    EXPECT_EQ(driver.desktop.logged("GRIDS DO NOT MATCH"), 1);
}

class BoardDrawing : public BoardFixture {
protected:
    BoardDrawing() { driver.window.rasterising = true; }

    /// The number of colour channels in which the board's surface is not what a full redraw gives.
    static int staleChannels() {
        // The surface as the partial redraws left it has to be read before the full redraw
        // overwrites it. A second call would therefore compare one full redraw with another.
        const Bitmap kept = canvas.readSurface(board().surf).value();
        board().updateDrawing = true;
        board().worldDraw();
        const Bitmap fresh = canvas.readSurface(board().surf).value();
        int count = 0;
        for (std::size_t index = 0; index < kept.pixels.size(); ++index) {
            // Differences of up to 2 in a channel are tolerated as rounding in blending.
            if (std::abs(kept.pixels[index] - fresh.pixels[index]) > 2) ++count;
        }
        return count;
    }

    /// Frames of several times the usual length, as rasterising is slow.
    void run(double seconds) {
        for (double time = 0; time < seconds; time += 0.04) driver.frame(0.04);
    }
};

TEST_F(BoardDrawing, RedrawingSingleCellsLeavesNothingBehind) {
    for (const Symbol symbol : {Symbol::Cross, Symbol::Ring, Symbol::Cat}) {
        const GamePtr game = makeOfflineGame(GameType::Local, 11);
        game->player1PieceType = symbol;
        // The free centre {5,5} has a piece on all eight sides, so drawing there too widely or too
        // narrowly would show on a neighbour.
        game->grid = drawnPosition(11, {4, 4}, {"oxo", "x x", "oxo"});
        open(game);
        // Four frames of a whole second let the opening animations finish at the cost of only four
        // rasterised frames.
        for (int second = 0; second < 4; ++second) driver.frame(1);
        tapCell(driver, {5, 5});
        run(1.2);
        EXPECT_EQ(staleChannels(), 0) << int(symbol);
    }
}

TEST_F(BoardDrawing, NewCellsAppearAlsoWhileAPopupHoldsTheCamera) {
    open(GameType::Online, unlimitedSize);
    for (int second = 0; second < 4; ++second) driver.frame(1);
    scr_menu_create_popup("Hello");
    // The piece at y 37 stretches the window to y 39, so the new rows have to be drawn while the
    // popup is open.
    board().showOpponentMove({34, 37}, Slot::Ring, false);
    run(0.24);
    EXPECT_EQ(staleChannels(), 0);
}

TEST_F(BoardView, ALostSurfaceIsMadeAgainAndAFullBoardTakesFewDrawCalls) {
    const GamePtr game = makeOfflineGame(GameType::Local, 15);
    open(game);
    zoomOut(driver);
    const int emptyCalls = canvas.drawCalls();
    game->grid = quietPosition(15, {7, 7}, 120, 2, 1);
    board().showReplacedBoard();
    Surface::loseAll();
    driver.frames(5);
    // One surface is made on opening and one after the loss.
    EXPECT_EQ(driver.desktop.logged("New surface"), 2);
    // Pieces are kept on the surface, so a crowded board costs no more calls than an empty one.
    EXPECT_EQ(canvas.drawCalls(), emptyCalls);
}

}  // namespace
}  // namespace kestrow::test
