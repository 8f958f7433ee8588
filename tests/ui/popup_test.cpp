/*
 * Opens popups, drop-down lists and title bars over a menu, taps at fixed places and checks what
 * was selected and what is left. Popups and lists fade in and out, so the tests wait for that
 * before they tap or look for the result. A handle turns false once its object is gone, which
 * shows that a closing popup or list has really ended.
 */
#include "ui/popup.h"

#include "foundation/settings.h"
#include "foundation/sprites.h"
#include "ui/drop_down_list.h"
#include "ui/title_bar.h"
#include "ui/toolkit_fixture.h"

namespace kestrow::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Popup = ToolkitTest;
using DropDownList = ToolkitTest;
using TitleBar = ToolkitTest;

TEST_F(Popup, ConfirmsOnceAndShieldsTheMenuUntilItIsGone) {
    const oMenuObjectButton& below = button(0.9, "below");
    int confirmed = 0;
    const Handle<Object> popup =
        scr_menu_create_confirm_popup("Sure?", "s", "yes", "s", "no", [&] { ++confirmed; });
    game.wait(0.5);
    game.tap(below);
    game.tapTag("confirm");
    // The popup is already closing here. Neither a second tap on its button nor one on the menu
    // behind it may count.
    game.tapTag("confirm");
    game.tap(below);
    EXPECT_EQ(confirmed, 1);
    EXPECT_THAT(chosen(), IsEmpty());

    game.wait(0.3);
    EXPECT_FALSE(popup);
    game.tap(below);
    EXPECT_THAT(chosen(), ElementsAre("below"));
}

TEST_F(Popup, OneForALowerMenuWaitsItsTurnAndNeedsNoAnimation) {
    settings.tweenMenuEnabled = false;
    scr_menu_create_popup("First");
    // Given `menu`, the second popup is placed just above that menu and so below the first, though
    // it is newer.
    scr_menu_create_popup("Second", menu);
    game.frame();
    // Texts are listed from back to front, so the waiting popup comes first.
    EXPECT_THAT(game.drawnTexts(), ElementsAre("OK", "Second", "OK", "First"));
    game.tapTag("ok");
    game.frame();
    EXPECT_EQ(game.popupText(), "Second");
}

TEST_F(Popup, ALongTextPushesTheButtonDown) {
    scr_menu_create_popup("One\nTwo\nThree\nFour\nFive");
    game.wait(0.5);
    const oMenuPopup& popup = *instance_find<oMenuPopup>();
    EXPECT_NEAR(popup.menu->pixelBox().width() / popup.menu->pixelBox().height(), 105.0 / 97, 1e-9);
    EXPECT_NEAR(popup.labelText->y, 0.265, 1e-9);
    EXPECT_NEAR(popup.menu->buttons.front()->y, 0.725, 1e-9);
}

TEST_F(DropDownList, OpensTowardTheMiddleAndItsEntriesAreButtonsOfTheMenu) {
    const std::vector<ListEntry> entries{{"s", "a", "a"}, {"s", "b", "b"}};
    const Handle<oMenuList> lowerRight = scr_menu_create_list(menu, 0.9, 0.9, -5, entries);
    game.wait(0.5);
    // The corner is at 0.9 * 540 = 486 and 0.9 * 960 = 864. Two entries take 144 pixels upward, so
    // the rows meet at 792, and the taps at 760 and 820 hit one each.
    EXPECT_NEAR(lowerRight->box.x0, 486 - 0.315 * 960, 1e-6);
    EXPECT_NEAR(lowerRight->box.y0, 864 - 0.15 * 960, 1e-6);
    game.tap(Point{400, 760});
    game.tap(Point{400, 820});
    EXPECT_THAT(chosen(), ElementsAre("a", "b"));

    const Handle<oMenuList> upperLeft = scr_menu_create_list(menu, 0.1, 0.1, -5, entries);
    game.wait(0.5);
    EXPECT_NEAR(upperLeft->box.y1, 96 + 0.15 * 960, 1e-6);
}

TEST_F(DropDownList, ClosesOnlyOnALaterTouchThatBeganOutside) {
    const Handle<oMenuList> list = scr_menu_create_list(menu, 0.1, 0.1, -5, {{"s", "a", "a"}});
    // This tap comes while the list is still opening and must not close it. The drag after it ends
    // outside but began inside, so it doesn't close the list either.
    game.tap(Point{500, 900});
    game.wait(0.5);
    game.drag(list->box.centre(), {500, 900});
    EXPECT_FALSE(list->fadeOut);
    game.tap(Point{500, 900});
    game.wait(0.5);
    EXPECT_FALSE(list);
    EXPECT_THAT(menu.buttons, IsEmpty());
}

TEST_F(TitleBar, KeepsItsButtonsInTheCornersWhileTheMenuScrolls) {
    oMenuTitlebar& bar = scr_menu_create_titlebar(menu, -2);
    bar.leftButton = createIconButton(menu, sIconBack, "left");
    bar.rightButton = createIconButton(menu, sIconNavigation, "right");
    screen.menuHeight = 2;
    screen.menuScrollOffsetY = 0.5;
    game.frame();
    // The buttons are 96 pixels square, the right one starting at 540 - 96 = 444. The taps at 95
    // and 445 just hit and those at 97 just miss, although the content is scrolled by half a
    // screen.
    for (const Point at : {Point{1, 1}, {95, 95}, {97, 50}, {445, 95}, {500, 97}}) game.tap(at);
    EXPECT_THAT(chosen(), ElementsAre("left", "left", "right"));
}

}  // namespace
}  // namespace kestrow::test
