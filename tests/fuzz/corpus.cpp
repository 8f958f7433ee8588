/*
 * Finds a fuzz target by name, lists its corpus folder and turns each file into the bytes that the
 * target runs on.
 */
#include "fuzz/corpus.h"

#include <algorithm>
#include <stdexcept>

#include "foundation/strings.h"
#include "platform/files.h"
#include "support/scripted_server.h"

namespace kestrow::fuzz {

namespace fs = std::filesystem;

const Target& findTarget(std::string_view name) {
    const auto found = std::ranges::find(targets, name, &Target::name);
    if (found == targets.end()) throw std::runtime_error("no target '" + std::string(name) + "'");
    return *found;
}

std::vector<fs::path> corpusOf(const Target& target) {
    // The empty braces stand for the end iterator. Directory order is unspecified, so the sort
    // below is what makes runs repeatable.
    std::vector<fs::path> files(fs::directory_iterator(fs::path(KESTROW_CORPUS) / target.name), {});
    std::ranges::sort(files);
    return files;
}

std::string readInput(const fs::path& file) {
    const std::optional<std::string> content = readFile(file);
    if (!content) throw std::runtime_error("can't read " + file.string());
    if (file.extension() != ".hex") return *content;

    std::string input;
    for (const std::string& line : string_split(*content, "\n")) {
        // Only a "#" in the first column marks a comment; each other line is decoded by itself and
        // appended.
        if (!line.starts_with('#')) input += asText(test::bytesOf(line));
    }
    return input;
}

}  // namespace kestrow::fuzz
