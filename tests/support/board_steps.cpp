/*
 * Puts the board and the game screen on stage without the rest of the program, and plays on them
 * by touch. Calls that the game screen makes outwards end up in a `LinkRecord`, which also holds
 * the answers it gets back. Steps aim through the board's camera, so a cell's window position
 * holds only until the camera changes.
 */
#include "support/board_steps.h"

#include <memory>

#include "app/control.h"
#include "board/game_store.h"
#include "board/screen/game_control.h"
#include "board/screen/match_flow.h"
#include "board/view/world.h"
#include "ui/input_sampler.h"

namespace kestrow::test {
namespace {

// Writes actions down as short texts in the order they come, and keeps the menu and chat as flags.
// Questions are answered from the record at the moment of asking, so a test can change
// `serverReachable` in the middle of a match.
class RecordingLinks final : public GameScreenLinks {
public:
    explicit RecordingLinks(LinkRecord& record) : record_(record) {}

    [[nodiscard]] bool canSendMatchChanges() const override { return record_.serverReachable; }
    void sendMove(const Game&, Cell cell) override {
        note("move " + std::to_string(cell.x) + "," + std::to_string(cell.y));
    }
    void sendRestart(const Game&) override { note("restart"); }
    void sendRemoval(const Game&) override { note("removal"); }
    [[nodiscard]] bool mainMenuIsUp() const override { return record_.mainMenuUp; }
    void showMainMenu(ExitMode mode, const std::string&) override {
        // From here on `mainMenuIsUp` answers true, until the test itself resets the flag.
        record_.mainMenuUp = true;
        note(mode == ExitMode::IntoRow ? "menu into row" : "menu at once");
    }
    void openSideNavigation() override { note("navigation"); }
    void enableChat(double) override { record_.chatEnabled = true; }
    void disableChat() override { record_.chatEnabled = false; }
    void openChat() override { note("chat"); }

private:
    void note(std::string call) { record_.calls.push_back(std::move(call)); }

    LinkRecord& record_;
};

}  // namespace

void startBoardScene(Driver& driver, LinkRecord& record) {
    driver.start([&record] {
        instance_create<oControl>();
        auto& board = instance_create<oGridControl>();
        instance_create<oGameControl>(board, std::make_unique<RecordingLinks>(record));
    });
}

void openMatch(Driver& driver, const GamePtr& game) {
    // The match must be in the store first, as it is opened by its identifier.
    gameStore.add(game);
    enable_grid(game->identifier);
    waitOutDoubleClick(driver);
}

void waitOutDoubleClick(Driver& driver) {
    // The extra 0.05 seconds, three frames, put the wait clearly past the limit.
    driver.wait(doubleClickSeconds + 0.05);
}

void zoomOut(Driver& driver) {
    // Stops once a turn widens the view by no more than 1, which means the camera has reached its
    // limit. Each turn needs a frame to take effect before the width is read again.
    for (double before = 0; boardView().camera->width > before + 1;) {
        before = boardView().camera->width;
        host.input.turnWheel(-1);
        driver.frame();
    }
}

Point cellPoint(Cell cell) {
    return boardView().camera->toScreen(cellCentre(cell));
}

void tapCell(Driver& driver, Cell cell) {
    if (!boardView().camera->covers(cellPoint(cell))) zoomOut(driver);
    // Worked out anew, because zooming out has moved the cell on screen.
    driver.tap(cellPoint(cell));
}

void tapCells(Driver& driver, std::initializer_list<Cell> cells) {
    for (const Cell cell : cells) tapCell(driver, cell);
}

void playWinningRound(Driver& driver, Cell first) {
    for (int step = 0; step < winningLength; ++step) {
        // The answer goes below the piece just placed. From {2, 3} the order is {2, 3}, {2, 4},
        // {3, 3}, {3, 4} and so on, so the first player's last piece completes the row before the
        // other has as many.
        if (step > 0) tapCell(driver, {first.x + step - 1, first.y + 1});
        tapCell(driver, {first.x + step, first.y});
    }
}

}  // namespace kestrow::test
