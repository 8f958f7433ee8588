/*
 * Sends touches and keys to a menu through the game driver and checks which item claims them, what
 * gets selected, and how menus stack. A press is claimed by one item, and the claim decides what
 * the release does, so many tests start a touch in one place and end it in another. `chosen()`
 * hands over the selections made since its last call, so the checks within a test don't add up.
 */
#include "foundation/sprites.h"
#include "ui/native_text_box.h"
#include "ui/toolkit_fixture.h"

namespace kestrow::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Menu = ToolkitTest;
using AndroidMenu = AndroidToolkitTest;

TEST_F(Menu, ATouchKeepsItsClaimThroughItsReleaseFrameOnly) {
    const Touch& touch = menu.inputController->touches[2];
    // The button lies under the press at the centre; without it nothing would claim the touch as
    // `Button`.
    button(0.5, "a");
    game.press({270, 480}, 2);
    EXPECT_NEAR(touch.touchPressTime, Driver::frameSeconds, 1e-5);
    game.moveTo({280, 490}, 2);
    game.release(2);
    EXPECT_TRUE(touch.touchReleased && !touch.touchPressed);
    EXPECT_EQ(std::tuple(touch.pressGui, touch.releaseGui, touch.touchAction),
              std::tuple(Point{270, 480}, Point{280, 490}, TouchAction::Button));
    // The claim outlasts the release by design: items still see whose touch it was in the release
    // frame. One frame later the touch is completed and free for others.
    game.frame();
    EXPECT_EQ(std::tuple(touch.touchReleased, touch.touchCompleted, touch.touchAction),
              std::tuple(false, true, TouchAction::Free));
}

TEST_F(Menu, AButtonIsSelectedOnceByAPressAndAReleaseInsideIt) {
    oMenuObjectButton& target = button(0.5, "a");
    // The first drag only ends on the button and the second only begins on it; neither may select
    // it.
    game.drag({10, 10}, centreOf(target));
    game.drag(centreOf(target), {10, 480});
    EXPECT_THAT(chosen(), IsEmpty());
    EXPECT_FALSE(target.pressed);

    game.tap(target);
    // The extra frames would bring out a second selection from the same tap.
    game.frames(3);
    EXPECT_THAT(chosen(), ElementsAre("a"));

    game.press(centreOf(target));
    // Disabling the button between press and release must cancel the selection, not just block
    // later presses.
    target.disabled = true;
    game.frame();
    game.release();
    game.tap(target);
    EXPECT_THAT(chosen(), IsEmpty());
}

// Both buttons cover the same place, so a tap aimed at the second can reach the first. List order
// decides: "first" wins until the second is moved to index 0, and again once the second is
// removed.
TEST_F(Menu, OfOverlappingButtonsTheFirstInTheListTakesThePress) {
    button(0.5, "first");
    oMenuObjectButton& second = button(0.5, "second");
    game.tap(second);
    scr_menu_push_button_to_index(menu, second, 0);
    game.tap(second);
    scr_menu_remove_item(menu, second);
    game.tap(Point{270, 480});
    EXPECT_THAT(chosen(), ElementsAre("first", "second", "first"));
}

TEST_F(Menu, ACircleIsPressedInItsDiscButReleasedAnywhereInItsBox) {
    const oMenuObjectButton& circle =
        scr_menu_create_button_circle(menu, 0.5, 0.5, sIconPlus, "circle");
    // Two pixels in from the corner of the box is outside the disc but still inside the box.
    const Point corner{circle.pixelBox().x0 + 2, circle.pixelBox().y0 + 2};
    game.tap(corner);
    EXPECT_THAT(chosen(), IsEmpty());
    game.drag(centreOf(circle), corner);
    EXPECT_THAT(chosen(), ElementsAre("circle"));
}

TEST_F(Menu, AToggleFlipsEvenUnderAButton) {
    button(0.5, "button");
    const oMenuObjectToggle& toggle = scr_menu_create_toggle(menu, 0.5, 0.5, "toggle", false);
    // The drag begins on the toggle and ends beside it, so it must not flip. The tap after it
    // flips the toggle and reports nothing for the button, although that was created first.
    game.drag(centreOf(toggle), {5, 480});
    EXPECT_FALSE(toggle.checked);
    game.tap(toggle);
    EXPECT_TRUE(toggle.checked);
    EXPECT_THAT(chosen(), ElementsAre("toggle"));
}

// Destroyed and removed items must not be reached when the menu handles later taps and keys. The
// two destroyed ones are ended directly, without `scr_menu_remove_item`.
TEST_F(Menu, ItemsThatEndedBeforeTheirMenuAreLeftOut) {
    oMenuObjectTextBox& removed = scr_menu_create_textbox(menu, 0.5, 0.2, "Removed");
    const oMenuObjectTextBox& kept = scr_menu_create_textbox(menu, 0.5, 0.35, "Kept");
    scr_menu_create_selector(menu, 0.5, 0.5, 3, 5, 4, "000").destroy();
    scr_menu_create_toggle(menu, 0.5, 0.65, "ended", false).destroy();
    const oMenuObjectToggle& toggle = scr_menu_create_toggle(menu, 0.5, 0.8, "toggle", false);
    // Noted before the removal, so that the tap below can aim at the empty place.
    const Point removedAt = centreOf(removed);
    game.tap(kept);
    scr_menu_remove_item(menu, removed);
    game.key(Key::Tab);  // Its place in the Tab order is taken by the removed box.
    EXPECT_TRUE(kept.focused);
    game.tap(removedAt);
    game.tap(toggle);
    EXPECT_TRUE(toggle.checked);
    EXPECT_THAT(chosen(), ElementsAre("toggle"));
}

TEST_F(Menu, AButtonHeldWhileAnotherMenuCameAndWentIsLetGoUnselected) {
    const oMenuObjectButton& held = button(0.5, "a");
    game.press(centreOf(held));
    auto& cover = instance_create<TestScreen>();
    // The release happens while the cover is on top. The button has to find out later that its
    // touch is over, or it would stay pressed and be selected when its menu returns.
    game.release();
    game.tap(held);
    cover.destroy();
    game.frames(2);
    EXPECT_FALSE(held.pressed);
    EXPECT_THAT(chosen(), IsEmpty());
}

// Levels lie 100 apart, a lower depth is nearer the front, and a menu sits one in front of its
// owner: 0 and -1, then -200 and -201 for the top screen.
TEST_F(Menu, TheStackOrdersDepthsAndHidesWhatLiesUnderAFullScreen) {
    auto& top = instance_create<TestScreen>();
    EXPECT_LT(top.depth, menu.depth);
    // Given `menu`, the new menu goes directly above that one and not on top of the stack, which
    // pushes the top screen from -100 to -200.
    const Handle<oMenuControl> between =
        scr_menu_create(0, 0, 1, 1, instance_create<Object>(), menu);
    EXPECT_THAT((std::array{screen.depth, menu.depth, between->depth, top.depth, top.menu->depth}),
                ElementsAre(0, -1, -101, -200, -201));
    EXPECT_TRUE(input_stack_check(*top.menu));

    between->fullscreen = true;
    EXPECT_TRUE(input_stack_should_draw(*between));
    EXPECT_FALSE(input_stack_should_draw(menu));

    between->destroy();
    // The gap closes on the next frame: the top screen moves back from -200 to -100.
    game.frame();
    EXPECT_EQ(top.depth, -100);

    // An unsorted menu keeps its own depth and takes up no level. It still counts as the front for
    // input, while the other screen drops to 0.
    menu.isDepthSorted = false;
    menu.depth = -7;
    input_stack_pushtofront(menu);
    EXPECT_THAT((std::array{menu.depth, top.depth}), ElementsAre(-7, 0));
    EXPECT_TRUE(input_stack_check(menu));
}

TEST_F(Menu, BackspaceIsNoBackKeyOnADesktop) {
    game.key(Key::Backspace);
    EXPECT_THAT(chosen(), IsEmpty());
}

TEST_F(AndroidMenu, TheBackKeyGoesToTheTopMenuUnlessTheKeyboardIsUp) {
    // The tap brings up the keyboard, so the first Backspace belongs to the text box and the menu
    // hears nothing of it.
    game.tap(scr_menu_create_textbox(menu, 0.5, 0.3, ""));
    game.key(Key::Backspace);
    EXPECT_THAT(chosen(), IsEmpty());

    virtual_keyboard_hide();
    game.key(Key::Backspace);
    EXPECT_THAT(chosen(), ElementsAre("back key"));

    const auto& cover = instance_create<TestScreen>();
    game.key(Key::Backspace);
    EXPECT_THAT(chosen(), IsEmpty());
    EXPECT_THAT(cover.chosen, ElementsAre("back key"));
}

}  // namespace
}  // namespace kestrow::test
