/*
 * Builds language files byte by byte in a temporary folder, imports them and checks what the
 * lookups return. An import reads the chosen language, then its chain of parents and last the
 * base, each filling only the keys still missing; a damaged file is skipped whole. Further tests
 * cover texts chosen by number, matching the device's language, and the wording of durations and
 * dates. The loaded texts are shared state that the lookups read, so an import or useLanguage
 * comes before them.
 */
#include "foundation/localization.h"

#include <gmock/gmock.h>

#include <cstdlib>

#include "foundation/buffer.h"
#include "foundation/language_file.h"
#include "foundation/time_text.h"
#include "support/test_host.h"

namespace kestrow {
namespace {

class Localization : public testing::Test {
protected:
    using Entries = std::vector<std::pair<std::string, std::string>>;

    /// A file with a parent and one further section, "s".
    static std::string languageFile(const std::string& parent, const Entries& entries) {
        // The file begins with its number of sections; each section has a name, a number of
        // entries and then pairs of key and value.
        BufferWriter file;
        file.s32(2).text("meta").s32(1).text("parent").text(parent);
        file.text("s").s32(static_cast<int>(entries.size()));
        for (const auto& [key, value] : entries) file.text(key).text(value);
        return std::string(asText(file.written()));
    }

    void write(const std::string& code, const std::string& parent, const Entries& entries) const {
        machine.writeSaved("languages/" + code + ".lang", languageFile(parent, entries));
    }
    void import(const std::string& code) const {
        localization_import(machine.saveArea.path() / "languages", code, "base");
    }

    test::TestHost machine;
};

TEST_F(Localization, ParentsAndThenTheBaseFillTheGaps) {
    write("child", "parent", {{"a", "child %NAME% %NAME% %NUM%"}});
    write("parent", "", {{"a", "parent"}, {"b", "parent"}});
    // The parent named by the base is not followed, which is why d stays missing below.
    write("base", "unfollowed", {{"b", "base"}, {"c", "base"}});
    write("unfollowed", "", {{"d", "unfollowed"}});
    import("child");

    // One replacement fills only the first placeholder of that name. With two pairs for the same
    // name, the second finds the first already filled and takes the next.
    EXPECT_EQ(localize_format("s", "a", "%NAME%", "Ann"), "child Ann %NAME% %NUM%");
    EXPECT_EQ(localize_format_many("s", "a", {{"%NAME%", "A"}, {"%NAME%", "B"}}),
              "child A B %NUM%");
    EXPECT_EQ(localize_digit("s", "a", 3), "child %NAME% %NAME% %NUM%");
    EXPECT_EQ(localize("s", "b"), "parent");
    EXPECT_EQ(localize_inline("¤s;c"), "base");
    // A missing key shows up as section and key. The inline form drops only its leading mark, and
    // a text without the mark comes back as it is.
    EXPECT_EQ(localize("s", "d"), "[s]: d");
    EXPECT_EQ(localize_inline("¤s;d"), "s;d");
    EXPECT_EQ(localize_inline("s;c"), "s;c");
    // Counts the child's own entry only; with those filled in from the parent and the base it
    // would be 3.
    EXPECT_EQ(localize_count_in_section("s"), 1);
}

TEST_F(Localization, ACircleOfParentsIsReportedOnceAndEndsTheImport) {
    write("loop", "loop", {{"a", "loop"}});
    write("base", "", {{"b", "base"}});
    import("loop");
    EXPECT_THAT(machine.desktop.messageBoxes, testing::ElementsAre("Recursion detected"));
    EXPECT_EQ(localize("s", "a"), "loop");
    EXPECT_EQ(localize("s", "b"), "[s]: b");
}

TEST_F(Localization, DamagedFilesAndCodesThatLeaveTheFolderAreSkippedWhole) {
    write("base", "", {{"a", "base"}});
    // This file really exists and is sound, so it is the path out of the folder that gets it
    // skipped.
    write("../outside", "", {{"a", "outside"}});
    write("escapes", "../outside", {});
    const std::string whole = languageFile("", {{"a", "cut"}, {"b", "cut"}});
    // Only the last terminator is missing, yet the complete entry a before it must not be used
    // either.
    machine.writeSaved("languages/cut.lang", whole.substr(0, whole.size() - 1));
    // Claims 2147483647 sections in a file of four bytes.
    machine.writeSaved("languages/huge.lang", "\xFF\xFF\xFF\x7F");

    for (const std::string code : {"../outside", "escapes", "cut", "huge", "missing"}) {
        machine.desktop.log.clear();
        import(code);
        EXPECT_EQ(localize("s", "a"), "base") << code;
        EXPECT_EQ(machine.desktop.logged("Skipped"), 1) << code;
    }
}

TEST(DigitEntry, LaterLinesWinAndAHugeRangeCostsNothing) {
    // A line is split at its first colon, so the text may hold another. The second line gives 3
    // the word few until the third replaces it. 2.5 lies between 2 and 4 but is no whole number,
    // so it gets the default.
    const DigitEntry entry = scr_import_localize_digit(
        "first\n1:one: 1\n2-4,7:few\n3,default:many\n10-9000000000000:lots\nx:bad");
    const std::pair<double, std::string_view> cases[] = {{1, "one: 1"}, {2, "few"},  {3, "many"},
                                                         {7, "few"},    {5, "many"}, {2.5, "many"},
                                                         {8e12, "lots"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(entry.textFor(number), text) << number;
}

TEST(Languages, AnExactOrALanguageOnlyMatchIsPicked) {
    EXPECT_EQ(matchLanguage("SV", "fi"), "sv-SE");
    EXPECT_EQ(matchLanguage("it", "IT"), "it-IT");
    EXPECT_EQ(matchLanguage("de", "US"), std::nullopt);
}

TEST_F(Localization, DurationsTakeTheFirstUnitThatFits) {
    useLanguage("en-US");
    constexpr double day = 86400;
    const std::pair<double, std::string_view> cases[] = {
        {1, "1 second"},        {89, "89 seconds"},     {100, "2 minutes"},
        {5399, "90 minutes"},   {3 * day, "3 days"},    {69 * day, "10 weeks"},
        {70 * day, "2 months"}, {913 * day, "2 years"}, {50 * 365.2422 * day, "5 decades"}};
    // Values are rounded to the nearest whole unit: 100 seconds are 1.67 minutes and read as 2. At
    // 69 days the unit is still weeks, 9.86 of them, and at 70 days it becomes months.
    for (const auto& [seconds, text] : cases) EXPECT_EQ(scr_formatted_time_left(seconds), text);
    EXPECT_EQ(scr_formatted_time_left(1e30), localize("time", "heat_death"));

    EXPECT_EQ(scr_get_formatted_time(5.9), "5");
    EXPECT_EQ(scr_get_formatted_time(65), "1:05");
    EXPECT_EQ(scr_get_formatted_time(3725), "1:02:05");
}

TEST_F(Localization, YesterdaysMessageKeepsItsOwnTimeAcrossAClockChange) {
    // Central European time, one hour ahead of UTC and two in summer, whatever zone the machine is
    // set to.
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    constexpr double hour = 3600;
    const double changeDayNoon =
        1774778400;  // 2026-03-29 12:00, hours after the clocks went forward.
    EXPECT_EQ(date_from_unix(changeDayNoon), (DateTime{2026, 3, 29, 10, 0, 0}));
    // The present is thus noon on the day after the change.
    machine.clock.start = static_cast<std::int64_t>(changeDayNoon + 24 * hour);

    const auto text = [&](double hours) {
        return chat_formatted_date((changeDayNoon + hours * hour) * 1000);
    };
    EXPECT_EQ(text(14.25), "02:15");
    EXPECT_EQ(text(0), "Yesterday 12:00");
    // Eleven hours before noon is 23:00 UTC, which was midnight under the winter offset; today's
    // summer offset would give 01:00. Half an hour earlier belongs to the day before and gets a
    // date.
    EXPECT_EQ(text(-11), "Yesterday 00:00");
    EXPECT_EQ(text(-11.5), shortDateText(changeDayNoon - 24 * hour));
    // The variable belongs to the whole process, so later tests would inherit the zone.
    unsetenv("TZ");
}

}  // namespace
}  // namespace kestrow
