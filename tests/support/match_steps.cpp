/*
 * Walks the program between the main menu and a match by tapping tagged buttons, with a fixed wait
 * after each tap instead of a check that the next screen has come. Each step therefore relies on
 * the one before it having left the right screen open. Steps that read a screen's selectors or
 * rows find it through `shown`, which throws when it isn't there.
 */
#include "support/match_steps.h"

#include <array>
#include <stdexcept>

#include "board/screen/game_control.h"
#include "foundation/containers.h"
#include "screens/main_menu/main_menu.h"
#include "screens/new_game_screen.h"
#include "support/screen_steps.h"

namespace kestrow::test {
namespace {

/// The longest way between the main menu and the game screen.
constexpr double entranceSeconds = 1.2;

template <class Screen>
Screen& shown() {
    auto* screen = instance_find<Screen>();
    if (screen == nullptr) throw std::runtime_error("the screen for this step is not open");
    return *screen;
}

// Turns by the difference, so going from item 2 to item 0 turns by -2. Nothing is turned or waited
// for when the item is already selected.
void select(Driver& driver, const oMenuObjectSelector& selector, int index) {
    if (selector.selectedNum() == index) return;
    driver.turn(selector, index - selector.selectedNum());
    driver.wait(transitionSeconds);
}

}  // namespace

void startAtMainMenu(Driver& driver) {
    driver.start();
    dismissSignInOffer(driver);
}

GamePtr createMatch(Driver& driver, GameType type, int gridSize, Difficulty difficulty) {
    // A size's position here is the index given to the selector, so 15 selects item 1; the order
    // must match the selector's.
    constexpr std::array sizes{11, 15, unlimitedSize};
    choose(driver, "newGame");
    driver.wait(transitionSeconds);
    const auto& screen = shown<oMenuNewGame>();
    choose(driver, type == GameType::Computer ? "ai" : "local");
    if (type == GameType::Computer) {
        select(driver, *screen.difficultySelection, static_cast<int>(difficulty));
    }
    select(driver, *screen.sizeSelection, array_find_index(sizes, gridSize).value());
    driver.tapTag("play");
    driver.wait(entranceSeconds);
    return gameScreen().activeGame;
}

void openRow(Driver& driver, const std::string& identifier) {
    const MatchRow* row = shown<oMenuMain>().list.find(identifier);
    if (row == nullptr) throw std::runtime_error("the main menu has no row for " + identifier);
    driver.tap(*row->button);
    driver.wait(entranceSeconds);
}

void leaveMatch(Driver& driver) {
    driver.tapTag("back");
    driver.wait(entranceSeconds);
}

}  // namespace kestrow::test
