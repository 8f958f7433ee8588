/*
 * Draws shapes, sprites, surfaces and texts, then checks single pixels of the picture read back,
 * the measured widths, or the list of drawn texts. Tests that draw straight to the canvas must
 * first set `rasterising`, since the test window otherwise drops the draw list. The alias gives
 * the shared fixture the name under which these tests are listed.
 */
#include "ui/drawing.h"

#include "foundation/color_math.h"
#include "foundation/display.h"
#include "foundation/sprites.h"
#include "support/pixels.h"
#include "ui/toolkit_fixture.h"

namespace kestrow::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Drawing = ToolkitTest;

constexpr Color red{0x0000FF};

// Follows one ripple through three stages: spreading after ten frames, filling the button while
// the finger rests, and gone after the release.
TEST_F(Drawing, ARippleSpreadsFromTheFingerAndStaysInsideTheRoundedShape) {
    scr_theme_apply("¤themes;night");
    const Rect box = button(0.5, "a").pixelBox();
    game.press({box.x0 + 30, box.y0 + 20});
    game.frames(10);
    const Bitmap picture = game.picture();
    EXPECT_GT(colorDistance(colorAt(picture, {box.x0 + 30, box.y0 + 20}), colors.buttonColor), 60);
    EXPECT_EQ(colorAt(picture, {box.x1 - 30, box.y0 + 20}), colors.buttonColor);
    // This point is about 33 pixels from the finger, nearer than the far end of the button, yet it
    // lies in the corner that the rounding cuts off. It must stay black even when the ripple has
    // come this far.
    EXPECT_EQ(colorAt(picture, {box.x0 + 2, box.y0 + 2}), black);
    EXPECT_EQ(colorAt(picture, {box.x0 + 30, box.y0 - 3}), black);

    game.wait(1);
    // A finished ripple that is still held leaves 15% white over the button's colour.
    EXPECT_EQ(colorAt(game.picture(), box.centre()), mixColors(colors.buttonColor, white, 0.15));
    game.release();
    game.wait(1.1);
    EXPECT_EQ(colorAt(game.picture(), box.centre()), colors.buttonColor);
}

TEST_F(Drawing, ATranslucentRoundedBoxHasNoSeams) {
    game.window.rasterising = true;
    canvas.clear(white, 1);
    // The fractional edges make the parts of the box meet inside pixels. Where two parts
    // overlapped, half-transparent black would be blended twice and leave 25% of the white instead
    // of 50%.
    draw_rounded_corner_box({10.4, 10.6, 384.4, 94.6}, black, 0.5);
    const Bitmap picture = canvas.readScreen();
    // The range stays more than seven pixels inside the edges, whose pixels are partly covered and
    // may differ.
    for (int x = 18; x < 376; ++x) {
        for (int y = 19; y < 87; ++y)
            ASSERT_EQ(picture.colorAt(x, y), picture.colorAt(200, 50)) << x << "," << y;
    }
    EXPECT_EQ(picture.colorAt(13, 14), white);
}

TEST_F(Drawing, ASurfaceShowsOnlyInsideOrOnlyOutsideItsMask) {
    game.window.rasterising = true;
    Surface page;
    ASSERT_TRUE(ensureSurface(page, canvas.screenSize()));
    surf_set_target(page);
    canvas.clear(red, 1);
    // Without the reset, the clears below would go to the page instead of the screen.
    surf_reset_target();

    const auto insideAndOutside = [&](auto drawMasked) {
        canvas.clear(white, 1);
        drawMasked(page, sCircle, 200, 300, 0.5);
        const Bitmap picture = canvas.readScreen();
        // The first point is 60 pixels from the mask's position, the second about 71 (50 across
        // and 50 up). The circle's edge must therefore run between them.
        return std::pair(picture.colorAt(200, 240), picture.colorAt(250, 250));
    };
    EXPECT_EQ(insideAndOutside(scr_draw_surface_masked), std::pair(red, white));
    EXPECT_EQ(insideAndOutside(scr_draw_surface_masked_reverse), std::pair(white, red));
}

// The animation has to match the navigation icon at time 0 and the close icon at time 1, or the
// picture would jump when one replaces the other. The pictures needn't be equal: the limit leaves
// room for differently smoothed edges.
TEST_F(Drawing, TheMorphingIconBeginsAndEndsOnTheStillIcons) {
    game.window.rasterising = true;
    for (const auto& [icon, time] : {std::pair(sIconNavigation, 0), std::pair(sIconClose, 1)}) {
        canvas.clear(white, 1);
        canvas.drawSprite(icon, {200, 200}, {.scale = 0.5, .color = black});
        const Bitmap still = canvas.readScreen();
        canvas.clear(white, 1);
        scr_draw_close_animation(200, 200, 0.5, black, 1, time);
        EXPECT_LT(largestDifference(still, canvas.readScreen()), 128) << time;
    }
}

TEST_F(Drawing, FittedTextsOnlyShrinkAndLeaveTheAlignment) {
    canvas.setFont(fonts.light);
    canvas.setAlign(HAlign::Centre, VAlign::Middle);
    const double width = fonts.light.width("Kestrow");
    // Half the width is far below the limit of 1000, so the text keeps its scale of 0.5 instead of
    // growing to fill the space. The next call hits its limit of 40 and returns that.
    EXPECT_DOUBLE_EQ(draw_text_scaled_colored_fit(0, 0, "Kestrow", 0.5, black, 1, 1000), width / 2);
    EXPECT_DOUBLE_EQ(draw_text_scaled_colored_emoji_batched_fit(0, 0, "Kestrow", 1, black, 1, 40),
                     40);
    EXPECT_EQ(canvas.halign(), HAlign::Centre);
}

TEST_F(Drawing, WrappedTextKeepsEmptyLinesAndWholeWords) {
    const auto lines = [](std::string_view text) {
        // The limit fits two words of three letters and a space after them, so "aaa aa" stays
        // together and a third word moves down.
        return breakIntoLines(text, fonts.light, fonts.light.width("aaa aaa "));
    };
    EXPECT_THAT(lines("a\n\nb"), ElementsAre("a", "", "b"));
    EXPECT_THAT(lines("  a  a"), ElementsAre("a  a"));
    EXPECT_THAT(lines("aaa aa aaa"), ElementsAre("aaa aa", "aaa"));
    // A word wider than the limit gets a line of its own and isn't cut.
    EXPECT_THAT(lines("a unbreakable a"), ElementsAre("a", "unbreakable", "a"));
    EXPECT_THAT(lines("   "), IsEmpty());
}

TEST_F(Drawing, LabelsWithoutAKeyAndMenusUnderAFullScreenShowNothing) {
    scr_menu_create_label(menu, 0.5, 0.2, "meta", "");
    scr_menu_create_label(menu, 0.5, 0.3, "meta", "localized");
    scr_menu_create_label(menu, 0.5, 0.4, "", "").setFixedText("Fixed");
    EXPECT_THAT(game.drawnTexts(), ElementsAre("English", "Fixed"));
    // The new screen lies above the menu, so making it full-screen hides the menu's labels, the
    // fixed one included.
    instance_create<TestScreen>().menu->fullscreen = true;
    EXPECT_THAT(game.drawnTexts(), IsEmpty());
}

}  // namespace
}  // namespace kestrow::test
