#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/targets.h"

namespace kestrow::fuzz {

/// Throws when there is none of that name.
[[nodiscard]] const Target& findTarget(std::string_view name);

/// The files of a target's committed corpus, in order.
[[nodiscard]] std::vector<std::filesystem::path> corpusOf(const Target& target);

/// The bytes of an input file. One named "*.hex" spells them in the notation of `bytesOf`, and may
/// have comment lines that begin with "#".
[[nodiscard]] std::string readInput(const std::filesystem::path& file);

}  // namespace kestrow::fuzz
