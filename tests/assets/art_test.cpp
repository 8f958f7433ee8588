/*
 * Draws a finished sprite and then its parts on the same small screen, and compares the two
 * pictures pixel by pixel. A test gives `expectSame` the sprite, its look, and a function that
 * draws the parts with matching frames, angles and scales. Slight differences pass, as edges may
 * blend differently.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "foundation/sprites.h"
#include "platform/canvas.h"
#include "support/test_host.h"

namespace kestrow {
namespace {

constexpr int side = 200;
constexpr Point centre{side / 2, side / 2};

/// An animation ends by swapping its parts for one finished image, which must not make it jump.
class Art : public testing::Test {
protected:
    Art() {
        machine.window.rasterising = true;
        canvas.setScreenSize({side, side});
    }

    static Bitmap pictureOf(const std::function<void()>& draw) {
        // Without this the first picture would stay beneath the second and hide parts that are
        // missing.
        canvas.clear(black, 1);
        draw();
        return canvas.readScreen();
    }

    static void expectSame(Sprite whole, const Look& look, const std::function<void()>& drawParts) {
        const Bitmap expected = pictureOf([&] { canvas.drawSprite(whole, centre, look); });
        const Bitmap actual = pictureOf(drawParts);
        int covered = 0;
        int different = 0;
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                const int brightness = expected.colorAt(x, y).red();
                covered += brightness > 128;
                // A brightness of 200 against 120 passes, and against 90 it counts as different.
                different += std::abs(brightness - actual.colorAt(x, y).red()) > 100;
            }
        }
        // Two blank pictures would match as well, so the sprite must cover a fair area.
        EXPECT_GT(covered, 1000) << whole.name();
        EXPECT_EQ(different, 0) << whole.name();
    }

    test::TestHost machine;
};

TEST_F(Art, TwoStrokesMakeTheCross) {
    expectSame(sCross, {.frame = 1}, [] {
        for (const double angle : {45, 135})
            canvas.drawSprite(sCrossStroke, centre, {.angle = angle});
    });
}

TEST_F(Art, SegmentsLaidClockwiseMakeTheRing) {
    expectSame(sRing, {.frame = 1}, [] {
        double angle = 0;
        for (const int frame : {0, 1, 2, 3, 3}) {
            canvas.drawSprite(sRingSegment, centre, {.frame = frame, .angle = angle});
            // The steps are 180, 90, 45 and 22.5 degrees. The last frame is drawn twice, which
            // closes the circle: 180 + 90 + 45 + 22.5 + 22.5 = 360.
            angle -= 180.0 / (1 << frame);
        }
    });
}

TEST_F(Art, SevenPartsMakeTheCatAtEachDetailLevel) {
    for (int level = 0; level < std::ssize(sCatParts); ++level) {
        const double scale = 0.5 * (1 << level);
        expectSame(sCat, {.frame = level, .scale = scale}, [&] {
            for (int part = 0; part < 7; ++part) {
                canvas.drawSprite(sCatParts[level], centre, {.frame = part, .scale = scale});
            }
        });
    }
}

TEST_F(Art, BarsMakeTheNavigationAndCloseIcons) {
    expectSame(sIconNavigation, {.scale = 0.5}, [] {
        for (const double offset : {-43, 0, 43}) {
            // The offset shrinks with the sprite, so 43 becomes 21.5 pixels.
            canvas.drawSprite(sNavbar, {centre.x, centre.y + offset * 0.5}, {.scale = 0.5});
        }
    });
    expectSame(sIconClose, {.scale = 0.5}, [] {
        for (const double angle : {225, 315}) {
            canvas.drawSprite(sNavbar, centre, {.scale = {1.25 * 0.5, 1.06 * 0.5}, .angle = angle});
        }
    });
}

}  // namespace
}  // namespace kestrow
