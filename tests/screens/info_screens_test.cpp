/*
 * Walks through the information screens by pressing their buttons and compares what reached the
 * system: opened links and the clipboard, both recorded by `driver.desktop`. Links pile up in the
 * order of the presses, so one check at the end covers a whole walk.
 */
#include <gmock/gmock.h>

#include "foundation/build_settings.h"
#include "screens/info/about_screen.h"
#include "screens/info/contact_screen.h"
#include "screens/info/licenses_screen.h"
#include "screens/info/thanks_screen.h"
#include "support/screen_steps.h"

namespace kestrow::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(InfoScreens, AboutOpensItsLinksAndPagesAndStaysUnderThem) {
    Driver driver;
    driver.startEmpty();
    const auto about = openScreen<oMenuAbout>(driver);
    choose(driver, build::artistPage);

    choose(driver, "thanks");
    EXPECT_NEAR(instance_find<oMenuSpecialThanks>()->menuHeight, 1.4, 1e-9);
    choose(driver, "https://freetype.org");
    choose(driver, "back");

    choose(driver, "licences");
    EXPECT_TRUE(isOpen<oMenuLicenses>());
    choose(driver, "back");
    // The pages opened on top of this screen rather than replacing it, so after both are closed
    // its own menu takes input again.
    EXPECT_TRUE(input_stack_check(*about->menu));
    choose(driver, "back");
    EXPECT_THAT(driver.desktop.links, ElementsAre(build::artistPage, "https://freetype.org"));
}

// The same kind of button copies the bare address here and opens a `mailto:` link on a phone; each
// test also checks that the other way was not taken.
TEST(InfoScreens, AnAddressIsCopiedOnADesktop) {
    Driver driver;
    driver.startEmpty();
    openScreen<oMenuContact>(driver);
    choose(driver, "help");
    EXPECT_EQ(driver.desktop.clipboard, build::supportAddress);
    EXPECT_THAT(driver.desktop.links, IsEmpty());
}

TEST(InfoScreens, AnAddressStartsAMailOnAPhone) {
    // The operating system is chosen when the driver is made, before any screen asks for it.
    Driver driver(machineWith(OperatingSystem::IOS));
    driver.startEmpty();
    openScreen<oMenuContact>(driver);
    choose(driver, "thoughts");
    EXPECT_THAT(driver.desktop.links, ElementsAre("mailto:" + std::string(build::feedbackAddress)));
    EXPECT_THAT(driver.desktop.clipboard, IsEmpty());
}

TEST(InfoScreens, TheLicencesGrowOnANarrowScreenAndScrollToTheirLastButton) {
    Driver driver;
    driver.start();
    const auto licenses = openScreen<oMenuLicenses>(driver);
    const double usualHeight = licenses->menuHeight;
    // Narrower lines wrap more often, so the open screen must work out its height again when the
    // window changes.
    driver.resize({400, 960});
    EXPECT_GT(licenses->menuHeight, usualHeight + 0.1);

    // Each drag moves up by 750 pixels. Six bring the list to its end, where its last button can
    // be tapped.
    for (int i = 0; i < 6; ++i) driver.drag({200, 900}, {200, 150});
    driver.tap(*licenses->menu->buttons.back());
    EXPECT_THAT(driver.desktop.links, ElementsAre(testing::HasSubstr("creativecommons.org")));

    choose(driver, "back");  // The title bar has not scrolled away.
    EXPECT_FALSE(licenses);
}

}  // namespace
}  // namespace kestrow::test
