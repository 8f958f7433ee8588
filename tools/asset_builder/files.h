#pragma once

// Whole-file access and the line-based form that all of the builder's sources share. Everything
// in the builder reports a failure by throwing, and `main` prints the message.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kestrow::assets {

using Path = std::filesystem::path;

[[nodiscard]] std::string readFile(const Path& path);
/// Also makes the folders that lead to `path`.
void writeFile(const Path& path, std::string_view bytes);

[[nodiscard]] std::string trimmed(std::string_view text);
[[nodiscard]] std::vector<std::string> split(std::string_view text, char separator);

struct SourceLine {
    int number = 0;  ///< From 1, for messages.
    std::string text;
};

/// The trimmed lines of `text` that are neither empty nor comments, which start with '#'.
[[nodiscard]] std::vector<SourceLine> sourceLines(std::string_view text);

void appendLittleEndian(std::string& bytes, std::uint32_t value, int byteCount);

}  // namespace kestrow::assets
