/*
 * Drives a simulated game frame by frame to check that one theme fade can interrupt another, then
 * checks how the volume setting decides whether a sound plays and how loud it is.
 */
#include "foundation/theme.h"

#include <gtest/gtest.h>

#include "foundation/audio.h"
#include "foundation/settings.h"
#include "foundation/theme_fade.h"
#include "support/driver.h"

namespace kestrow {
namespace {

TEST(Theme, ASecondFadeGoesOnFromTheColoursOnScreenAndEndsExactly) {
    test::Driver game;
    game.startEmpty();
    EXPECT_EQ(scr_get_color(ColorSlot::Primary), Color::fromChannels(0xFE, 0x49, 0x4A));

    scr_fade_theme(themes.at("¤themes;night"));
    game.frame(0.25);
    EXPECT_EQ(colors.backColor.red(), 180);
    EXPECT_EQ(settings.currentTheme, "¤themes;night");

    scr_fade_theme(themes.at("¤themes;dark"));
    // So short a frame hardly moves the second fade, so red must still be about the 180 at which
    // the first was interrupted.
    game.frame(0.001);
    EXPECT_NEAR(colors.backColor.red(), 180, 1);
    game.frame(0.5);
    EXPECT_EQ(colors, themes.at("¤themes;dark").colors);
    EXPECT_EQ(instance_find<oColorChanger>(), nullptr);
}

TEST(Audio, FollowsTheVolumeSetting) {
    const test::TestHost machine;
    settings.audioVolume = 0.04;
    EXPECT_FALSE(audio_play(Sound::Place));
    settings.audioVolume = 0.5;
    EXPECT_TRUE(audio_play(Sound::Place, 0.5, 1.2));
    // One entry shows that the refused call at volume 0.04 never reached the speaker.
    ASSERT_EQ(machine.speaker.played.size(), 1U);
    EXPECT_EQ(machine.speaker.played[0].gain, 0.25);
    EXPECT_EQ(machine.speaker.played[0].pitch, 1.2);
}

}  // namespace
}  // namespace kestrow
