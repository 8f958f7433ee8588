/*
 * Checks how emoji are found, measured and drawn within text. A lookup follows the catalogue's
 * tree from a given position, and searching, measuring and drawing treat the sequence it finds as
 * one emoji. Drawing splits the work: ordinary characters go to the canvas at once, while emoji
 * wait in one queue per sheet until a flush draws and empties the queues. The fixture loads the
 * catalogue and fonts first, since canvas, fonts and queues are shared globals.
 */
#include "emoji/emoji_text.h"

#include <gtest/gtest.h>

#include "emoji/catalogue.h"
#include "foundation/fonts.h"
#include "platform/canvas.h"
#include "support/test_host.h"

namespace kestrow {
namespace {

// Throws if the text does not begin with an emoji, so a mistyped literal cannot pass as an index.
int indexOf(std::u32string_view emoji) {
    return string_char_at_emoji_data(emoji, 1).value().index;
}

class EmojiText : public testing::Test {
protected:
    // The machine member is built before this body runs, although it is declared last, so both
    // loads find the test host in place.
    EmojiText() {
        scr_emoji_setup();
        loadFonts();
        canvas.setFont(font());
        canvas.setAlign(HAlign::Left, VAlign::Middle);
    }
    // A test's watcher holds a reference to a local vector, and the canvas outlives that vector.
    ~EmojiText() override { canvas.textWatcher = nullptr; }

    static const Font& font() { return fonts.fontLightBigInput; }
    static double emojiSize() { return 0.9 * font().lineHeight(); }

    test::TestHost machine;
};

// The walk goes down as far as the text matches, and only the node where it stops counts. A white
// flag with its selector stops on the way to the rainbow flag and gives nothing, with no return to
// the plain flag. The eye followed by a selector has no such branch, so it stops at the eye with
// length 1.
TEST_F(EmojiText, TheLongestPathThroughTheCatalogueDecides) {
    const struct {
        const char* what;
        std::u32string_view text;
        int length;  ///< Of the emoji at the start; 0 for none.
    } cases[] = {
        {"letter", U"a", 0},
        {"face", U"\U0001F600a", 1},
        {"heart, without its selector", U"\u2764\uFE0F", 1},
        {"skin tone", U"\U0001F44D\U0001F3FD!", 2},
        {"first of two flags", U"\U0001F1F8\U0001F1EA\U0001F1EE\U0001F1F9", 2},
        {"lone flag letter", U"\U0001F1F8", 1},
        {"white flag", U"\U0001F3F3 ", 1},
        {"white flag on its way to the rainbow flag", U"\U0001F3F3\uFE0F ", 0},
        {"rainbow flag", U"\U0001F3F3\uFE0F\u200D\U0001F308", 4},
        {"eye in a speech bubble", U"\U0001F441\u200D\U0001F5E8", 3},
        {"the same with selectors", U"\U0001F441\uFE0F\u200D\U0001F5E8\uFE0F", 1},
        {"keycap", U"#\u20E3", 2},
        {"keycap with a selector", U"1\uFE0F\u20E3", 0},
        {"digit", U"1", 0},
        {"kiss", U"\U0001F469\u200D\u2764\uFE0F\u200D\U0001F48B\u200D\U0001F468", 8},
        {"kiss cut short", U"\U0001F469\u200D\u2764\uFE0F\u200D\U0001F48B", 0},
    };
    for (const auto& [what, text, length] : cases) {
        EXPECT_EQ(string_char_at_emoji_data(text, 1).value_or(EmojiMatch{}).length, length) << what;
    }
}

TEST_F(EmojiText, PositionsCountFromOneAndMayLieOutsideTheText) {
    // The text has two code points: 1 is the letter, and 3 is already one past the end.
    for (const int position : {-1, 0, 1, 3, 4}) {
        EXPECT_FALSE(string_char_at_emoji_data(U"a\U0001F600", position)) << position;
    }
    EXPECT_EQ(string_char_at_emoji_data(U"a\U0001F600", 2),
              (EmojiMatch{indexOf(U"\U0001F600"), 1}));
}

TEST_F(EmojiText, FindsEmojiAnywhereInAText) {
    EXPECT_TRUE(string_contains_emoji("på väg 🚲"));
    // The flag and its selector give no match at position 1, so the search has to go on to the
    // face behind them.
    EXPECT_TRUE(string_contains_emoji("\U0001F3F3\uFE0F\U0001F600"));
    // The digit and the number sign are in the tree as beginnings of keycaps, which does not make
    // them emoji. The last text is a UTF-8 sequence cut short.
    for (const char* text : {"", "#1 på väg", "\U0001F3F3\uFE0F ", "\xF0\x9F\x98"}) {
        EXPECT_FALSE(string_contains_emoji(text)) << text;
    }
}

TEST_F(EmojiText, StripsOnlyTheFirstVariationSelector) {
    EXPECT_EQ(scr_string_strip_emoji_char("a\uFE0Fb\uFE0F"), "ab\uFE0F");
    EXPECT_EQ(scr_string_strip_emoji_char("ab"), "ab");
}

TEST_F(EmojiText, MeasuresAWholeSequenceAsOneEmoji) {
    EXPECT_EQ(string_width_emoji(""), 0);
    EXPECT_DOUBLE_EQ(string_width_emoji("å🇸🇪👍🏽"),
                     font().width(U'å') + 2 * emojiSize());
    // The selector is not part of the heart's match, so it is measured as a character of the font.
    EXPECT_DOUBLE_EQ(string_width_emoji("\u2764\uFE0F"),
                     emojiSize() + font().width(variationSelector));
}

TEST_F(EmojiText, DrawsCharactersAtOnceAndQueuesEmojiBetweenThem) {
    std::vector<std::string> drawn;
    canvas.textWatcher = [&](std::string_view text) { drawn.emplace_back(text); };
    // The selector is neither drawn nor given any room here: the distance between the two queued
    // emoji is the heart's size plus the x at half scale.
    draw_text_scaled_colored_emoji_batched(10, 20, "å\u2764\uFE0Fx😀", 0.5, black, 1);
    EXPECT_EQ(drawn, (std::vector<std::string>{"å", "x"}));

    // Both are everyday emoji, which share the first sheet.
    const std::vector<QueuedEmoji>& queue = emojiCatalogue.emojiDataSheetLists[0];
    ASSERT_EQ(queue.size(), 2u);
    const double size = emojiSize() * 0.5;
    EXPECT_EQ(queue[0].index, indexOf(U"\u2764"));
    EXPECT_DOUBLE_EQ(queue[0].size, size);
    EXPECT_DOUBLE_EQ(queue[0].at.y, 20);
    EXPECT_NEAR(queue[0].at.x, 10 + font().width(U'å') * 0.5 + 0.55 * size, 1e-9);
    EXPECT_NEAR(queue[1].at.x - queue[0].at.x, size + font().width(U'x') * 0.5, 1e-9);
}

TEST_F(EmojiText, AFlushDrawsEachQueuedImageOnceSheetBySheet) {
    machine.window.rasterising = true;
    canvas.setScreenSize({200, 200});
    canvas.clear(black, 1);
    // The disc is queued first but lies on the later sheet, so it ends up on top of the square:
    // the order of sheets decides, not that of the calls.
    scr_emoji_queue_emoji(indexOf(U"\U0001F535"), 100, 100, 20);  // A blue disc, on sheet 1.
    scr_emoji_queue_emoji(indexOf(U"\u2705"), 100, 100, 100);     // A green square, on sheet 0.
    EXPECT_EQ(canvas.readScreen().colorAt(100, 100), black);

    draw_emoji_batched();
    const Bitmap screen = canvas.readScreen();
    EXPECT_GT(screen.colorAt(100, 98).blue(), screen.colorAt(100, 98).green());
    // The square spans 55 to 145 across and 45 to 135 down.
    for (const auto& [x, y] : {std::pair{57, 70}, {142, 90}, {80, 47}, {120, 132}}) {
        EXPECT_GT(screen.colorAt(x, y).green(), screen.colorAt(x, y).blue()) << x << ", " << y;
    }
    for (const auto& [x, y] : {std::pair{53, 70}, {146, 90}, {80, 43}, {120, 136}}) {
        EXPECT_EQ(screen.colorAt(x, y), black) << x << ", " << y;
    }

    // The first flush emptied the queues, so a second one leaves the cleared screen black.
    canvas.clear(black, 1);
    draw_emoji_batched();
    EXPECT_EQ(canvas.readScreen().colorAt(100, 100), black);
}

}  // namespace
}  // namespace kestrow
