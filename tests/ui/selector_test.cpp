/*
 * Turns a selector of the numbers 3 to 5, by steps and by drags, and checks the entry it settles
 * on, the reports and the ticks. A drag may carry on after its release, so the tests run further
 * frames before they look.
 */
#include "ui/toolkit_fixture.h"

namespace kestrow::test {
namespace {

using testing::ElementsAre;

class Selector : public ToolkitTest {
protected:
    // The selector below is created before this body runs, so it takes part in the frame.
    Selector() { game.frame(); }

    oMenuObjectSelector& selector = scr_menu_create_selector(menu, 0.5, 0.5, 3, 5, 4, "000");
};

TEST_F(Selector, WrapsBothWaysWithATickAndAReportForEachEntry) {
    game.turn(selector, 1);
    game.turn(selector, 1);
    game.turn(selector, -1);
    // Starting at 4, the turns give 5, 3, 5 and 3. This last one passes two entries yet ticks and
    // reports once.
    game.turn(selector, -2);
    EXPECT_THAT(chosen(), ElementsAre("5", "3", "5", "3"));
    EXPECT_EQ(selector.selectedIndex, 0);
    EXPECT_EQ(game.speaker.count(Sound::SelectorTick), 4);
    EXPECT_EQ(game.speaker.played.front().gain, 0.5);
}

TEST_F(Selector, AFlingCarriesOnAndComesToRestOnAnEntry) {
    game.drag({400, 480}, {250, 480}, 5);
    const int atRelease = selector.selectedIndex;
    game.wait(12);
    EXPECT_GT(selector.selectedIndex, atRelease + 1);
    // Position runs against the index: entry 2 rests at -2.
    EXPECT_NEAR(selector.positionX, -selector.selectedIndex, 0.02);
}

TEST_F(Selector, ADragEndsOnItsReleaseEvenUnderAnotherMenu) {
    game.press({270, 480});
    instance_create<TestScreen>();
    game.frames(6);
    game.release();
    // A move after the release must not turn the selector, even though the release came under
    // another menu.
    game.moveTo({20, 480});
    game.frames(3);
    EXPECT_EQ(selector.selected().text, "4");
}

TEST_F(Selector, AButtonOverItTakesThePress) {
    button(0.5, "over");
    game.drag({400, 480}, {150, 480});
    EXPECT_THAT(chosen(), ElementsAre("over"));
}

TEST_F(Selector, ShowsInlineKeysInTheCurrentLanguage) {
    // A known key shows its translation, an unknown one its own text without the mark.
    selector.data = {{"¤meta;localized"}, {"¤no;such"}};
    EXPECT_THAT(game.drawnTexts(), testing::IsSupersetOf({"English", "no;such"}));
}

}  // namespace
}  // namespace kestrow::test
