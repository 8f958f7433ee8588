/*
 * Writes an English and a Swedish source, runs the asset builder on them as a separate process,
 * and either imports the result as the game does or reads the builder's complaint. Sources, output
 * and complaints share the test's save folder. The last test reads the languages from the game's
 * own folder instead.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "foundation/localization.h"
#include "platform/files.h"
#include "support/test_host.h"

namespace kestrow {
namespace {

// In a raw string `\n` stays a backslash and a letter, which must come out as a line break. The
// second `=` in the greeting shows that only the first one ends the key.
const std::string english = R"(
# A comment.
[menu]
hello = Hello, %NAME%!\nWelcome: 1 = 1
apple(1) = an apple
apple(default) = %NUM% apples
)";

/// Runs the asset builder on English and on a translation.
class LanguageCompiler : public testing::Test {
protected:
    bool compile(const std::string& swedish) {
        machine.writeSaved("en-US.txt", english);
        machine.writeSaved("sv-SE.txt", swedish);
        const auto quoted = [](const std::filesystem::path& path) {
            return "'" + path.string() + "' ";
        };
        // The space that `quoted` adds also keeps the 2 of `2>` from joining the path before it.
        const std::string command =
            quoted(host.dataFolder.parent_path() / "kestrow-asset-builder") + "languages " +
            quoted(folder) + quoted(folder) + "2>" + quoted(folder / "errors");
        return std::system(command.c_str()) == 0;
    }

    test::TestHost machine;
    // Declared after `machine`, from which it is initialised.
    const std::filesystem::path folder = machine.saveArea.path();
};

TEST_F(LanguageCompiler, WritesWhatTheGameReads) {
    ASSERT_TRUE(
        compile("[menu]\r\nhello = Hej %NAME%\r\napple(1) = %NUM% äpple\r\n"
                "apple(2-4,7) = några äpplen\r\napple(default) = %NUM% äpplen\r\n"));

    localization_import(folder, "en-US", "en-US");
    EXPECT_EQ(localize("menu", "hello"), "Hello, %NAME%!\nWelcome: 1 = 1");

    localization_import(folder, "sv-SE", "en-US");
    EXPECT_EQ(localize("menu", "hello"), "Hej %NAME%");
    EXPECT_EQ(localize_digit("menu", "apple", 1), "1 äpple");
    // 3 lies within 2-4, while 5 is neither there nor 7 and falls to the default.
    EXPECT_EQ(localize_digit("menu", "apple", 3), "några äpplen");
    EXPECT_EQ(localize_digit("menu", "apple", 5), "5 äpplen");
}

TEST_F(LanguageCompiler, RefusesATranslationThatDepartsFromEnglish) {
    const std::string apples = "[menu]\napple(default) = %NUM% äpplen\n";
    const std::pair<std::string, const char*> cases[] = {
        {apples, "sv-SE lacks menu;hello"},
        {apples + "hello = Hej", "other placeholders in menu;hello"},
        {apples + "hello = Hej %NAMN%", "other placeholders in menu;hello"},
        {apples + "hello = %NAME% %NAME%", "other placeholders in menu;hello"},
        {"[menu]\nhello = %NAME%\napple = %NUM% äpplen", "sv-SE lacks menu;%apple"},
        {english + "bye = Hej då", "unknown key menu;bye"},
        {apples + "hello = %NAME%\nhello = %NAME%", "sv-SE.txt:4: hello is given twice"},
        {apples + "hello %NAME%", "sv-SE.txt:3: expected"},
        {"hello = %NAME%", "sv-SE.txt:1: expected"},
    };
    for (const auto& [swedish, message] : cases) {
        EXPECT_FALSE(compile(swedish)) << swedish;
        EXPECT_PRED_FORMAT2(testing::IsSubstring, message, machine.readSaved("errors"));
        // The folder is shared by the cases, so a file left by one refusal would fail here.
        EXPECT_FALSE(fileExists(folder / "sv-SE.lang"));
    }
}

TEST(Languages, EachKnowsItsNameAndAsksForTheWordsOfItsJoke) {
    const test::TestHost machine;
    for (const auto& [name, code] : languages) {
        localization_import(languageFolderRoot(), code, code);
        EXPECT_EQ(localize("meta", "localized"), name);
        // What the user is told to type must appear word for word in the prompt.
        EXPECT_PRED_FORMAT2(testing::IsSubstring, localize("menu_account", "delete_your_pass"),
                            localize("menu_account", "delete_enter_pass"));
    }
}

}  // namespace
}  // namespace kestrow
