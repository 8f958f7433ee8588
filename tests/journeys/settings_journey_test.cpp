/*
 * Changes settings on the real screen and restarts the program after each change, to see that it
 * was saved without leaving the screen. The fixture opens the settings once, and `restart` brings
 * the test back to the same screen, so steps can follow one another and build on what earlier ones
 * stored.
 */
#include <gtest/gtest.h>

#include "foundation/settings.h"
#include "foundation/theme.h"
#include "screens/settings_screen.h"
#include "support/screen_steps.h"

namespace kestrow::test {
namespace {

class SettingsJourney : public testing::Test {
protected:
    SettingsJourney() {
        driver.start();
        dismissSignInOffer(driver);
        openSettings();
    }

    void openSettings() {
        choose(driver, "sidenav");
        choose(driver, "settings");
    }

    /// Without leaving the screen first: a change is saved at once.
    void restart() {
        driver.quit();
        driver.start();
        openSettings();
    }

    // Looked up on each call, because a restart replaces the screen and a kept reference would
    // outlive it.
    static oMenuSettings& screen() { return *instance_find<oMenuSettings>(); }

    static std::vector<bool> switches() {
        std::vector<bool> states;
        for (const auto& toggle : screen().menu->toggles) states.push_back(toggle->checked);
        return states;
    }

    Driver driver;
};

TEST_F(SettingsJourney, EachSwitchSurvivesARestart) {
    choose(driver, "audio");
    restart();
    EXPECT_EQ(settings.audioVolume, 0);
    // In the order audio, tween, tween_menu. Each expectation includes the switches turned in
    // earlier steps.
    EXPECT_EQ(switches(), (std::vector{false, true, true}));

    choose(driver, "tween");
    restart();
    EXPECT_FALSE(settings.tweenEnabled);
    EXPECT_EQ(switches(), (std::vector{false, false, true}));

    choose(driver, "audio");
    choose(driver, "tween_menu");
    restart();
    EXPECT_EQ(settings.audioVolume, 1);
    EXPECT_EQ(switches(), (std::vector{true, false, false}));

    driver.tapTag("back");
    driver.frame();
    EXPECT_FALSE(isOpen<oMenuSettings>()) << "without menu animations it leaves at once";
}

TEST_F(SettingsJourney, TheThemeAndTheLanguageChangeAtOnceAndSurviveARestart) {
    const Palette night = themes.at("¤themes;night").colors;
    driver.turn(*screen().themeSelector, -1);
    // The colours blend over this time, so an earlier comparison would see a mixture.
    driver.wait(transitionSeconds);
    EXPECT_EQ(colors, night);
    restart();
    EXPECT_EQ(colors, night);
    EXPECT_EQ(screen().themeSelector->selected().text, "¤themes;night");

    // Each turn starts from the language that the previous pass stored, so one step at a time
    // reaches Italiano, then Svenska.
    for (const auto& [name, sound] : {std::pair{"Italiano", "Suoni"}, {"Svenska", "Ljud"}}) {
        driver.turn(*screen().languageSelector, 1);
        EXPECT_TRUE(shows(sound)) << name;
        restart();
        EXPECT_TRUE(shows(sound)) << name;
        EXPECT_EQ(screen().languageSelector->selected().text, name);
    }
}

}  // namespace
}  // namespace kestrow::test
