/*
 * Drags the menu and reads its offset, which is measured in screen heights, so 1 means 960 pixels.
 * With content two screens high the offset ends at 1. A drag belongs either to an item or to the
 * scrolling.
 */
#include "ui/toolkit_fixture.h"

namespace kestrow::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Scrolling = ToolkitTest;
using AndroidScrolling = AndroidToolkitTest;

TEST_F(Scrolling, FollowsTheFingerFlingsOnAndStopsAtTheEnd) {
    game.drag({20, 800}, {20, 300});
    EXPECT_EQ(screen.menuOffsetY, 0);  // The content fits.

    screen.menuHeight = 2;
    game.press({20, 800});
    game.frames(4);
    // Ten steps of 10 pixels move the content by 100. At that speed five more frames would add at
    // most 50, so over 130 shows a fling that slows down gently.
    for (int y = 790; y >= 700; y -= 10) game.moveTo({20, static_cast<double>(y)});
    EXPECT_NEAR(screen.menuOffsetY * 960, 100, 1e-6);
    game.release();
    game.frames(5);
    EXPECT_GT(screen.menuOffsetY * 960, 130);

    auto& cover = instance_create<TestScreen>();
    // A menu that isn't on top holds its fling and carries on later.
    const double frozen = screen.menuOffsetY;
    game.frames(30);
    EXPECT_EQ(screen.menuOffsetY, frozen);
    cover.destroy();
    game.frames(2);
    EXPECT_GT(screen.menuOffsetY, frozen);

    game.drag({20, 900}, {20, 100});
    game.wait(2);
    EXPECT_EQ(screen.menuOffsetY, 1);
}

TEST_F(Scrolling, TakesOverFromAButtonButNotFromATextBox) {
    screen.menuHeight = 2;
    const oMenuObjectButton& row = button(0.5, "row");
    game.drag(centreOf(scr_menu_create_textbox(menu, 0.5, 0.8, "")), {270, 400});
    // Eight pixels still count as a tap; the 40 below turn into a scroll and cancel the button.
    game.drag({270, 480}, {270, 472});
    EXPECT_EQ(screen.menuOffsetY, 0);
    EXPECT_THAT(chosen(), ElementsAre("row"));

    game.drag({270, 480}, {270, 440});
    EXPECT_GT(screen.menuOffsetY, 0);
    EXPECT_THAT(chosen(), IsEmpty());
    EXPECT_FALSE(row.pressed);
}

TEST_F(AndroidScrolling, LiftsTheFocusedBoxToTheTopOfTheKeyboard) {
    game.tap(scr_menu_create_textbox(menu, 0.5, 0.9, ""));
    game.wait(2);
    // The keyboard covers the lowest 0.4, so its top is at 0.6 and a box at 0.9 rises by 0.3.
    EXPECT_NEAR(screen.menuOffsetY, 0.3, 1e-3);
    game.tap(Point{20, 20});
    game.wait(2);
    EXPECT_NEAR(screen.menuOffsetY, 0, 1e-3);
}

}  // namespace
}  // namespace kestrow::test
