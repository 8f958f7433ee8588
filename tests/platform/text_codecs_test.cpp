/*
 * Checks the text codecs on tables of inputs and expected results, in both directions where a
 * codec has two. Damaged input has two outcomes: UTF-8 is repaired, while Base64 and JSON of the
 * wrong form give an empty result.
 */
#include <gtest/gtest.h>

#include "platform/base64.h"
#include "platform/json.h"
#include "platform/utf8.h"

namespace kestrow {
namespace {

// One damaged sequence gives one U+FFFD however many bytes it has: the three bytes of the cut-off
// emoji become one, and the `z` after a broken sequence survives.
TEST(Utf8, DamageBecomesOneReplacementCharacterAndTakesNothingElseWithIt) {
    const std::pair<std::string_view, std::u32string_view> cases[] = {
        {"aå€😀", U"aå€😀"},
        {"a\xFFz", U"a\uFFFDz"},
        {"a\xF0\x9F\x98", U"a\uFFFD"},  // Cut off.
        {"\xE2\x82z", U"\uFFFDz"},
        {"\xC0\xAF", U"\uFFFD"},      // Overlong.
        {"\xED\xA0\x80", U"\uFFFD"},  // A surrogate.
    };
    for (const auto& [bytes, expected] : cases) {
        EXPECT_EQ(decodeUtf8(bytes), expected);
        EXPECT_EQ(repairUtf8(bytes), encodeUtf8(expected));
    }
}

TEST(Base64, MatchesTheStandardAndRefusesAnythingElse) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\xFB\xFF", "+/8="}};
    for (const auto& [plain, text] : cases) {
        EXPECT_EQ(base64_buffer_encode(asBytes(plain)), text);
        EXPECT_EQ(asText(base64_buffer_decode(text).value()), plain);
        // The length comes from the text alone: "Zg==" stands for 3 bytes less 2 for its padding,
        // so 1.
        EXPECT_EQ(base64_get_length(text), plain.size());
    }
    for (const std::string_view bad : {"Zg", "Zg=a", "Z===", "====", "Zm9v\nYmF"}) {
        EXPECT_FALSE(base64_buffer_decode(bad)) << bad;
    }
}

TEST(Json, WritesCompactlyAndKeepsOnlyFlatMembers) {
    // The null, the nested object and the array of strings are dropped, while arrays of numbers
    // stay. The whole number 3.0 is written as 3.
    const auto object = JsonObject::decode(
        R"({ "a": 3.0, "b": [1, -1], "c": "å\"", "d": 0.5, "e": true, "f": null, "g": {}, "h": ["x"] })");
    EXPECT_EQ(object.value().encode(), R"({"a":3,"b":[1,-1],"c":"å\"","d":0.5,"e":true})");
}

TEST(Json, DeepNestingDoesNotExhaustTheStack) {
    // An array within an array, 200,000 deep, so the outermost holds one element. As an object the
    // same text is refused, since it starts with an array.
    const std::string deep = std::string(200'000, '[') + std::string(200'000, ']');
    EXPECT_EQ(JsonObject::decodeArray(deep).value().size(), 1U);
    EXPECT_FALSE(JsonObject::decode(deep));
}

}  // namespace
}  // namespace kestrow
