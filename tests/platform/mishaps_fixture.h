#pragma once

// The linker sends the program's calls of write, fsync, rename and renameat2 through wrappers,
// which count them down to the one that is to go wrong, or before which another program acts.

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string_view>

namespace kestrow::test {

enum class Mishap { Error, Death };

struct Mishaps {
    Mishap mishap = Mishap::Error;
    int error = ENOSPC;        ///< For `Mishap::Error`.
    int callsUntilMishap = 0;  ///< 0 for none.
    /// What another program does just before the call that it counts down to goes ahead.
    std::function<void()> interruption;
    int callsUntilInterruption = 0;  ///< 0 for none.
};

/// Cleared by each test that sets it.
inline Mishaps mishaps;

/// Writes a file as another program would, which neither takes the save area's lock nor goes
/// through the wrappers.
void writeAsAnotherProgram(const std::filesystem::path& path, std::string_view content);

}  // namespace kestrow::test
