/*
 * Decodes a language file: a count of sections, then for each its name, a count of entries and the
 * pairs of key and value. A key that starts with `digitMark` has its value parsed into a
 * `DigitEntry`, which later picks a wording by number through `textFor`; other values stay plain
 * strings.
 */
#include "foundation/language_file.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "foundation/buffer.h"
#include "foundation/strings.h"

namespace kestrow {

namespace {

constexpr char digitMark = '%';

/// A number, or two joined by "-".
std::optional<std::pair<double, double>> parseRange(std::string_view text) {
    const char* const end = text.data() + text.size();
    double first = 0;
    auto parsed = std::from_chars(text.data(), end, first);
    double last = first;
    // The first number may have its own minus sign, which `from_chars` consumes, so "-3--1" gives
    // -3 and -1. A single "7" gives 7 and 7.
    if (parsed.ec == std::errc() && parsed.ptr != end && *parsed.ptr == '-') {
        parsed = std::from_chars(parsed.ptr + 1, end, last);
    }
    // Text left over after the number rejects the whole range.
    if (parsed.ec != std::errc() || parsed.ptr != end) return std::nullopt;
    return std::pair(first, last);
}

int readCount(BufferReader& file) {
    const int count = file.s32();
    if (count < 0) throw DecodeError("a count is negative");
    return count;
}

}  // namespace

const std::string& DigitEntry::textFor(double number) const {
    // Searched from the back, so that the range added last wins.
    for (auto range = ranges.rbegin(); range != ranges.rend(); ++range) {
        const double steps = number - range->first;
        // The number must be a whole count of steps from `first`: in the range 2 to 4, 3 matches
        // but 2.5 doesn't.
        if (steps >= 0 && steps == std::floor(steps) && number <= range->last) return range->text;
    }
    return defaultText;
}

DigitEntry scr_import_localize_digit(std::string_view value) {
    DigitEntry entry;
    for (const std::string& line : string_split(value, "\n")) {
        const std::size_t colon = line.find(':');
        if (colon == std::string::npos) {
            entry.defaultText = line;
            continue;
        }
        // Split at the first colon, so the wording may contain colons itself.
        const std::string text = line.substr(colon + 1);
        for (const std::string& listed : string_split(line.substr(0, colon), ",")) {
            const std::string identifier = string_trim(listed);
            if (identifier == "default") {
                entry.defaultText = text;
            } else if (const auto range = parseRange(identifier)) {
                // Each identifier in a list gets its own range with the same text: "2-4,7" adds
                // two. One that is neither "default" nor a range is dropped.
                entry.ranges.push_back({range->first, range->second, text});
            }
        }
    }
    return entry;
}

std::vector<LanguageSection> parseLanguageFile(ByteView bytes) {
    BufferReader file(bytes);
    std::vector<LanguageSection> sections;
    for (int sectionsLeft = readCount(file); sectionsLeft > 0; --sectionsLeft) {
        LanguageSection& section = sections.emplace_back();
        section.name = file.text();
        for (int entriesLeft = readCount(file); entriesLeft > 0; --entriesLeft) {
            // Key and value are read in separate statements to fix their order in the file.
            std::string key = file.text();
            std::string value = file.text();
            if (key.starts_with(digitMark)) {
                section.entries.push_back({key.substr(1), scr_import_localize_digit(value)});
            } else {
                section.entries.push_back({std::move(key), std::move(value)});
            }
        }
    }
    return sections;
}

}  // namespace kestrow
