/*
 * Runs the game on one simulated machine that lasts for the whole process. A target takes it from
 * cleanMachine, writes its saved files, calls launch, and then taps or steps through a script.
 * Taps that find no menu, button or row do nothing, while a broken promise leaves as an exception.
 */
#include "fuzz/harness.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "app/init.h"
#include "foundation/random.h"
#include "foundation/strings.h"
#include "fuzz/targets.h"
#include "screens/main_menu/main_menu.h"
#include "ui/input_stack.h"

namespace kestrow::fuzz {

void require(bool holds, std::string_view promise) {
    if (!holds) throw std::logic_error("broken promise: " + std::string(promise));
}

test::Driver& cleanMachine() {
    static test::Driver driver;
    // The engine stops first, so that the last run's game is no longer active when its files and
    // devices are reset.
    engine.stop();
    for (const auto& file : std::filesystem::directory_iterator(driver.saveArea.path())) {
        std::filesystem::remove(file);
    }
    host.input = {};
    driver.clock.now = 0;
    // The computer then weighs one move in a frame, instead of all.
    driver.clock.perReading = 11'000;
    driver.desktop = {};
    driver.speaker = {};
    driver.credentials = {};
    return driver;
}

void launch(test::Driver& driver, Scene scene) {
    engine.start(firstScene(std::move(scene)));
    // The fixed seed, set before the first frame, lets the same input draw the same random numbers
    // again.
    seedRandom(1);
    while (instance_find<oInit>() != nullptr) driver.frame();
    settle(driver);
}

void settle(test::Driver& driver) {
    driver.frame(0.2);
    driver.frame(1);
}

void tapIfThere(test::Driver& driver, std::string_view tag) {
    pruneInputStackTop();
    const oMenuControl* menu = input_stack_top();
    if (menu == nullptr) return;
    // Slots in the button list can be null, hence the check before the tag is read.
    const auto button = std::ranges::find_if(
        menu->buttons, [&](const auto& each) { return each && each->tag == tag; });
    if (button != menu->buttons.end()) driver.tap(**button);
}

void tapRow(test::Driver& driver, const std::string& identifier) {
    auto* mainMenu = instance_find<oMenuMain>();
    const MatchRow* row = mainMenu != nullptr ? mainMenu->list.find(identifier) : nullptr;
    if (row != nullptr) driver.tap(*row->button);
}

int Step::byte(std::size_t index) const {
    // The cast keeps bytes from 0x80 up positive where char is signed; callers use the result as a
    // number and, by modulo, as an index.
    return index < bytes.size() ? static_cast<unsigned char>(bytes[index]) : 0;
}

std::vector<Step> stepsOf(std::string_view script) {
    constexpr std::size_t mostSteps = 32;
    std::vector<Step> steps;
    for (const std::string& text : string_split(script, stepMark)) {
        // Empty texts are skipped before text[0] is read, and don't count towards the 32. "w2"
        // becomes letter 'w' with bytes "2", whose byte(0) is 50.
        if (!text.empty() && steps.size() < mostSteps) steps.push_back({text[0], text.substr(1)});
    }
    return steps;
}

}  // namespace kestrow::fuzz
