/*
 * Turns the rules that must hold during a monkey run into exceptions. `checkFrame` looks at the
 * menus and then at the board, and allows for what may be under way, such as easing cells or a
 * board reset. `checkAtRest` is stricter: it counts what is alive and wants exact numbers, so it
 * fits only the settled main menu. The last two checks compare the stored matches with a copy from
 * before a restart and with the server's world. All of them report through `require`, so the first
 * broken rule ends the check.
 */
#include "monkey/checks.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "board/game_store.h"
#include "board/screen/game_control.h"
#include "foundation/containers.h"
#include "foundation/guid.h"
#include "monkey/tally.h"
#include "opponent/opponent.h"
#include "screens/main_menu/main_menu.h"
#include "support/test_host.h"

namespace kestrow::monkey {
namespace {

/// The main menu, the game screen and the chat panel.
constexpr std::size_t menusAtRest = 3;
/// Popups wait for their tap, so a few can gather.
constexpr std::size_t mostMenus = 40;
constexpr std::size_t mostObjects = 1000;

// False as soon as one number is infinite or NaN.
template <class... Numbers>
bool finite(Numbers... numbers) {
    return (std::isfinite(numbers) && ...);
}

bool finite(const Rect& box) {
    return finite(box.x0, box.y0, box.x1, box.y1);
}

// Covers the six item lists of a menu. `checkAtRest` compares this tally with the engine's own
// objects, so a list left out here would make its items look like leftovers.
template <class Visitor>
void forEachItem(const oMenuControl& menu, Visitor visit) {
    const auto visitAll = [&](const auto&... lists) {
        (std::ranges::for_each(lists, [&](const auto& item) { visit(*item); }), ...);
    };
    visitAll(menu.buttons, menu.labels, menu.sprites, menu.selectors, menu.toggles, menu.textboxes);
}

void checkMenus() {
    require(inputStack.size() <= mostMenus, "the input stack keeps growing");
    require(engine.objects().size() <= mostObjects, "the objects keep growing");
    int mainMenus = 0;
    const oMenuControl* top = input_stack_top();
    for (const Handle<oMenuControl>& menu : inputStack) {
        if (!menu) continue;
        if (dynamic_cast<oMenuMain*>(&*menu->parentController) != nullptr) ++mainMenus;
        require(finite(menu->x, menu->y, menu->width, menu->height, menu->alpha, menu->depth),
                "a menu's place is no number");
        // A smaller depth lies nearer the front. With the top menu at 10, a depth-sorted menu at 5
        // fails and one at 10 passes; menus that aren't depth-sorted are exempt.
        require(top == nullptr || !menu->isDepthSorted || top->depth <= menu->depth,
                "the menu that takes the input lies behind another");
        forEachItem(*menu, [](const oMenuObject& item) {
            require(finite(item.x, item.y, item.width, item.height, item.alpha),
                    "an item's place is no number");
        });
    }
    require(mainMenus <= 1, "there is more than one main menu");
    // Both may be there at once, but one of them must be.
    require(mainMenus == 1 || boardView().enabled, "there is neither a main menu nor a match");
}

void checkCamera(const oGridControl& board) {
    const oCamera& camera = *board.camera;
    require(finite(camera.x, camera.y, camera.width, camera.height, camera.windowX, camera.windowY,
                   camera.scale(), camera.ratio()) &&
                finite(board.view),
            "the camera's place is no number");
    // Zero and negative sizes are finite, so the check above lets them through.
    require(camera.width > 0 && camera.height > 0, "the camera shows nothing");
}

void checkLayout(const GameGeometry& g) {
    require(finite(g.x1, g.x2, g.y1, g.y2, g.y3, g.player1X, g.player1Y, g.player1Scale, g.player2X,
                   g.player2Y, g.player2Scale, g.turnBarX, g.turnBarY, g.turnBarWidth,
                   g.turnBarHeight, g.continueBarY, g.continueBarTextScale) &&
                finite(g.againButton) && finite(g.moreButton) && finite(g.boardRectangle),
            "the game screen's layout holds something that is no number");
}

void checkPieces(const oGridControl& board, const Game& game) {
    const CellStates& cells = board.cells;
    require(cells.pieceTypeGrid == game.grid, "the board shows other pieces than its match has");
    require(board.window.clipped(game.grid.bounds()) == board.window, "the window leaves the grid");
    // Starts with the empty cells of the whole grid, to which the loop adds the pieces inside the
    // window. On an 11 by 11 grid with 4 pieces that is 117 + 4 = 121, the number of cells; a
    // piece outside the window would leave it at 120.
    auto inWindow = std::ranges::count(game.grid, Slot::None);
    board.window.forEach([&](Cell cell) {
        // A cell may be partly eased only while it is listed for easing. Unlisted, it would stay
        // as it is.
        require(cells.sizeEaseGrid[cell] <= 0 || array_contains(cells.sizeEaseList, cell),
                "a cell stays hidden");
        if (game.grid[cell] == Slot::None) return;
        ++inWindow;
        require(cells.createGrid[cell] == 1 || array_contains(cells.createList, cell),
                "a piece stays half built");
    });
    require(inWindow == std::ranges::distance(game.grid), "a piece lies outside the window");
}

void checkBoard(const oGameControl& screen) {
    const oGridControl& board = *screen.board;
    checkCamera(board);
    // With the board off there need not be an open match, so the checks below would have nothing
    // to look at.
    if (!board.enabled) return;
    require(screen.activeGame && gameStore.find(screen.activeGame->identifier) == screen.activeGame,
            "the open match is not in the store");
    checkLayout(screen.geometry);
    // Either a search is running or its chosen position is waiting to be played. With neither, the
    // match would stand still.
    require(!computerToMove(*screen.activeGame) || opponent.search || opponent.aiChosenPosition,
            "the computer is to move, and isn't thinking");
    if (!board.resetting) checkPieces(board, *screen.activeGame);
}

}  // namespace

// Callers build the complaint even when the rule holds, so it must not depend on the failure.
void require(bool holds, std::string_view complaint) {
    if (!holds) throw std::runtime_error(std::string(complaint));
}

void checkFrame() {
    checkMenus();
    checkBoard(gameScreen());
}

void checkAtRest() {
    std::string open;
    for (const auto& menu : inputStack) open += " [" + screenOf(*menu) + "]";
    require(inputStack.size() == menusAtRest, "a screen is left beneath the main menu:" + open);
    require(!boardView().enabled, "the board stays on beneath the main menu");
    const auto& rows = instance_find<oMenuMain>()->list.rows();
    // Rows that are fading out are still listed though their match is gone, so those with a
    // running timer are left out.
    require(
        std::ranges::count(rows, 0, &MatchRow::disappearTimer) == std::ssize(gameStore.activeGames),
        "the main menu's rows are not the stored matches");

    std::ptrdiff_t listed = 0;
    for (const auto& menu : inputStack) forEachItem(*menu, [&](const oMenuObject&) { ++listed; });
    const auto items = std::ranges::count_if(engine.objects(), [](const auto& object) {
        return dynamic_cast<oMenuObject*>(object.get()) != nullptr;
    });
    // Items are counted once through the menus and once through the engine. A higher engine count
    // means an item whose menu no longer lists it.
    require(items == listed, "an item has outlived its menu");

    // The three menus and their owners, the title bar, the clock, the board, the camera, the input
    // sampler and the connection.
    constexpr std::ptrdiff_t lastingObjects = 2 * menusAtRest + 6;
    // Items are taken off first, as their number varies with the rows. What remains must be 2 * 3
    // + 6 = 12.
    require(std::ssize(engine.objects()) - items == lastingObjects, "an object is left over");
    if (host.device.onPhone()) {
        require(test::TestHost::textFields().fieldCount() == 1, "more fields live than the chat's");
    }
}

void checkKept(const std::vector<GamePtr>& before) {
    for (const GamePtr& game : before) {
        // A new match or round reaches the file with its first move at the latest.
        if (game->type == GameType::Online || !game->lastPiece) continue;
        // `before` keeps the old objects alive, so the match loaded under the same identifier can
        // be compared with its former self.
        const GamePtr loaded = gameStore.find(game->identifier);
        require(loaded && loaded->grid == game->grid && loaded->turn == game->turn,
                "a restart has lost a move");
    }
}

void checkAgainst(const server::World& world, const server::Id& user) {
    for (const GamePtr& game : gameStore.all()) {
        require(game->downloaded, "a board is never downloaded");
        require(game->type != GameType::Online || account.signedIn,
                "an online match is listed for no one");
    }
    // Goes from the server's matches to the stored ones, so local and computer matches aren't
    // looked for on the server.
    for (const server::Match* match : world.matchesOf(user)) {
        BufferReader id(match->id);
        const GamePtr game = gameStore.find(buffer_read_guid(id));
        // A removal that could not be sent, or an invitation whose screen was left before the
        // reply.
        if (!game) continue;
        require(game->grid == match->grid, "a board differs from the server's");
        require(std::tie(game->state, game->turn, game->turnCount) ==
                    std::tie(match->state, match->turn, match->turnCount),
                "a match stands elsewhere than on the server");
    }
}

}  // namespace kestrow::monkey
