#pragma once

// What the targets share. They make thousands of runs in one process, so they keep one machine, and
// cross animations in a few long frames.

#include <string>
#include <string_view>
#include <vector>

#include "app/main_scene.h"
#include "board/game.h"
#include "support/driver.h"

namespace kestrow::fuzz {

/// Throws unless the promise holds.
void require(bool holds, std::string_view promise);

/// The process's machine, with nothing running and nothing left of the run before.
test::Driver& cleanMachine();

/// Runs start-up and the first frames of the scene.
void launch(test::Driver& driver, Scene scene = mainScene);

/// Two frames: one in which whatever moves is caught on its way, and one that lets it arrive.
void settle(test::Driver& driver);

/// Creates a screen, and lets it come in.
template <class Screen, class... Arguments>
Handle<Screen> show(test::Driver& driver, Arguments... arguments) {
    const Handle<Screen> screen = instance_create<Screen>(arguments...);
    settle(driver);
    return screen;
}

/// Taps a button of the top menu, if it has one with that tag.
void tapIfThere(test::Driver& driver, std::string_view tag);

/// Taps a match's row, if the main menu is up and has one.
void tapRow(test::Driver& driver, const std::string& identifier);

/// One step of an input that is a script: a letter, and the bytes up to the next `stepMark`.
struct Step {
    /// 0 beyond the end.
    [[nodiscard]] int byte(std::size_t index) const;

    char letter = 0;
    std::string bytes;
};

/// Only so many that a run stays short.
[[nodiscard]] std::vector<Step> stepsOf(std::string_view script);

}  // namespace kestrow::fuzz
