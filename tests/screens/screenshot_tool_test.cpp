/*
 * Runs the screenshot tool's scene through the driver and checks what it stages and captures.
 * Tests send keys, typed numbers or touches, then read the state that the program shares with
 * them: the stored matches, the settings, the chats and the display. Staging adds matches to the
 * store, so its size tells whether a scene was staged. A capture is spread over many frames, so
 * tests that start one have to keep running frames until `screenshot.takingScreenshot` turns
 * false.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <map>

#include "app/main_scene.h"
#include "board/game_store.h"
#include "board/rules.h"
#include "foundation/display.h"
#include "foundation/localization.h"
#include "foundation/settings.h"
#include "foundation/theme.h"
#include "online/chat/chat.h"
#include "online/names.h"
#include "screens/screenshots/scenes.h"
#include "screens/screenshots/screenshot_manager.h"
#include "screens/screenshots/staged_match.h"
#include "screens/side_navigation.h"
#include "support/screen_steps.h"

namespace kestrow::test {
namespace {

class ScreenshotTool : public testing::Test {
protected:
    ScreenshotTool() { driver.start(screenshotToolScene); }

    static std::size_t matchCount() { return gameStore.activeGameList.size(); }

    Driver driver;
};

// Judges a position by its last move, so `lastPiece` must be set. A match that has ended keeps
// `turn` on the player who made the last move; in one still going it has already passed to the
// other.
void expectPlausible(const Game& game) {
    const bool ended = game.state == GameState::End;
    const Slot lastMover = ended ? game.turn : get_other_piece(game.turn);
    EXPECT_EQ(game.grid[*game.lastPiece], lastMover);
    // The counts are signed, so a mover with too few pieces gives a negative lead and fails. Four
    // pieces against three give 1, and four against four give 0, which is right when the other
    // player began.
    const auto lead = std::ranges::count(game.grid, lastMover) -
                      std::ranges::count(game.grid, get_other_piece(lastMover));
    EXPECT_THAT(lead, testing::AnyOf(0, 1));
    EXPECT_EQ(scr_check_victory(game.grid, *game.lastPiece) != 0, ended);

    // With the last piece taken off, no cell may belong to a win; otherwise play would have gone
    // on after the round was decided.
    Grid before = game.grid;
    before[*game.lastPiece] = Slot::None;
    before.bounds().forEach([&](Cell cell) { EXPECT_EQ(scr_check_victory(before, cell), 0U); });
}

// The block is 2 wide, from "x ", and 3 high, so on a 5 by 5 grid it starts at column (5 - 2) / 2
// = 1 and row (5 - 3) / 2 = 1. A space or a missing character empties its cell, and the third "x"
// of the last row is cut off, so {3, 3} keeps its ring.
TEST(StagedBoard, IsACentredBlockAsWideAsItsFirstRow) {
    Grid grid(5, 5);
    // A full grid shows which cells the script empties and which it leaves alone.
    grid.fill(Slot::Ring);
    Grid expected = grid;
    expected[{1, 1}] = Slot::Cross;
    expected[{2, 1}] = Slot::None;
    expected[{1, 2}] = Slot::Ring;
    expected[{2, 2}] = Slot::None;
    expected[{1, 3}] = expected[{2, 3}] = Slot::Cross;
    script_apply_string_data_on_board(grid, {"x ", "o", "xxx"});
    EXPECT_EQ(grid, expected);
}

// The eight scenes pile up in one store. Of their 11 matches 6 have a last move, and that second
// count keeps the test from passing because the loop skipped them all.
TEST_F(ScreenshotTool, EveryStagedBoardCouldHaveBeenPlayed) {
    StagedTexts texts;
    for (int scene = 0; scene < 8; ++scene) stageScreenshotScene(scene, texts);
    EXPECT_EQ(matchCount(), 11U);
    int boards = 0;
    for (const GamePtr& game : gameStore.all()) {
        if (!game->lastPiece) continue;
        SCOPED_TRACE(++boards);
        expectPlausible(*game);
    }
    EXPECT_EQ(boards, 6);
}

TEST_F(ScreenshotTool, ItsFreshSaveAreaHasShownTheSignInOffer) {
    // Gives a popup time to appear, as a check straight after the start might come too early to
    // see it.
    driver.wait(transitionSeconds);
    EXPECT_FALSE(isOpen<oMenuLoginPopup>());
}

// Two presses of F5 leave two matches, as staging adds to the store and doesn't replace what is
// there. F9 empties it again.
TEST_F(ScreenshotTool, KeysStageScenesAndRestart) {
    driver.key(Key::F5);
    driver.key(Key::F5);
    EXPECT_EQ(matchCount(), 2U);
    EXPECT_EQ(settings.currentTheme, "¤themes;dark");

    driver.key(Key::F7);
    const Chat& chat = chats.at(gameStore.all().back()->player1);
    EXPECT_EQ(chat.countUnread(9), 3);
    EXPECT_TRUE(chat.otherUserTyping());

    driver.key(Key::F9);
    EXPECT_EQ(matchCount(), 0U);
}

TEST_F(ScreenshotTool, TheDialogStagesTheNumberTyped) {
    // "ss" stands on screen while the dialog is open. Looking for it before and after shows that
    // an unusable number closes the dialog as well.
    const auto answer = [&](const char* text) {
        driver.key(Key::Backspace);
        EXPECT_TRUE(shows("ss"));
        driver.type(text);
        driver.key(Key::Enter);
        EXPECT_FALSE(shows("ss"));
    };
    for (const char* noScene : {"-1", "12", "x"}) answer(noScene);
    EXPECT_EQ(matchCount(), 0U);
    answer("1");
    // Scene 1 brings three matches and scene 0 one more, which makes the 4 below.
    EXPECT_EQ(matchCount(), 3U);
    answer("");  // The preset, 0.
    EXPECT_EQ(matchCount(), 4U);
}

// Both gestures end at the same point, so what differs is where they begin: the one from {20, 60}
// stages nothing, the one from {20, 20} does. While the finger is down the number under it is
// shown, and staging waits for the release.
TEST_F(ScreenshotTool, TheStripStagesTheSceneWhereTheFingerIsLifted) {
    driver.drag({20, 60}, {170, 300});
    EXPECT_EQ(matchCount(), 0U);
    driver.press({20, 20});
    driver.moveTo({170, 300});
    EXPECT_TRUE(shows("2"));
    driver.release();
    EXPECT_EQ(settings.currentTheme, "¤themes;pastel");
}

TEST_F(ScreenshotTool, CapturesEveryLanguageAndPutsEverythingBack) {
    // This name is in use, so the Italian picture has to be saved as number 1, which is the file
    // looked for below.
    driver.writeSaved("screenies/it-IT/1080x1920_0.png", "taken");
    openScreen<oMenuSidenav>(driver, true);
    // Pictures need real pixels, so drawing is rasterised for as long as the capture runs.
    driver.window.rasterising = true;
    driver.key(Key::F10);
    driver.frames(3);
    driver.key(Key::F10);  // Must not take the capture's language for the user's.
    ASSERT_TRUE(driver.waitUntil([] { return !screenshot.takingScreenshot; }));
    driver.window.rasterising = false;

    std::vector<Bytes> pictures;
    for (const char* name : {"sv-SE/1080x1920_0", "en-US/1080x1920_0", "it-IT/1080x1920_1"}) {
        const auto picture =
            loadPng(driver.saveArea.path() / "screenies" / (std::string(name) + ".png"));
        ASSERT_TRUE(picture) << name;
        EXPECT_EQ(picture->size, (Size{1080, 1920}));
        // The last pixel of the bottom right corner; opaque means that the drawing reached the
        // whole enlarged size.
        EXPECT_EQ(picture->alphaAt(1079, 1919), 255);
        // Equal pixels would mean that two languages were captured without the texts changing in
        // between.
        EXPECT_TRUE(std::ranges::find(pictures, picture->pixels) == pictures.end()) << name;
        pictures.push_back(picture->pixels);
    }

    // The capture has changed both the language and the screen size, and a few frames later both
    // must be the user's again.
    driver.frames(10);
    EXPECT_EQ(localize("meta", "localized"), "English");
    EXPECT_EQ(display.screen(), (Rect{0, 0, 540, 960}));
}

// The chat is open before the capture starts, so names and messages already on screen have to
// change with each language and change back at the end.
TEST_F(ScreenshotTool, EachLanguageShowsItsOwnNamesAndChat) {
    driver.key(Key::F4);
    const GamePtr game = gameStore.all().back();
    driver.tap({270, 460});
    driver.wait(transitionSeconds);
    driver.tapTag("chat");
    driver.wait(1);

    // In the middle of each language's frames, what is drawn and what the match holds.
    const auto look = [&](std::string_view key) { return localize("store_screenies", key); };
    std::map<std::string, std::vector<std::string>> seen;
    driver.key(Key::F10);
    std::string language;
    for (int frame = 0; screenshot.takingScreenshot; driver.frame()) {
        // `exchange` hands back the language of the pass before. The count goes back to 0 when it
        // differs and grows by one while it stays the same, so 6 comes up once in each unbroken
        // run of a language.
        frame = std::exchange(language, settings.currentLanguage) == language ? frame + 1 : 0;
        if (frame != 6) continue;
        SCOPED_TRACE(language);
        EXPECT_TRUE(shows(look("chat_2")));
        EXPECT_EQ(get_username(game->player2), look("name_7"));  // Above the friend's messages.
        EXPECT_EQ(game->player1Name, look("name_6"));
        seen[language] = {look("chat_2"), get_username(game->player2), game->player1Name};
    }
    // Has to stop the test here, since `seen[...]` below would quietly add an empty entry for a
    // language that was missed.
    ASSERT_EQ(seen.size(), 3U);
    EXPECT_NE(seen["sv-SE"], seen["en-US"]);
    EXPECT_NE(seen["it-IT"], seen["en-US"]);
    EXPECT_NE(seen["sv-SE"], seen["it-IT"]);

    driver.frame();
    // `look` reads the language in force at the call, so this now expects the user's own text.
    EXPECT_TRUE(shows(look("chat_2")));
    EXPECT_EQ(game->player2Name, "Iris");
}

}  // namespace
}  // namespace kestrow::test
