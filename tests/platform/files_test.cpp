/*
 * Checks that files are replaced, created and moved as a whole or not at all. The global mishaps
 * makes a chosen file call fail, kill the process or let another program write in between, and the
 * tests go through the steps of an operation one by one. Each fixture resets it afterwards, so
 * that a mishap still waiting can't strike the next test. The functions return an error that is
 * false on success.
 */
#include "platform/files.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <thread>
#include <tuple>

#include "platform/mishaps_fixture.h"
#include "support/test_host.h"

namespace kestrow {
namespace {

namespace fs = std::filesystem;
using test::Mishap;
using test::mishaps;

[[nodiscard]] std::ptrdiff_t filesIn(const fs::path& folder) {
    return std::distance(fs::directory_iterator(folder), {});
}

class ReplaceFile : public testing::Test {
protected:
    /// Three writes, a sync and the rename; after them the folder's sync.
    static constexpr int stepsBeforeItIsReplaced = 5;
    static constexpr std::string_view oldText = "the old";
    static constexpr std::string_view newText = "all the new";

    // The folder "made" does not exist yet, so this also needs replaceFile to create it.
    void SetUp() override { ASSERT_FALSE(replaceFile(path, oldText)); }
    void TearDown() override { mishaps = {}; }

    [[nodiscard]] std::ptrdiff_t filesInFolder() const { return filesIn(path.parent_path()); }

    test::TemporaryFolder folder;
    fs::path path = folder.path() / "made" / "file.json";
};

TEST_F(ReplaceFile, AFailureAtAnyStepIsReportedAndLeavesTheOldFileAlone) {
    for (int step = 1; step <= stepsBeforeItIsReplaced; ++step) {
        mishaps.callsUntilMishap = step;
        EXPECT_EQ(replaceFile(path, newText), std::errc::no_space_on_device) << step;
        EXPECT_EQ(readFile(path), oldText) << step;
        // A count of one means that the temporary file was removed after the failure.
        EXPECT_EQ(filesInFolder(), 1) << step;
    }
    // The sixth step is the folder's sync. By then the new file is in place, so a failure there is
    // not reported.
    mishaps.callsUntilMishap = stepsBeforeItIsReplaced + 1;
    EXPECT_FALSE(replaceFile(path, newText));
    EXPECT_EQ(readFile(path), newText);
}

TEST_F(ReplaceFile, AKillAtAnyStepLeavesTheOldFileOrTheNewAndNoLitterForGood) {
    for (int step = 1; step <= stepsBeforeItIsReplaced + 1; ++step) {
        const auto die = [&] {
            mishaps = {.mishap = Mishap::Death, .callsUntilMishap = step};
            std::ignore = replaceFile(path, newText);
        };
        // The call dies in a child process, so mishaps stays unset here, while the files are those
        // of this test. Steps 1 to 5 leave the old text, and only the last leaves the new.
        EXPECT_EXIT(die(), testing::KilledBySignal(SIGKILL), "");
        EXPECT_EQ(readFile(path), step <= stepsBeforeItIsReplaced ? oldText : newText) << step;
    }
    // A killed call can't clean up, so its temporary file is cleared by the next one. The last
    // call dies after the rename, when none is left.
    EXPECT_EQ(filesInFolder(), 1);
}

TEST_F(ReplaceFile, TwoWritersNeverMixTheirContent) {
    const std::string ones(50'000, '1');
    // The texts differ in length and in their digit, so a mixed or cut file equals neither.
    const std::string twos(30'000, '2');
    const auto write = [&](const std::string& text) {
        for (int i = 0; i < 30; ++i) {
            EXPECT_FALSE(replaceFile(path, text));
            const std::optional<std::string> found = readFile(path);
            EXPECT_TRUE(found == ones || found == twos);
        }
    };
    // It is declared after the texts and joins when it is destroyed, so the other writer ends
    // before they and the folder go.
    const std::jthread other(write, ones);
    write(twos);
}

TEST_F(ReplaceFile, AnOwnerOnlyFileIsPrivateEvenIfTheOldOneWasNot) {
    fs::permissions(path, fs::perms::all);
    ASSERT_FALSE(replaceFile(path, newText, FileAccess::OwnerOnly));
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

class NewFile : public testing::Test {
protected:
    void TearDown() override { mishaps = {}; }

    test::TemporaryFolder folder;
    fs::path path = folder.path() / "file.json";
    fs::path other = folder.path() / "other.json";
};

TEST_F(NewFile, IsMadeWholeOrNotAtAllAndNeverReplacesAnother) {
    // Three writes, a sync and the move into place.
    for (int step = 1; step <= 5; ++step) {
        mishaps.callsUntilMishap = step;
        EXPECT_EQ(createFile(path, "all the new"), std::errc::no_space_on_device) << step;
        EXPECT_EQ(filesIn(folder.path()), 0) << step;
    }
    // The other file turns up once createFile is under way, so a look at the name beforehand is
    // not enough: the move into place must itself refuse a taken name.
    mishaps = {.interruption = [&] { test::writeAsAnotherProgram(path, "another's"); },
               .callsUntilInterruption = 1};
    EXPECT_EQ(createFile(path, "all the new"), std::errc::file_exists) << "one turns up meanwhile";
    EXPECT_EQ(createFile(path, "all the new"), std::errc::file_exists) << "one is there";
    EXPECT_EQ(readFile(path), "another's");
    EXPECT_EQ(filesIn(folder.path()), 1);

    EXPECT_FALSE(createFile(other, "all the new"));
    EXPECT_EQ(readFile(other), "all the new");
}

TEST_F(NewFile, ATemporaryNameThatCantBeClearedIsNotTakenForTheFilesName) {
    // A file left there by a program that was killed is removed; a folder can't be.
    const fs::path temporary = path.string() + ".tmp";
    fs::create_directory(temporary);
    // The error must differ from file_exists, which would tell the caller that the file itself is
    // there.
    EXPECT_EQ(createFile(path, "all the new"), FileError::TemporaryNameTaken);
    EXPECT_EQ(replaceFile(path, "all the new"), FileError::TemporaryNameTaken);
    EXPECT_FALSE(fileExists(path));
    EXPECT_TRUE(fs::is_directory(temporary));
}

TEST_F(NewFile, IsMovedOnlyToAFreeName) {
    // Where a file system can't refuse a taken name to a rename, a link is made and the old name
    // removed.
    for (const bool renameRefuses : {true, false}) {
        SCOPED_TRACE(renameRefuses ? "by a rename" : "by a link");
        ASSERT_FALSE(replaceFile(path, "first"));
        ASSERT_FALSE(replaceFile(other, "second"));
        const fs::path free = folder.path() / "free.json";
        // EINVAL is what Linux answers where a file system can't do a rename that refuses to
        // replace, so this leads to the way by a link.
        if (!renameRefuses) mishaps = {.error = EINVAL, .callsUntilMishap = 1};
        EXPECT_EQ(moveToFreeName(path, other), std::errc::file_exists);
        EXPECT_EQ(std::tuple(readFile(path), readFile(other)), std::tuple("first", "second"));

        // The first move used up its mishap, so it is set again for the second.
        if (!renameRefuses) mishaps = {.error = EINVAL, .callsUntilMishap = 1};
        EXPECT_FALSE(moveToFreeName(path, free));
        EXPECT_EQ(std::tuple(fileExists(path), readFile(free)), std::tuple(false, "first"));
        fs::remove(free);
    }
}

}  // namespace
}  // namespace kestrow
