/*
 * Advances a clock by a frame's microseconds and the device's whole second, and checks how
 * animation steps, time stamps and run time follow from the two.
 */
#include "foundation/frame_clock.h"

#include <gtest/gtest.h>

namespace kestrow {
namespace {

TEST(FrameClock, APauseMovesAnimationsByOneSecondAndTheStampsByAllOfIt) {
    FrameClock clock;
    clock.startAt(100);
    // Three seconds pass, but the game's step stops at one, while the stamp moves on to 103.
    clock.advance(3'000'000, 103, /*menuAnimations=*/false);
    EXPECT_EQ(clock.deltaTimeGameS, 1);
    EXPECT_EQ(clock.deltaTimeGame, 1000);
    EXPECT_EQ(clock.deltaTimeInMenuS, 9999);
    EXPECT_EQ(clock.currentTimeStamp, 103);
    EXPECT_EQ(clock.currentTimeStampMS, 103'000);
}

/// A fade that began before the device's clock was set back goes on from where it was.
TEST(FrameClock, TheFramesRunTimeMovesOnByTheFramesWhateverTheDevicesClockDoes) {
    FrameClock clock;
    clock.startAt(100);
    clock.advance(300'000, 100, true);
    const RunTime before = clock.frameRunTime;
    clock.advance(200'000, 100 - 3600, true);
    EXPECT_LT(clock.currentLocalTimeStamp, 0);
    EXPECT_NEAR((clock.frameRunTime - before).count(), 0.2, 1e-9);
}

TEST(FrameClock, TheLocalClockFollowsTheDevicesSecond) {
    const struct {
        double before, deviceSecond, after;
    } cases[] = {
        {100.9, 101, 101.2}, {100.5, 101, 101.0}, {100.9, 100, 101.2}, {100.2, 100, 100.5}};
    // The clock adds 0.3 seconds and is then held against the device: 100.5 becomes 100.8 and is
    // raised to 101, whereas 101.2 may stay although the device still says 100.
    for (const auto& [before, deviceSecond, after] : cases) {
        FrameClock clock{.currentLocalTimeStamp = before};
        clock.advance(300'000, deviceSecond, true);
        EXPECT_NEAR(clock.currentLocalTimeStamp, after, 1e-9) << before;
    }
}

}  // namespace
}  // namespace kestrow
