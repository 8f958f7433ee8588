// The board's life: binding a match, the window and the view, and saving.

#include "board/view/grid_control.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "board/games_file.h"
#include "board/view/world.h"
#include "engine/engine.h"
#include "foundation/easing.h"
#include "foundation/frame_clock.h"
#include "foundation/log.h"
#include "foundation/numbers.h"
#include "foundation/random.h"
#include "foundation/settings.h"
#include "foundation/theme_fade.h"
#include "platform/host.h"

namespace kestrow {
namespace {

constexpr double beneathEverything = 10000;
constexpr double autosaveSeconds = 10;
/// The touch that opened a match must not place a piece in it.
constexpr double openingDeafness = 0.25;
constexpr CellRect windowWithoutMatch = CellRect::around({0, 0}, 3);

double appearDelay(const CellRect& oldWindow, Cell cell, std::optional<Cell> from) {
    const int outside = std::max({oldWindow.x0 - cell.x, oldWindow.y0 - cell.y,
                                  cell.x - oldWindow.x1, cell.y - oldWindow.y1});
    const double delay = 0.8 + randomBetween(0, 0.4) + 0.2 * outside;
    return from ? delay + value_suppress(0.1 * cellDistance(asPoint(*from), cell), 1) : delay;
}

}  // namespace

oGridControl::oGridControl()
    : window(windowWithoutMatch), view(asRect(window)), gridDefault(window), resetStart(window) {
    depth = beneathEverything;
    fitFieldToView();
    cells.scr_grid_create_grids(1, 1);
    // The lambda looks up the camera when it is called, which lets the sampler be created before
    // the camera.
    inputController =
        own(instance_create<oInput>([this](Point screen) { return camera->toWorld(screen); }));
    camera = own(instance_create<oCamera>(*this));
}

void oGridControl::open(GamePtr game) {
    game_ = std::move(game);
    bind();
    enabled = true;
    ignoreInputTime = openingDeafness;
    sinceShown = 0;
    redrawFrames = 2;
}

void oGridControl::leave() {
    if (resetting) scr_reset_grid(true);
    if (boardUnsaved) saveGames();
    timeSinceSave = 0;
}

// Saves nothing, so unsaved moves need leave() first. The cell values stay as they are until the
// next match is bound.
void oGridControl::close() {
    enabled = false;
    resetting = false;
    game_.reset();
}

void oGridControl::cleanUp() {
    if (boardUnsaved) saveGames();
}

void oGridControl::update() {
    if (!enabled || !game_) return;
    // The cell grids are indexed with the match's cells, so they must have its size before
    // anything below runs.
    if (!boundToGrid()) {
        log("GRIDS DO NOT MATCH!!!!!!");
        bind();
    }
    decayPitches();
    takeSymbols();
    ignoreInputTime -= frameClock.deltaTimeGameS;
    sinceShown += frameClock.deltaTimeGameS;
    if (ignoreInputTime < 0 && hasInput()) handleTouches();
    animate();
    if (host.device.onPhone() && host.input.resumed()) {
        redrawFrames = 3;
        camera->forceCheck = oCamera::forcedChecks;
    }
    autosave();
    // One frame more than the fade lasts, as its last step may come after this update.
    if (instance_find<oColorChanger>() != nullptr) redrawFrames = std::max(redrawFrames, 2);

    // Kept from before the easing, so that the zoom can tell how far the view has moved. The field
    // is fitted last, from the eased view.
    const Rect previousView = view;
    easeView();
    zoomWithWheelAndView(previousView);
    fitFieldToView();
}

void oGridControl::afterUpdate() {
    if (!enabled || redrawFrames <= 0) return;
    --redrawFrames;
    updateDrawing = true;
}

void oGridControl::bind() {
    scr_grid_update_size();
    scr_grid_update_dynamic_size();
    scr_reset_grid(false);
    scr_grid_apply_effects();
    takeSymbols();
    // Needs the field size that scr_grid_update_size took from the whole grid. The next line
    // replaces it with that of the view, so the two can't be swapped.
    camera->centreOn({fieldWidth / 2, fieldHeight / 2});
    fitFieldToView();
}

bool oGridControl::boundToGrid() const {
    // Compares sizes only. A grid with other pieces but the same size goes unnoticed here and
    // needs showReplacedBoard.
    return pieceGrid().bounds() == cells.pieceTypeGrid.bounds();
}

void oGridControl::takeSymbols() {
    if (player1PieceType != game_->player1PieceType ||
        player2PieceType != game_->player2PieceType) {
        // Set before the copies below, which would hide the change.
        updateDrawing = true;
    }
    player1PieceType = game_->player1PieceType;
    player2PieceType = game_->player2PieceType;
}

void oGridControl::scr_grid_update_size() {
    constexpr double margins = 200;
    cells.scr_grid_create_grids(pieceGrid().width(), pieceGrid().height());
    fieldWidth = margins + cellSize * gridWidth();
    fieldHeight = margins + cellSize * gridHeight();
}

void oGridControl::scr_grid_update_dynamic_size() {
    gridDefault = defaultWindow(pieceGrid(), game_->gridSize == unlimitedSize);
    window = windowAroundPieces(pieceGrid(), gridDefault).clipped(cells.pieceTypeGrid.bounds());
    view = asRect(window);
}

void oGridControl::scr_update_dynamic_gridsize(const CellRect& wanted, std::optional<Cell> from) {
    const CellRect grown = window.joined(wanted).clipped(pieceGrid().bounds());
    if (grown == window) return;
    grown.forEach([&](Cell cell) {
        // This test and the delay both read the old window, so the window may only be replaced
        // after the loop.
        if (inside_grid(cell)) return;
        cells.sizeEaseGrid[cell] = settings.tweenEnabled ? appearDelay(window, cell, from) : 0;
        if (settings.tweenEnabled) cells.sizeEaseList.push_back(cell);
    });
    window = grown;
    updateDrawing = true;
}

void oGridControl::scr_reset_grid(bool includingPieces) {
    updateDrawing = true;
    resetting = false;
    lastMoveActive = false;
    stillMark_.reset();
    cells.clear();
    // The shown slots are empty either way. bind stops here, as it has just made the grids and the
    // window.
    if (!includingPieces) return;
    // clear() leaves these values, and a new piece must build up from 0.
    cells.createGrid.fill(0);
    scr_grid_update_dynamic_size();
}

void oGridControl::easeView() {
    const Rect start = asRect(resetStart);
    const Rect target = asRect(resetting ? gridDefault : window);
    for (const auto bound : {&Rect::x0, &Rect::y0, &Rect::x1, &Rect::y1}) {
        // A reset moves by its clock, from where it started to the default window, and so arrives
        // on time. Otherwise the view follows the window, which may grow again on the way.
        view.*bound = resetting
                          ? clamped_ease(ease_cubeInOut, start.*bound, target.*bound,
                                         resettingTimer / resettingTarget)
                          : lerp_time(view.*bound, target.*bound, 0.9, frameClock.deltaTimeGameS);
    }
}

void oGridControl::fitFieldToView() {
    fieldWidth = view.width() * cellSize + 2 * firstCellCentre;
    fieldHeight = view.height() * cellSize + 2 * firstCellCentre;
}

Rect oGridControl::field() const {
    const Point corner{cellSize * view.x0, cellSize * view.y0};
    return {corner.x, corner.y, corner.x + fieldWidth, corner.y + fieldHeight};
}

std::optional<Symbol> oGridControl::piece_type_from_piece(Slot slot) const {
    if (slot == Slot::Cross) return player1PieceType;
    if (slot == Slot::Ring) return player2PieceType;
    return std::nullopt;
}

void oGridControl::autosave() {
    timeSinceSave += frameClock.deltaTimeGameS;
    if (timeSinceSave <= autosaveSeconds) return;
    if (boardUnsaved) saveGames();
    // Restarts after a failed save too, so the next try comes ten seconds later and not in every
    // frame.
    timeSinceSave = 0;
}

void oGridControl::saveGames() {
    // A failed write keeps the mark set, on which autosave, leave() and cleanUp() rely to try
    // again.
    boardUnsaved = !scr_save_games();
}

oGridControl& boardView() {
    auto* board = instance_find<oGridControl>();
    if (board == nullptr) throw std::logic_error("this scene has no board");
    return *board;
}

}  // namespace kestrow
