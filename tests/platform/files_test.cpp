#include "platform/files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <thread>

#include "support/test_host.h"

// The linker sends the program's calls of these three through the wrappers, which count them down
// to the one that is to go wrong.
namespace {

enum class Mishap { Error, Death };

Mishap mishap = Mishap::Error;
int callsUntilMishap = 0;

bool goesWrong() {
    if (callsUntilMishap == 0 || --callsUntilMishap > 0) return false;
    if (mishap == Mishap::Death) std::raise(SIGKILL);
    errno = ENOSPC;
    return true;
}

}  // namespace

// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" {
ssize_t __real_write(int file, const void* data, size_t size);
int __real_fsync(int file);
int __real_rename(const char* from, const char* to);

ssize_t __wrap_write(int file, const void* data, size_t size) {
    // Short writes give every part of the content a step of its own.
    if (callsUntilMishap > 0) size = std::min<size_t>(size, 4);
    return goesWrong() ? -1 : __real_write(file, data, size);
}
int __wrap_fsync(int file) {
    return goesWrong() ? -1 : __real_fsync(file);
}
int __wrap_rename(const char* from, const char* to) {
    return goesWrong() ? -1 : __real_rename(from, to);
}
}
// NOLINTEND(bugprone-reserved-identifier)

namespace kestrow {
namespace {

namespace fs = std::filesystem;

class ReplaceFile : public testing::Test {
protected:
    /// Three writes, a sync and the rename; after them the folder's sync.
    static constexpr int stepsBeforeItIsReplaced = 5;
    static constexpr std::string_view oldText = "the old";
    static constexpr std::string_view newText = "all the new";

    void SetUp() override { ASSERT_FALSE(replaceFile(path, oldText)); }
    void TearDown() override { callsUntilMishap = 0; }

    [[nodiscard]] std::ptrdiff_t filesInFolder() const {
        return std::distance(fs::directory_iterator(path.parent_path()), {});
    }

    test::TemporaryFolder folder;
    fs::path path = folder.path() / "made" / "file.json";
};

TEST_F(ReplaceFile, AFailureAtAnyStepIsReportedAndLeavesTheOldFileAlone) {
    mishap = Mishap::Error;
    for (int step = 1; step <= stepsBeforeItIsReplaced; ++step) {
        callsUntilMishap = step;
        EXPECT_EQ(replaceFile(path, newText), std::errc::no_space_on_device) << step;
        EXPECT_EQ(readFile(path), oldText) << step;
        EXPECT_EQ(filesInFolder(), 1) << step;
    }
    callsUntilMishap = stepsBeforeItIsReplaced + 1;
    EXPECT_FALSE(replaceFile(path, newText));
    EXPECT_EQ(readFile(path), newText);
}

TEST_F(ReplaceFile, AKillAtAnyStepLeavesTheOldFileOrTheNewAndNoLitterForGood) {
    for (int step = 1; step <= stepsBeforeItIsReplaced + 1; ++step) {
        const auto die = [&] {
            mishap = Mishap::Death;
            callsUntilMishap = step;
            std::ignore = replaceFile(path, newText);
        };
        EXPECT_EXIT(die(), testing::KilledBySignal(SIGKILL), "");
        EXPECT_EQ(readFile(path), step <= stepsBeforeItIsReplaced ? oldText : newText) << step;
    }
    EXPECT_EQ(filesInFolder(), 1);
}

TEST_F(ReplaceFile, TwoWritersNeverMixTheirContent) {
    const std::string ones(50'000, '1');
    const std::string twos(30'000, '2');
    const auto write = [&](const std::string& text) {
        for (int i = 0; i < 30; ++i) {
            EXPECT_FALSE(replaceFile(path, text));
            const std::optional<std::string> found = readFile(path);
            EXPECT_TRUE(found == ones || found == twos);
        }
    };
    const std::jthread other(write, ones);
    write(twos);
}

TEST_F(ReplaceFile, AnOwnerOnlyFileIsPrivateEvenIfTheOldOneWasNot) {
    fs::permissions(path, fs::perms::all);
    ASSERT_FALSE(replaceFile(path, newText, FileAccess::OwnerOnly));
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

}  // namespace
}  // namespace kestrow
