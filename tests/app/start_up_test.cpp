/*
 * Starts the game on a simulated machine and checks what the start leaves behind: window,
 * language, scene, clock and fonts, or an exception if the password list is of no use. The tests
 * of `oControl` go on from a finished start and feed it push events and log messages. Tests that
 * need other data point `host.dataFolder` at a temporary folder before they start the game.
 */
#include <gmock/gmock.h>

#include "app/control.h"
#include "app/init.h"
#include "foundation/account.h"
#include "foundation/display.h"
#include "foundation/frame_clock.h"
#include "foundation/localization.h"
#include "foundation/log.h"
#include "foundation/settings.h"
#include "platform/files.h"
#include "support/driver.h"

namespace kestrow {
namespace {

TEST(StartUp, SizesTheWindowAndTheDensityByTheKindOfDevice) {
    const struct {
        Device device;
        Size window;
        double dpiScale;
    } cases[] = {
        {{OperatingSystem::Windows}, {540, 800}, 2},
        {{OperatingSystem::Android}, {1280, 800}, 0.8},
        {{OperatingSystem::IOS, true}, {1280, 800}, 1.4},
    };
    // The machines differ in their device alone, so that must account for the different sizes and
    // densities.
    for (const auto& [device, window, dpiScale] : cases) {
        test::Driver game({device, {1280, 800}, 144});
        game.startEmpty();
        EXPECT_EQ(game.window.size(), window);
        EXPECT_EQ(display.guiWidth, window.width);
        EXPECT_DOUBLE_EQ(display.dpiScale, dpiScale);
    }
}

TEST(StartUp, TheStoredLanguageWinsOverTheSystems) {
    test::Driver game({.device = {.language = "sv", .region = "FI"}});
    game.startEmpty();
    EXPECT_EQ(localize("meta", "localized"), "Svenska");
    EXPECT_TRUE(settings.currentLanguageSet);

    // The device still asks for Swedish at the second start, so Italian can come only from the
    // saved file.
    game.writeSaved("save.json", R"({"language":"it-IT"})");
    game.startEmpty();
    EXPECT_EQ(localize("meta", "localized"), "Italiano");
}

TEST(StartUp, ReachesTheMainSceneAfterElevenFramesAndCountsTimeFromItsFourth) {
    test::Driver game;
    engine.start(firstScene([] { instance_create<oControl>(); }));
    game.frames(10);
    EXPECT_EQ(instance_find<oControl>(), nullptr);
    game.frame();
    EXPECT_NE(instance_find<oControl>(), nullptr);
    // Frames 12 to 14 leave the clock at 0. The fifteenth, half a second long, is the first to
    // count, and it counts in full.
    game.frames(3);
    EXPECT_EQ(frameClock.timeSinceBoot, 0);
    game.frame(0.5);
    EXPECT_EQ(frameClock.timeSinceBoot, 0.5);
}

TEST(StartUp, AMissingInputFontIsReplacedByAPackagedOne) {
    test::Driver game;
    const test::TemporaryFolder data;
    // A real folder, so that just its packaged part is linked. A link to the whole of it would
    // bring the input font along.
    std::filesystem::create_directories(data.path() / "Fonts");
    for (const char* kept : {"languages", "emoji", "Fonts/packaged", "common_passwords.txt"})
        create_symlink(host.dataFolder / kept, data.path() / kept);
    host.dataFolder = data.path();
    game.startEmpty();
    EXPECT_GT(fonts.fontMediumBigInput.width("Kestrow"), fonts.medium.width("Kestrow"));
}

TEST(StartUp, ACommonPasswordListThatIsMissingOrEmptyEndsTheStart) {
    test::Driver game;
    const test::TemporaryFolder data;
    // Links everything but the list, so that nothing else can end the start. The targets are
    // absolute because a relative one would be resolved from the link's own folder.
    for (const auto& entry : std::filesystem::directory_iterator(host.dataFolder)) {
        if (entry.path().filename() != "common_passwords.txt")
            create_symlink(absolute(entry.path()), data.path() / entry.path().filename());
    }
    host.dataFolder = data.path();
    // Missing, then holding no password.
    for (const bool missing : {true, false}) {
        if (!missing) {
            ASSERT_FALSE(replaceFile(data.path() / "common_passwords.txt", "\n\n"));
        }
        try {
            game.startEmpty();
            ADD_FAILURE() << "The start went on without the list";
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr("common_passwords.txt"));
        }
    }
}

TEST(Control, OnlyARegistrationChangesThePushIdAndItIsNeverLogged) {
    test::Driver game;
    game.startEmpty();
    // Begins as confirmed, so that a reset by the wrong kind of event would show.
    account.pushIDConfirmed = true;
    host.pushEvents.push_back(
        JsonObject::decode(R"({"type":"remote","reg_id":"secret-1"})").value());
    game.frame();
    EXPECT_TRUE(account.pushIDConfirmed);

    host.pushEvents.push_back(
        JsonObject::decode(R"({"type":"register","reg_id":"secret-2"})").value());
    game.frame();
    EXPECT_THAT(game.readSaved("account.json"),
                testing::HasSubstr(
                    R"("push_notification_id":"secret-2","push_notification_id_confirmed":false)"));
    // Both events must have left an entry, or else the missing "secret", which is part of both
    // ids, would prove nothing.
    EXPECT_EQ(game.desktop.logged("PUSH NOTIFICATION"), 2);
    EXPECT_EQ(game.desktop.logged("secret"), 0);
}

TEST(Control, TheDebugListShowsOnlyWhenSwitchedOn) {
    test::Driver game;
    game.startEmpty();
    log("hidden");
    debugList.debugMessagesEnabled = true;
    log("older");
    log("newer");
    // The match is exact, so "hidden", logged before the switch, must not turn up afterwards.
    EXPECT_THAT(game.drawnTexts(), testing::ElementsAre("newer", "older"));
}

}  // namespace
}  // namespace kestrow
