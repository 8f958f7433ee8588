/*
 * Draws through the global canvas into a test window that really rasterises, then reads the pixels
 * back with readScreen. Most checks compare two pictures or look for ink on a white ground, so
 * they clear the screen before they draw. The fixture loads the fonts and sets the font and
 * alignment that the text calls rely on.
 */
#include "platform/canvas.h"

#include <gtest/gtest.h>

#include <cmath>

#include "foundation/fonts.h"
#include "foundation/sprites.h"
#include "support/pixels.h"
#include "support/test_host.h"

namespace kestrow {
namespace {

using test::colorDistance;

// Red is the lowest byte of a color and blue the highest.
constexpr Color red{0x0000FF};
constexpr Color blue{0xFF0000};

class CanvasTest : public testing::Test {
protected:
    CanvasTest() {
        machine.window.rasterising = true;
        loadFonts();
        canvas.setFont(fonts.medium);
        canvas.setAlign(HAlign::Left, VAlign::Middle);
    }

    test::TestHost machine{{.display = {400, 200}}};
};

/// The columns that hold anything but white.
std::pair<int, int> inkedColumns(const Bitmap& picture) {
    // The span starts reversed, so a picture without ink gives its width and 0; the tests for
    // blank pictures look at that second 0.
    std::pair<int, int> span{picture.size.width, 0};
    for (int x = 0; x < picture.size.width; ++x) {
        for (int y = 0; y < picture.size.height; ++y) {
            if (picture.colorAt(x, y) != white) span = {std::min(span.first, x), x};
        }
    }
    return span;
}

TEST_F(CanvasTest, TranslucentDrawingLooksTheSameThroughASurface) {
    const auto scene = [] {
        canvas.fillRect({20, 20, 200, 150}, red, 0.5);
        canvas.drawSprite(sCircle, {180, 100}, {.scale = 0.5, .color = blue, .alpha = 0.4});
        canvas.drawText({30, 100}, "Kestrow", {.color = white, .alpha = 0.7});
    };
    const Color ground{0x30A060};
    canvas.clear(ground, 1);
    scene();
    const Bitmap direct = canvas.readScreen();

    Surface surface;
    // Nothing clears the surface before the scene, so this counts on a new one being transparent.
    surface.create(canvas.screenSize());
    canvas.pushTarget(surface);
    scene();
    canvas.popTarget();
    canvas.clear(ground, 1);
    canvas.drawSurface(surface, {0, 0});

    // This point lies in the red rectangle. It shows that the scene was drawn at all, since two
    // empty pictures would also be alike.
    EXPECT_NE(direct.colorAt(25, 25), ground);
    EXPECT_LE(test::largestDifference(direct, canvas.readScreen()), 2);
}

TEST_F(CanvasTest, ShrunkWhiteImagesHaveNoDarkFringe) {
    canvas.clear(white, 1);
    // White on white leaves no ink unless the transparent surroundings of the image darken its
    // edges. The odd scales, places and angle make the drawing sample between the image's pixels.
    for (const double scale : {0.07, 0.3, 0.61}) {
        canvas.drawSprite(sRing, {100.3, 100.7}, {.scale = scale, .angle = 17});
    }
    EXPECT_EQ(inkedColumns(canvas.readScreen()).second, 0);
}

TEST_F(CanvasTest, APositiveAngleTurnsTowardTheTopOfTheScreen) {
    canvas.clear(white, 1);
    canvas.drawSprite(sButtonCorner, {200, 100}, {.angle = 90, .color = red});
    const Bitmap picture = canvas.readScreen();
    // A quarter turn the other way would put the corner at the lower right of 200, 100 and leave
    // this pixel white.
    EXPECT_EQ(picture.colorAt(190, 90), red);
    EXPECT_EQ(picture.colorAt(210, 90), white);
    EXPECT_EQ(picture.colorAt(190, 110), white);
}

TEST_F(CanvasTest, TextCoversItsMeasuredWidthAtEveryScale) {
    const double width = fonts.medium.width("HåH");
    for (const double scale : {0.2, 0.45, 1.0, 2.0}) {
        canvas.clear(white, 1);
        canvas.drawText({50, 100}, "HåH", {.scale = scale, .color = black});
        const auto [left, right] = inkedColumns(canvas.readScreen());
        // The letter H leaves a gap of about 3.5 pixels at either side, which grows with the text:
        // at scale 2 the ink starts near 57, not 50.
        const double bearing = 3.5 * scale;
        EXPECT_NEAR(left, 50 + bearing, 1.6) << scale;
        EXPECT_NEAR(right, 50 + width * scale - bearing, 1.6) << scale;
    }
}

TEST_F(CanvasTest, TextSurvivesTheGlyphCacheStartingOver) {
    const auto sample = [] { canvas.drawText({20, 100}, "Sample", {.color = black}); };
    canvas.clear(white, 1);
    sample();
    const Bitmap expected = canvas.readScreen();

    canvas.clear(white, 1);
    sample();
    Surface scratch;
    scratch.create({2000, 400});
    canvas.pushTarget(scratch);
    // Sixty scales from 3 to about 4.5 need new large glyphs each time, which makes the cache
    // start over. The sample already on the screen has to survive that, and so has one drawn
    // afterwards.
    for (int size = 0; size < 60; ++size)
        canvas.drawText({0, 200}, "WMQ@%&", {.scale = 3 + size / 40.0});
    canvas.popTarget();
    EXPECT_EQ(test::largestDifference(expected, canvas.readScreen()), 0);

    canvas.clear(white, 1);
    sample();
    EXPECT_EQ(test::largestDifference(expected, canvas.readScreen()), 0);
}

TEST_F(CanvasTest, AFrameIsShownOnlyWhenItDiffersOrTheWindowNeedsIt) {
    const auto shown = [&](double x, Color color) {
        const int before = machine.window.framesShown;
        canvas.clear(white, 1);
        canvas.fillRect({x, 0, 100, 100}, color, 1);
        canvas.present();
        return machine.window.framesShown > before;
    };
    EXPECT_TRUE(shown(10, red));
    EXPECT_FALSE(shown(10, red));
    // A shift of a thousandth of a pixel does not count as a new frame.
    EXPECT_FALSE(shown(10.001, red));
    EXPECT_TRUE(shown(11, red));
    EXPECT_TRUE(shown(11, blue));
    machine.window.damaged = true;
    EXPECT_TRUE(shown(11, blue));
    EXPECT_EQ(colorDistance(canvas.readScreen().colorAt(50, 50), blue), 0);
}

TEST_F(CanvasTest, WhatIsNoNumberIsLeftOut) {
    canvas.clear(white, 1);
    // The last value is a finite number, so a check for infinity and NaN alone would let it
    // through.
    for (const double bad : {std::nan(""), HUGE_VAL, 1e300}) {
        canvas.fillRect({0, 0, bad, 100}, red, 1);
        canvas.drawSprite(sCircle, {100, 100}, {.scale = bad, .color = red});
        canvas.drawText({bad, 100}, "x", {.color = red});
        canvas.drawText({100, 100}, "x", {.scale = bad, .color = red});
    }
    EXPECT_EQ(inkedColumns(canvas.readScreen()).second, 0);
}

TEST_F(CanvasTest, FontsWrapAtSpacesAndHaveTheLineHeightThatLayoutsAssume) {
    const Font& font = fonts.fontLightBigInput;
    EXPECT_EQ(font.lineHeight(), 78);
    // A word wider than the line is kept whole on a line of its own, and line breaks in the text
    // stay.
    EXPECT_EQ(font.wrap("one two three\nfour unbreakableword x", font.width("one two ")),
              "one two\nthree\nfour\nunbreakableword\nx");
}

}  // namespace
}  // namespace kestrow
