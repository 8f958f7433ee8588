/*
 * Stands between the program and four file calls. Each wrapper first asks `goesWrong`, which runs
 * a due interruption and then lets the call through to the real function, fails it with -1 and
 * `errno`, or kills the process. The countdowns in the shared `mishaps` run across all four
 * functions together, so a write and a rename use up steps of the same count.
 */
#include "platform/mishaps_fixture.h"

#include <sys/types.h>

#include <algorithm>
#include <csignal>
#include <cstddef>
#include <fstream>
#include <utility>

namespace {

using kestrow::test::Mishap;
using kestrow::test::mishaps;

// True only for the call that takes the counter from 1 to 0: a counter of 2 gives false, then
// true. A spent counter stays at 0 and doesn't fire again.
bool countsDown(int& calls) {
    return calls > 0 && --calls == 0;
}

bool goesWrong() {
    if (countsDown(mishaps.callsUntilInterruption)) {
        // The other program's calls don't count.
        const int pending = std::exchange(mishaps.callsUntilMishap, 0);
        // Its own countdown is already at 0, so wrapped calls made in here can't start it again.
        mishaps.interruption();
        mishaps.callsUntilMishap = pending;
    }
    if (!countsDown(mishaps.callsUntilMishap)) return false;
    if (mishaps.mishap == Mishap::Death) std::raise(SIGKILL);
    errno = mishaps.error;
    return true;
}

}  // namespace

void kestrow::test::writeAsAnotherProgram(const std::filesystem::path& path,
                                          std::string_view content) {
    std::ofstream(path, std::ios::binary) << content;
}

// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" {
ssize_t __real_write(int file, const void* data, size_t size);
int __real_fsync(int file);
int __real_rename(const char* from, const char* to);
int __real_renameat2(int fromFolder, const char* from, int toFolder, const char* to,
                     unsigned flags);

// Ten bytes thus take three steps of 4, 4 and 2, if the caller goes on after a short write.
ssize_t __wrap_write(int file, const void* data, size_t size) {
    // Short writes give every part of the content a step of its own.
    if (mishaps.callsUntilMishap > 0) size = std::min<size_t>(size, 4);
    return goesWrong() ? -1 : __real_write(file, data, size);
}
int __wrap_fsync(int file) {
    return goesWrong() ? -1 : __real_fsync(file);
}
int __wrap_rename(const char* from, const char* to) {
    return goesWrong() ? -1 : __real_rename(from, to);
}
int __wrap_renameat2(int fromFolder, const char* from, int toFolder, const char* to,
                     unsigned flags) {
    return goesWrong() ? -1 : __real_renameat2(fromFolder, from, toFolder, to, flags);
}
}
// NOLINTEND(bugprone-reserved-identifier)
