// The input is a text, as a name or a chat message may be: any bytes at all. It is searched for
// emoji, measured, drawn, and broken into lines in every way that the program has.

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

#include "emoji/catalogue.h"
#include "emoji/emoji_text.h"
#include "foundation/fonts.h"
#include "foundation/strings.h"
#include "fuzz/harness.h"
#include "fuzz/targets.h"
#include "online/chat/chat.h"
#include "platform/canvas.h"
#include "platform/files.h"
#include "platform/utf8.h"
#include "ui/items/label.h"

namespace kestrow::fuzz {
namespace {

// Slack for widths that are summed in floating point: a line that comes out a hair over the limit
// still counts as fitting.
constexpr double rounding = 1e-6;

/// Every beginning of an emoji's sequence, with the emoji's index where it is a whole one. This is
/// read from the catalogue file without the program's trie.
using Beginnings = std::map<std::u32string, std::optional<int>, std::less<>>;

// An emoji's index is the number of its line, counted from 0, so the order of the catalogue file
// matters.
Beginnings readBeginnings() {
    Beginnings beginnings;
    std::istringstream file(readFile(host.dataFolder / "emoji/catalogue.txt").value());
    int index = 0;
    for (std::string line; std::getline(file, line); ++index) {
        std::istringstream fields(line);
        std::uint32_t number = 0;
        fields >> number >> number >> number >> std::hex;  // Its sheet and its cell.
        // Grows by one code point at a time, and each stage is entered as a beginning. try_emplace
        // leaves an existing entry alone, so a short emoji keeps its index when a longer one
        // starts with it.
        std::u32string sequence;
        while (fields >> number) beginnings.try_emplace(sequence += static_cast<char32_t>(number));
        // Assigned, not emplaced, because the loop above, or a longer emoji on an earlier line,
        // has already entered this sequence without an index.
        beginnings[sequence] = index;
    }
    return beginnings;
}

// Follows the text for as long as it is the beginning of some emoji, and the last step decides.
// There is no falling back: if A and ABC are emoji and AB is not, the text ABX matches at length
// 1, loses the match at length 2 and stops at length 3, so the result is empty.
std::optional<EmojiMatch> plainMatch(std::u32string_view text) {
    // Read once per process, at the first call, so the data folder has to be known by then.
    static const Beginnings beginnings = readBeginnings();
    std::optional<EmojiMatch> match;
    for (int length = 1; length <= std::ssize(text); ++length) {
        const auto found = beginnings.find(text.substr(0, length));
        if (found == beginnings.end()) break;
        match = found->second ? std::optional(EmojiMatch{*found->second, length}) : std::nullopt;
    }
    return match;
}

/// A text taken apart.
struct Content {
    std::vector<int> emoji;
    std::u32string characters;  ///< Those outside the emoji.
};

// The program's search is compared at each position that is not inside an emoji already found,
// also where neither finds one. It counts characters from 1, hence `at + 1`.
Content takeApart(std::u32string_view text) {
    Content content;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const std::optional<EmojiMatch> match = plainMatch(text.substr(at));
        require(string_char_at_emoji_data(text, static_cast<int>(at) + 1) == match,
                "the longest path through the catalogue decides");
        if (match) {
            content.emoji.push_back(match->index);
            // The loop adds the last step itself: an emoji of length 3 at position 4 moves `at` to
            // 6, and the next round starts at 7.
            at += match->length - 1;
        } else {
            content.characters += text[at];
        }
    }
    return content;
}

// `unwanted` is a set of single characters, not a sequence to look for.
std::u32string without(std::u32string_view unwanted, std::u32string text) {
    std::erase_if(text, [&](char32_t c) { return unwanted.find(c) != std::u32string::npos; });
    return text;
}

// Makes texts comparable wherever their lines break: "a  b\nc" gives a, b and c, since the empty
// pieces between neighbouring spaces are dropped.
std::vector<std::string> wordsOf(std::string text) {
    std::ranges::replace(text, '\n', ' ');
    std::vector<std::string> words = string_split(text, " ");
    std::erase(words, "");
    return words;
}

/// Spaces at the end of a line show nothing.
double visibleWidth(const Font& font, std::string_view line) {
    // For a line of nothing but spaces the search returns npos, and npos + 1 wraps round to 0,
    // which leaves an empty piece.
    return font.width(line.substr(0, line.find_last_not_of(' ') + 1));
}

void checkDrawing(std::string_view text, const Content& content, const Font& font) {
    require(string_contains_emoji(text) == !content.emoji.empty(), "every emoji is noticed");
    std::u32string drawn;
    canvas.setFont(font);
    canvas.textWatcher = [&](std::string_view piece) { drawn += decodeUtf8(piece); };
    draw_text_scaled_colored_emoji_batched(0, 0, text, 0.5, black, 1);
    // The watcher refers to the local `drawn`, so it must be gone before this function returns.
    canvas.textWatcher = nullptr;
    require(drawn == without({&variationSelector, 1}, content.characters),
            "every character is drawn");

    // Halved to match the scale of 0.5 in the drawing call above, which starts at x = 0.
    const double width = 0.5 * string_width_emoji(text);
    std::size_t queued = 0;
    for (const std::vector<QueuedEmoji>& queue : emojiCatalogue.emojiDataSheetLists) {
        for (const QueuedEmoji& emoji : queue) {
            require(emoji.at.x > 0 && emoji.at.x < width, "emoji lie within the measured width");
        }
        queued += queue.size();
    }
    require(queued == content.emoji.size(), "every emoji is drawn");
    // The queues are counted before this call, which draws from them.
    draw_emoji_batched();
    canvas.present();
}

/// For the breakers that keep words whole.
void checkWordLines(const std::string& text, const std::vector<std::string>& lines,
                    const Font& font, double width) {
    std::vector<std::string> words;
    for (const std::string& line : lines) {
        require(!string_contains(line, "\n"), "a line holds no line feed");
        const std::vector<std::string> inLine = wordsOf(line);
        // A word wider than the limit may stand alone on its line. At width 0, no two words with a
        // visible width may share one.
        require(inLine.size() <= 1 || visibleWidth(font, line) <= width + rounding,
                "only a single word overflows");
        words.insert(words.end(), inLine.begin(), inLine.end());
    }
    require(words == wordsOf(text), "no word is lost, split or moved");
    // A feed at the very end needs no empty line after it: "a\nb\n" has two feeds, and the two
    // lines a and b are enough.
    require(std::ssize(lines) >= std::ranges::count(text, '\n'), "every line feed ends a line");
}

void checkChatLines(const std::string& text, const Content& content, const Font& font,
                    double width) {
    ChatMessage message("", 0, text, true);
    message.CalculateText(font, width);

    // A line ends after the character or the emoji that fills it.
    const double widest = width + 2 * font.lineHeight();
    // Just spaces are removed from what is shown, while line feeds and variation selectors are
    // removed from the message as well. One of those left in a line therefore fails the
    // comparison.
    std::u32string shown;
    for (const std::string& line : message.formattedContent) {
        require(visibleWidth(font, string_trim(line)) <= widest, "a chat line keeps to its width");
        shown += decodeUtf8(line);
    }
    require(without(U" ", shown) == without(U" \n\uFE0F", content.characters),
            "no character of a message is lost or moved");

    std::vector<int> emoji;
    std::pair<int, double> before{0, 0};
    for (const PlacedEmoji& placed : message.formattedEmoji) {
        require(placed.line < std::ssize(message.formattedContent), "an emoji has a line");
        require(placed.x <= widest, "an emoji keeps to the width");
        const std::pair place(placed.line, placed.x);
        // exchange hands back the previous place while it stores the new one. The comparison is
        // strict, so two emoji can't share a place.
        require(std::exchange(before, place) < place, "emoji stand in their order");
        emoji.push_back(placed.index);
    }
    require(emoji == content.emoji, "no emoji of a message is lost");
}

}  // namespace

// Prepares the emoji and the fonts itself instead of launching the program. Both must be ready
// before anything is measured or drawn.
void fuzzText(std::string_view input) {
    cleanMachine();
    scr_emoji_setup();
    loadFonts();
    const Font& font = fonts.fontLightBigInput;

    const std::u32string codePoints = decodeUtf8(input);
    const std::string text = repairUtf8(input);
    require(encodeUtf8(codePoints) == text && decodeUtf8(text) == codePoints,
            "decoding and repairing agree");

    // The expectations come from the decoded text, while the drawing and both word breakers get
    // the raw input, so they have to cope with broken bytes themselves. The chat message gets the
    // repaired text.
    const Content content = takeApart(codePoints);
    checkDrawing(input, content, font);
    // Width 0 is the extreme case in which nothing visible fits.
    for (const double width : {0.0, 150.0, 800.0}) {
        checkWordLines(text, breakIntoLines(input, font, width), font, width);
        checkWordLines(text, string_split(font.wrap(input, width), "\n"), font, width);
        checkChatLines(text, content, font, width);
    }
}

}  // namespace kestrow::fuzz
