/*
 * Builds the monkey's typed text by joining random scraps with nothing between them, so neighbours
 * can merge into sequences that no single scrap holds.
 */
#include "monkey/dice.h"

#include <string_view>

namespace kestrow::monkey {
namespace {

using namespace std::string_view_literals;

// clang-format off
constexpr std::string_view scraps[] = {
    "a", "good game", " ", "   ", "Wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww", "@", ":", "42",
    "åäö", "e\u0301", "日本語", "שלום",
    "😀", "👍🏽", "🇸🇪", "👨‍👩‍👧‍👦", "1️⃣", "\u200D", "\uFE0F",
    "%NAME%", "¤game_data;local", "¤", "#", "\\", "\"",
    "\n", "\r\n", "\t", "\x7F", "\0"sv,
    "\xFF", "\x80", "\xC3", "\xF0\x9F", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80",
};
// clang-format on

}  // namespace

// One text in 25 may run to 150 scraps, the others to 5.
std::string Dice::text() {
    std::string text;
    for (int count = between(1, oneIn(25) ? 150 : 5); count > 0; --count) text += pick(scraps);
    return text;
}

}  // namespace kestrow::monkey
