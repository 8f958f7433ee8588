/*
 * Holds the texts of the current language in one table and looks them up by section and key.
 * `localization_import` empties the table and merges files from the most specific language to the
 * default one, each adding just the keys that are still absent. The lookups share `findEntry` and
 * differ in what they give back for an absent text and in how they fill placeholders. Pointers and
 * references into the table last until the next import, so the public lookups return copies.
 */
#include "foundation/localization.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "foundation/buffer.h"
#include "foundation/language_file.h"
#include "foundation/log.h"
#include "foundation/settings.h"
#include "foundation/strings.h"
#include "platform/files.h"
#include "platform/host.h"

namespace kestrow {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view inlineMark = "¤";
// Bounds the walk through parents, which would never end if a file named itself or a descendant as
// its parent.
constexpr int longestParentChain = 32;

struct Localization {
    // The transparent `std::less<>` lets a `string_view` be looked up without building a string.
    std::map<std::string, LanguageText, std::less<>> entries;  ///< By "section;key".
    std::map<std::string, int, std::less<>> sections;
};

Localization localization;

std::string fullKeyOf(std::string_view section, std::string_view key) {
    return std::string(section).append(";").append(key);
}

/// Codes come from files that anyone can edit, so only a plain name leads to a file.
std::optional<fs::path> languageFile(const fs::path& folder, std::string_view code) {
    // The parameter is an `unsigned char` because `std::isalnum` is undefined for negative values,
    // which bytes beyond ASCII could otherwise have.
    const bool plain = std::all_of(code.begin(), code.end(), [](unsigned char c) {
        return std::isalnum(c) != 0 || c == '-' || c == '_';
    });
    // Emptiness needs its own test, since `all_of` is true for an empty code.
    if (code.empty() || !plain) return std::nullopt;
    return folder / std::string(code).append(".lang");
}

// A missing or damaged file gives no sections, so the import goes on with the next language.
// Parsing finishes before anything is merged, so a damaged file adds none of its texts.
std::vector<LanguageSection> readLanguage(const fs::path& folder, std::string_view code) {
    const std::optional<fs::path> path = languageFile(folder, code);
    const std::optional<std::string> content = path ? readFile(*path) : std::nullopt;
    if (!content) {
        log("Skipped the missing language file ", code);
        return {};
    }
    try {
        return parseLanguageFile(asBytes(*content));
    } catch (const DecodeError& error) {
        log("Skipped the damaged language file ", code, ": ", error.what());
        return {};
    }
}

/// Adds what the tables lack, and returns the code of the file's parent language.
std::string importFile(const fs::path& folder, std::string_view code) {
    std::string parent;
    for (LanguageSection& section : readLanguage(folder, code)) {
        // Keeps the count of an earlier file, even if this one has more entries in the section.
        localization.sections.try_emplace(section.name, static_cast<int>(section.entries.size()));
        for (LanguageSection::Entry& entry : section.entries) {
            std::string fullKey = fullKeyOf(section.name, entry.key);
            const auto* plain = std::get_if<std::string>(&entry.text);
            // Taken from this file's own entry, not from the table, where the "meta;parent" of a
            // child language would hide it. It must be copied before the text is moved away below.
            if (plain != nullptr && fullKey == "meta;parent") parent = *plain;
            localization.entries.try_emplace(std::move(fullKey), std::move(entry.text));
        }
    }
    return parent;
}

const LanguageText* findEntry(std::string_view fullKey) {
    const auto found = localization.entries.find(fullKey);
    return found == localization.entries.end() ? nullptr : &found->second;
}

/// A counted text asked for without a number has its default wording.
const std::string& plainText(const LanguageText& text) {
    const auto* counted = std::get_if<DigitEntry>(&text);
    return counted != nullptr ? counted->defaultText : std::get<std::string>(text);
}

}  // namespace

fs::path languageFolderRoot() {
    return host.dataFolder / "languages";
}

// Compares in the casing of the `languages` table, so "EN" and "us" match "en-US". Without an
// exact match the language alone decides: "en" with "GB" also gives "en-US". The result views the
// constant table and stays valid.
std::optional<std::string_view> matchLanguage(std::string language, std::string region) {
    for (char& c : language) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (char& c : region) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const std::string exact = language + "-" + region;
    std::optional<std::string_view> match;
    for (const Language& entry : languages) {
        if (entry.code == exact) return entry.code;
        // Remembered without returning, because a later entry may still match exactly.
        if (entry.code.substr(0, entry.code.find('-')) == language) match = entry.code;
    }
    return match;
}

bool languageFileExists(const fs::path& folder, std::string_view code) {
    const std::optional<fs::path> path = languageFile(folder, code);
    return path && fileExists(*path);
}

void localization_import(const fs::path& folder, std::string_view code,
                         std::string_view defaultCode) {
    localization = {};
    std::string parent = importFile(folder, code);
    for (int links = 1; !parent.empty(); ++links) {
        if (links > longestParentChain) {
            host.desktop->showMessageBox("Recursion detected");
            return;
        }
        // The new code is assigned after `importFile` returns, so the view of the old one stays
        // valid during the call.
        parent = importFile(folder, parent);
    }
    // Comes last, so that it fills just the gaps the language and its parents left.
    if (!defaultCode.empty()) importFile(folder, defaultCode);
}

void useLanguage(std::string_view code) {
    settings.currentLanguage = std::string(code);
    // Passes the stored copy, since `code` could be a view of the string that was just replaced.
    localization_import(languageFolderRoot(), settings.currentLanguage, baseLanguage);
}

std::string localize(std::string_view section, std::string_view key) {
    if (const LanguageText* entry = findEntry(fullKeyOf(section, key))) return plainText(*entry);
    return std::string("[").append(section).append("]: ").append(key);
}

std::string localize_raw(std::string_view fullKey) {
    const LanguageText* entry = findEntry(fullKey);
    return entry != nullptr ? plainText(*entry) : std::string(fullKey);
}

std::string localize_inline(std::string_view text) {
    // Skips the mark by its size in bytes, which can be more than one for this character.
    return text.starts_with(inlineMark) ? localize_raw(text.substr(inlineMark.size()))
                                        : std::string(text);
}

std::string localize_format(std::string_view section, std::string_view key,
                            std::string_view placeholder, std::string_view value) {
    return replaceFirst(localize(section, key), placeholder, value);
}

std::string localize_format_many(
    std::string_view section, std::string_view key,
    std::initializer_list<std::pair<std::string_view, std::string_view>> replacements) {
    std::string text = localize(section, key);
    // Each replacement works on the result of the one before, so the order matters: a value that
    // contains a later placeholder has it replaced as well.
    for (const auto& [placeholder, value] : replacements)
        text = replaceFirst(std::move(text), placeholder, value);
    return text;
}

std::string localize_digit(std::string_view section, std::string_view key, double number) {
    // `get_if` gives null both for a null entry and for a plain text. Either way `localize`
    // answers, and the number isn't inserted.
    const auto* counted = std::get_if<DigitEntry>(findEntry(fullKeyOf(section, key)));
    if (counted == nullptr) return localize(section, key);
    return replaceFirst(counted->textFor(number), "%NUM%", numberText(number));
}

// An undeclared section gives no value, which differs from the 0 of a section declared without
// entries.
std::optional<int> localize_count_in_section(std::string_view section) {
    const auto found = localization.sections.find(section);
    if (found == localization.sections.end()) return std::nullopt;
    return found->second;
}

}  // namespace kestrow
