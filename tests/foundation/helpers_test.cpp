/*
 * Checks small helpers for strings, lists and the log, mostly at their edges: empty separators,
 * missing values and text beyond ASCII.
 */
#include <gmock/gmock.h>

#include "foundation/containers.h"
#include "foundation/log.h"
#include "foundation/strings.h"
#include "support/test_host.h"

namespace kestrow {
namespace {

using testing::ElementsAre;

TEST(Strings, SplitTrimSearchAndJoin) {
    EXPECT_THAT(string_split("abc", ""), ElementsAre("abc"));
    EXPECT_THAT(string_split("--", "--"), ElementsAre("", ""));
    EXPECT_THAT(string_split("a,b,", ","), ElementsAre("a", "b", ""));
    EXPECT_EQ(string_trim("\t a b \v\r\n"), "a b");
    EXPECT_EQ(string_trim("\t\t"), "");
    // Positions count code points from one, so the last dot is at 4; counted in bytes it would be
    // at 8.
    EXPECT_EQ(string_char_pos_last("å.😀.c", U'.'), 4);
    EXPECT_EQ(string_char_pos_last("abc", U'.'), std::nullopt);
    EXPECT_EQ(string_remove("a--b--", "--"), "ab");
    EXPECT_FALSE(string_contains("abc", ""));
    EXPECT_EQ(string_join_fast(std::vector<std::string_view>{"a", "", "c"}, ", "), "a, , c");
    EXPECT_EQ(parseInteger("80x"), std::nullopt);
}

TEST(Containers, OnlyTheFirstEqualEntryIsFoundOrDeleted) {
    std::vector list{4, 7, 4};
    // List indexes count from zero, unlike the string positions above.
    EXPECT_EQ(array_find_index(list, 4), 0);
    ds_list_delete_value(list, 4);
    ds_list_delete_value(list, 9);
    EXPECT_THAT(list, ElementsAre(7, 4));
    EXPECT_EQ(array_average(list), 5.5);
    EXPECT_EQ(ds_list_last(std::vector<int>{}), std::nullopt);
}

TEST(Log, SeparatesOnlyAdjacentNumbersAndKeepsTheNewestFifty) {
    const test::TestHost machine;
    debugList = {.debugMessagesEnabled = true};
    log("a", 1, 2.5, std::string("b"), -2147483648LL);
    log_buffer(Bytes{0x0A, 0xFF});
    // A comma goes only between 1 and 2.5, two numbers side by side, and the fraction is written
    // with two decimals.
    EXPECT_THAT(machine.desktop.log, ElementsAre("a1, 2.50b-2147483648", "0AFF"));

    for (int i = 0; i < 60; ++i) log(i);
    EXPECT_EQ(debugList.lines.size(), 50U);
    // New lines go in at the front, so the oldest drop off the far end.
    EXPECT_EQ(debugList.lines.front(), "59");
}

}  // namespace
}  // namespace kestrow
