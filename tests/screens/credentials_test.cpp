/*
 * Checks the rules for passwords and e-mail addresses on tables of accepted and refused examples.
 * A password gets one verdict, from length through variety and runs to the user's own data. The
 * common passwords depend on the global `passwordBlacklist`, so the tests reset or build it before
 * relying on a verdict.
 */
#include "screens/account/credentials.h"

#include <gtest/gtest.h>

#include "support/test_host.h"

namespace kestrow {
namespace {

using enum PasswordVerdict;

TEST(PasswordRule, TheFirstBrokenRuleDecides) {
    // Without the list no case can come out as `Common`, which leaves the other rules to decide.
    passwordBlacklist.reset();
    // Length counts characters, and six must remain once each run is counted as one. "abc#k7!x"
    // has 8 and keeps 6, so it passes; "abc#x!789" has 9, loses 2 for each of its two runs and
    // fails with 5. Of an e-mail address only the part before the first @ matters, and an empty
    // one matches nothing.
    const struct {
        const char* password;
        PasswordVerdict verdict;
        const char* username = "";
        const char* email = "";
    } cases[] = {
        {"k9#vT", TooShort},
        {"åäöéü", TooShort},  // Ten bytes.
        {"k9#vT2", Acceptable},
        {"abcabc", TooFewDistinct},
        {"aAbBaA", Acceptable},
        {"ABCDEF", MostlyRuns},
        {"fedcba", Acceptable},
        {"987654", MostlyRuns},
        {"abc#k7!x", Acceptable},  // A run of three counts as one.
        {"abc#k7!", MostlyRuns},
        {"7mnop#k!", MostlyRuns},
        {"abc#x!789", MostlyRuns},  // Both runs are charged.
        {"opa#k7!", MostlyRuns},    // The keyboard's rows are joined.
        {"yzab#7", Acceptable},     // No sequence wraps around.
        {"fgh#k7!x2", MostlyRuns},  // In the alphabet and on the keyboard.
        {"aabc#7!", MostlyRuns},    // The character that ends a run may start the next.
        {"my-MAYA-77", HoldsUserInfo, "Maya"},
        {"my-åsa-77", HoldsUserInfo, "Åsa"},
        {"x-Bird-77", HoldsUserInfo, "", "bird@a@example.org"},
        {"x-Bird-77", HoldsUserInfo, "", "bird"},
        {"example.org7", Acceptable, "", "bird@example.org"},
        {"k9#vT2", Acceptable, "", "@example.org"},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(scr_password_check(each.password, each.username, each.email), each.verdict)
            << each.password;
    }
}

TEST(PasswordRule, RefusesExactlyTheListedPasswordsOnceTheListIsBuilt) {
    const test::TestHost machine;
    loadCommonPasswords();
    // Loading may leave a built list behind. Without one, even "password" passes, which shows that
    // the refusals below come from the list.
    passwordBlacklist.reset();
    EXPECT_EQ(scr_password_check("password", "", ""), Acceptable);

    ensurePasswordBlacklist();
    EXPECT_EQ(passwordBlacklist->size(), 715U);
    for (const std::string& common : scr_get_array_of_common_passwords()) {
        EXPECT_EQ(scr_password_check(common, "", ""), Common) << common;
    }
    EXPECT_EQ(scr_password_check("password", "", ""), Common);
    // The comparison is exact: one capital letter makes it another password.
    EXPECT_EQ(scr_password_check("passworD", "", ""), Acceptable);
}

TEST(EmailRule, WantsALocalPartAHostAndATopLevel) {
    // 251 + 4 makes 255 characters, the longest address accepted. Blanks around it are trimmed
    // before counting, so a leading space still passes, while one more letter makes 256 and fails.
    const std::string longest = std::string(251, 'a') + "@b.c";
    for (const std::string& good : std::vector<std::string>{"a@b.c", " a@b.c\t", "a@@b.c", "@@b.c",
                                                            "a b@c..d", " " + longest}) {
        EXPECT_TRUE(scr_email_check(good)) << good;
    }
    for (const std::string& bad : std::vector<std::string>{"", " ", "a.b", " @b.c", "a@.c", "a@b. ",
                                                           "a.b@c", "a@b.c@d", "a" + longest}) {
        EXPECT_FALSE(scr_email_check(bad)) << bad;
    }
}

}  // namespace
}  // namespace kestrow
