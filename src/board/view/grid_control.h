#pragma once

#include <array>
#include <functional>
#include <optional>

#include "board/game.h"
#include "board/rules.h"
#include "board/view/camera.h"
#include "board/view/cell_painter.h"
#include "board/view/cell_states.h"
#include "engine/object.h"
#include "platform/surface.h"
#include "ui/input_sampler.h"

namespace kestrow {

class oMenuControl;

/// The board: shows one match, animates its cells, and turns touches into moves, pans and zooms.
/// It creates the input sampler and the camera, and lives as long as the main scene.
class oGridControl final : public Object {
public:
    oGridControl();

    void update() override;
    void afterUpdate() override;
    void worldDraw() override;
    void overlayDraw() override;

    /// Shows a match as it stands and enables the board. Screens use `enable_grid`. No touch moves
    /// the board for a moment, and none plays on it for a double click's time.
    void open(GamePtr game);
    /// The player is leaving: ends a running reset, and writes unsaved moves.
    void leave();
    /// Writes the games file. If that fails, the board counts as unsaved and tries again later.
    void saveGames();
    /// Disables the board and lets go of its match.
    void close();

    /// Plays the cell for the player whose turn it is, and shows, saves or sends the move. Does
    /// nothing unless the round is in play and the cell is free.
    void scr_execute_place_player(Cell cell);
    /// Has the computer choose its move.
    void startComputerMove() const;

    // These show what has happened to the match from outside. They work on the match opened last,
    // also while the board is disabled.

    /// The grid was replaced, emptied or resized, or a move was taken back: shows exactly what the
    /// match holds now. New pieces build up.
    void showReplacedBoard();
    /// Writes the other player's move into the match and shows it, with the win animation if it
    /// `endsRound`. True when it makes five in a row. A cell off the grid does nothing.
    bool showOpponentMove(Cell cell, Slot slot, bool endsRound);
    /// Starts the wave that clears the shown pieces for the next round. Like opening a match, it
    /// makes the board deaf to presses for a double click's time.
    void startReset();

    [[nodiscard]] int gridWidth() const { return cells.pieceTypeGrid.width(); }
    [[nodiscard]] int gridHeight() const { return cells.pieceTypeGrid.height(); }
    /// Whether the cell is shown and can be played.
    [[nodiscard]] bool inside_grid(Cell cell) const { return window.contains(cell); }
    /// The part of the world within which the camera stays.
    [[nodiscard]] Rect field() const;
    [[nodiscard]] std::optional<Symbol> piece_type_from_piece(Slot slot) const;

    bool enabled = false;        ///< A match is open.
    bool updateDrawing = false;  ///< Redraw everything in this frame.
    int redrawFrames = 0;        ///< Further frames in which to do so.
    bool boardUnsaved = false;   ///< The games file lacks a move.
    bool resetting = false;      ///< The play-again reset runs.

    CellRect window;  ///< The cells that are shown. It only widens during a round.
    Rect view;        ///< The window eased over time, in cells.
    CellStates cells;
    Surface surf;

    Handle<oInput> inputController;
    Handle<oCamera> camera;

    // Set by the game screen.
    Handle<oMenuControl> screenMenu;  ///< Touches are taken only while this is the top menu.
    /// Asked before an online move is made. False refuses the move, and has told the user why.
    std::function<bool()> mayChangeOnline;
    std::function<void(const Game&, Cell)> sendMove;

private:
    void cleanUp() override;
    [[nodiscard]] Grid& pieceGrid() const { return game_->grid; }

    // grid_control.cpp
    void bind();
    [[nodiscard]] bool boundToGrid() const;
    void takeSymbols();
    void scr_grid_update_size();
    void scr_grid_update_dynamic_size();
    void scr_update_dynamic_gridsize(const CellRect& wanted, std::optional<Cell> from = {});
    void scr_reset_grid(bool includingPieces);
    void easeView();
    void fitFieldToView();
    void autosave();

    // grid_moves.cpp
    void afterOfflineMove();
    LineMask scr_place_piece(Cell cell, Slot slot);
    void showPiece(Cell cell, Slot slot);
    void moveFlashTo(Cell cell);
    void unmark(Cell cell);
    void flash(Cell cell);
    void scr_grid_apply_effects();
    void showEndedRound(bool withLine);
    void scr_victory_animation_start(Cell cell, LineMask directions);
    void scr_victory_apply_effects(Cell cell, LineMask directions);
    void scr_reset_animation_start(Point from);

    // grid_animation.cpp
    void decayPitches();
    void animate();
    void animatePresses(double seconds);
    void animateEdges(double seconds);
    void animateBuildUps(double seconds);
    void animateFlashes(double seconds);
    void animateWinningLine(double seconds);
    void playDing();
    void animateResetWave(double seconds);
    [[nodiscard]] bool wearDown(Cell cell, double seconds);
    void scr_reset_place_recursive(Cell cell);
    void advanceClocks(double seconds);

    // grid_input.cpp
    [[nodiscard]] bool hasInput() const;
    void handleTouches();
    [[nodiscard]] std::optional<Cell> aimedCell(const Touch& touch) const;
    [[nodiscard]] bool pressedWellAfterShowing(const Touch& touch) const;
    void pressOrTap(const Touch& touch);
    void startPinch(int finger);
    void startPan(Touch& touch);
    void pan(const Touch& touch);
    void pinch(int finger);
    void zoomBetween(int finger, int partner);
    void glide();
    void zoomWithWheelAndView(const Rect& previousView);
    [[nodiscard]] Point fromCamera(const Touch& touch) const;

    // grid_drawing.cpp
    [[nodiscard]] CellPainter painter() const;
    void drawAllCells() const;
    void drawChangedCells();

    GamePtr game_;
    CellRect gridDefault;  ///< The window to which a reset returns.
    double fieldWidth = 0;
    double fieldHeight = 0;
    Symbol player1PieceType = Symbol::Cross;
    Symbol player2PieceType = Symbol::Ring;
    double timeSinceSave = 0;

    double resettingTimer = 0;  ///< Seconds into the view's return to the default window.
    double resettingTarget = 0;
    CellRect resetStart;

    // The ripple that dims the board around a round's last move.
    bool lastMoveActive = false;
    double lastMoveTime = 0;
    Cell lastMove;

    /// The last move's mark while animations are off, which no list moves on.
    std::optional<Cell> stillMark_;

    // Sounds in quick succession rise in pitch.
    double placePitch = 0;
    double dingPitch = 0;

    double ignoreInputTime = 0;
    /// Game seconds since the board was shown: the match opened, or its pieces cleared for a new
    /// round. The press that did either, and a second press of the same click, must play nothing.
    double sinceShown = 0;
    Point lastPan;   ///< The panning finger, from the camera's corner.
    Point panSpeed;  ///< World units a frame.
    std::array<double, 5> panDiffsX{};
    std::array<double, 5> panDiffsY{};
    double pinchStartDistance = 0;
    double pinchStartScale = 0;
};

/// The main scene's board. Throws when there is none.
[[nodiscard]] oGridControl& boardView();

}  // namespace kestrow
