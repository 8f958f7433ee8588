#pragma once

#include <string>

#include "engine/engine.h"

namespace kestrow {

/// Runs the program on this machine until it ends, and returns its exit status. A failure that it
/// can't go on after is reported in one message.
[[nodiscard]] int runProgram(const std::string& saveAreaName, const Scene& mainScene);

}  // namespace kestrow
