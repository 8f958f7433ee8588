#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "support/driver.h"
#include "ui/menu.h"
#include "ui/scrolling.h"

namespace kestrow::test {

/// A screen that scrolls its menu and notes the tag of every item that is selected.
struct TestScreen final : Object, Scrollable {
    void update() override {
        scr_scrollable_update(*menu);
        menu->y = -menuOffsetY;
        if (menu_check_back(*menu)) chosen.emplace_back("back key");
    }
    void afterUpdate() override {
        if (menu->selected) chosen.push_back(menu->selected->tag);
        if (menu->updatedSelector) chosen.push_back(menu->updatedSelector->selected().text);
    }

    Handle<oMenuControl> menu = scr_menu_create(0, 0, 1, 1, *this);
    std::vector<std::string> chosen;
};

/// One test screen on a 540 x 960 window.
class ToolkitTest : public testing::Test {
protected:
    explicit ToolkitTest(OperatingSystem system = OperatingSystem::Linux)
        : game(machineWith(system)), screen(start(game)), menu(*screen.menu) {}

    oMenuObjectButton& button(double y, const std::string& tag) {
        return scr_menu_create_button(menu, 0.5, y, "", "", tag, true);
    }
    /// The tags chosen since the last call.
    std::vector<std::string> chosen() { return std::exchange(screen.chosen, {}); }
    static Point centreOf(const oMenuObject& item) { return item.pixelBox().centre(); }

    Driver game;
    TestScreen& screen;
    oMenuControl& menu;

private:
    static TestScreen& start(Driver& driver) {
        driver.startEmpty();
        return instance_create<TestScreen>();
    }
};

class AndroidToolkitTest : public ToolkitTest {
protected:
    AndroidToolkitTest() : ToolkitTest(OperatingSystem::Android) {}
};

}  // namespace kestrow::test
