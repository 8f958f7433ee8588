/*
 * Tests the side navigation as a panel over the main scene: what it offers with and without an
 * account, and how it closes or springs back under the finger. The fixture opens it before each
 * test and keeps a handle that turns empty once the panel is gone. Tests change the shared account
 * and connection state directly, and measure drags by the panel's left edge in window pixels.
 */
#include "screens/side_navigation.h"

#include <gtest/gtest.h>

#include "foundation/account.h"
#include "foundation/settings.h"
#include "online/connection.h"
#include "screens/account/account_screen.h"
#include "screens/account/login_screen.h"
#include "screens/settings_screen.h"
#include "support/screen_steps.h"

namespace kestrow::test {
namespace {

class SideNavigation : public testing::Test {
protected:
    SideNavigation() {
        driver.start();
        // The offer has to go first, so that the panel is opened on top with nothing in its way.
        dismissSignInOffer(driver);
        panel = openScreen<oMenuSidenav>(driver, true);
    }

    [[nodiscard]] double left() const { return panel->menu->pixelBox().x0; }

    static constexpr double restingLeft = 54;
    Driver driver;
    Handle<oMenuSidenav> panel;
};

TEST_F(SideNavigation, FollowsTheAccount) {
    EXPECT_TRUE(shows("Not signed in"));
    EXPECT_TRUE(canPress("register"));
    EXPECT_FALSE(canPress("developer"));
    choose(driver, "account");
    EXPECT_TRUE(isOpen<oMenuLogin>());
    choose(driver, "back");

    account.inAccount = true;
    account.userWins = 12;
    account.userLosses = 7;
    // Lets the panel take in the changed account. The connection flag is set after it, with no
    // frame between that and the checks.
    driver.frame();
    connectionStatus.displayDisconnected = false;
    EXPECT_TRUE(shows("12") && shows("7") && shows("Account"));
    EXPECT_FALSE(shows("Sign up") || canPress("register") || shows("Not connected"));
    connectionStatus.displayDisconnected = true;
    EXPECT_TRUE(shows("Not connected"));
    choose(driver, "account");
    EXPECT_TRUE(isOpen<oMenuAccount>());
}

TEST_F(SideNavigation, ClosesByTheButtonInTheScreensCornerInAnyWindow) {
    driver.resize({1600, 900});
    EXPECT_NEAR(left(), 1600 - 540, 0.01);
    driver.tap(Point{1590, 10});
    driver.wait(transitionSeconds);
    EXPECT_FALSE(panel);
}

// From 100 to 200 the panel follows by 100 pixels, to 154. At 80 the finger is left of where it
// began, yet the panel stays at its resting place of 54.
TEST_F(SideNavigation, FollowsADragToTheRightAndSpringsBackWithoutPressingAnything) {
    driver.press({100, 480});  // On "Settings".
    driver.frames(5);
    driver.moveTo({200, 480});
    driver.frames(10);
    EXPECT_NEAR(left(), restingLeft + 100, 0.01);
    driver.moveTo({80, 480});
    driver.frames(10);
    EXPECT_NEAR(left(), restingLeft, 0.01);
    driver.moveTo({300, 480});
    // Holding still takes the speed out of the drag, so the release is no fling and the panel
    // returns.
    driver.frames(10);
    driver.release();
    driver.wait(transitionSeconds);
    EXPECT_NEAR(left(), restingLeft, 0.01);
    EXPECT_FALSE(isOpen<oMenuSettings>());
}

// The finger moves 30 pixels a frame and lifts without a pause, which makes it a fling. With the
// settings on top the panel must neither close nor move.
TEST_F(SideNavigation, IsFlungAwayOnlyWhileOnTop) {
    const auto fling = [&] {
        driver.press({20, 900});
        for (int step = 1; step <= 10; ++step) driver.moveTo({20.0 + 30 * step, 900});
        driver.release();
        driver.wait(1);
    };
    choose(driver, "settings");
    fling();
    ASSERT_TRUE(panel);
    choose(driver, "back");
    EXPECT_NEAR(left(), restingLeft, 0.01);
    fling();
    EXPECT_FALSE(panel);
}

}  // namespace
}  // namespace kestrow::test
