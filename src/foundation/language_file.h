#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/bytes.h"

namespace kestrow {

/// A counted text, whose wording depends on the number.
struct DigitEntry {
    /// The wording of the numbers `first`, `first` + 1 and so on up to `last`.
    struct Range {
        double first = 0;
        double last = 0;
        std::string text;
    };

    std::string defaultText;
    std::vector<Range> ranges;  ///< A later one overrides an earlier one.

    [[nodiscard]] const std::string& textFor(double number) const;
};

/// Parses lines such as "1:%NUM% day", "2-4,7:a few days" and "default:%NUM% days". A line without
/// a colon is the default text.
[[nodiscard]] DigitEntry scr_import_localize_digit(std::string_view value);

using LanguageText = std::variant<std::string, DigitEntry>;

struct LanguageSection {
    struct Entry {
        std::string key;
        LanguageText text;
    };

    std::string name;
    std::vector<Entry> entries;
};

/// The content of a ".lang" file. Throws `DecodeError` when it is damaged.
[[nodiscard]] std::vector<LanguageSection> parseLanguageFile(ByteView bytes);

}  // namespace kestrow
