/*
 * Reads and writes whole files as raw bytes, and breaks text into the trimmed, numbered lines that
 * parsers work on.
 */
#include "files.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace kestrow::assets {

std::string readFile(const Path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path.string());
    return {std::istreambuf_iterator<char>(file), {}};
}

void writeFile(const Path& path, std::string_view bytes) {
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    // Flushing before the check brings out errors that would otherwise stay hidden in the buffer
    // until the file closes.
    file << bytes << std::flush;
    if (!file) throw std::runtime_error("cannot write " + path.string());
}

std::string trimmed(std::string_view text) {
    // The carriage return is among them, so lines that end in "\r\n" parse like any others.
    constexpr std::string_view blanks = " \t\r";
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(blanks) + 1 - first));
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    // With `<=`, a separator at the end still yields a last empty part: "a-" gives "a" and "", and
    // empty text gives one empty part.
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find(separator, start), text.size());
        parts.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

std::vector<SourceLine> sourceLines(std::string_view text) {
    std::vector<SourceLine> lines;
    int number = 0;
    for (const std::string& raw : split(text, '\n')) {
        // Skipped lines count too, so the numbers match the file.
        ++number;
        std::string line = trimmed(raw);
        if (!line.empty() && line.front() != '#') lines.push_back({number, std::move(line)});
    }
    return lines;
}

void appendLittleEndian(std::string& bytes, std::uint32_t value, int byteCount) {
    // The lowest byte goes first: 258 in four bytes is 2, 1, 0, 0. `byteCount` may be at most 4,
    // as shifting a 32-bit value by 32 is undefined.
    for (int i = 0; i < byteCount; ++i) bytes += static_cast<char>(value >> (8 * i));
}

}  // namespace kestrow::assets
