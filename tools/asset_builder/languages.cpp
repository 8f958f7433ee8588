// assets/languages/README.md describes the source form.

#include <map>
#include <regex>
#include <set>
#include <stdexcept>

#include "steps.h"

namespace kestrow::assets {
namespace {

// The language that all the others are compared with before anything is written.
constexpr const char* baseLanguage = "en-US";
/// Starts the key of a counted text in a compiled file.
constexpr char countedMark = '%';

using Section = std::map<std::string, std::string>;
using Language = std::map<std::string, Section>;

void addText(Section& section, const std::string& key, const std::string& text) {
    // `emplace` leaves an existing text alone and reports it, so a repeated key is an error
    // instead of a silent replacement.
    if (!section.emplace(key, text).second) throw std::runtime_error(key + " is given twice");
}

/// A counted text is stored as one line for each wording: its numbers, ':' and the words.
void addWording(Section& section, const std::string& key, const std::string& numbers,
                const std::string& text) {
    // The first wording creates the empty string and later ones follow on new lines. Wordings for
    // 1 and default under the key `items` end up under "%items" as "1:one item", a line break and
    // "default:%count% items".
    std::string& wordings = section[countedMark + key];
    if (!wordings.empty()) wordings += '\n';
    wordings += numbers + ':' + text;
}

void addEntry(Section& section, const std::string& line) {
    // Accepts a key, optional numbers in brackets such as (1), (2-4,7) or (default), and a text of
    // at least one character. It is static so that the pattern is built only once.
    static const std::regex form(R"((\w+)(?:\((default|\d+(?:[-,]\d+)*)\))? *= *(.+))");
    std::smatch match;
    if (!std::regex_match(line, match, form)) throw std::runtime_error("expected 'key = text'");
    if (match[2].matched) {
        addWording(section, match[1], match[2], match[3]);
    } else {
        // The two characters \n become a line break here. A counted text keeps them as written,
        // since a real line break there separates wordings.
        addText(section, match[1], std::regex_replace(match.str(3), std::regex(R"(\\n)"), "\n"));
    }
}

Language parseLanguage(const Path& path) {
    Language language;
    Section* section = nullptr;
    for (const auto& [number, line] : sourceLines(readFile(path))) {
        try {
            if (line.starts_with('[') && line.ends_with(']')) {
                // A heading that comes up again continues its earlier section, so duplicates are
                // found across both places.
                section = &language[line.substr(1, line.size() - 2)];
            } else if (section) {
                addEntry(*section, line);
            } else {
                throw std::runtime_error("expected '[section]'");
            }
        } catch (const std::runtime_error& error) {
            // Puts the path and line number before the message, for errors from the heading check
            // and from `addEntry` alike.
            throw std::runtime_error(path.string() + ':' + std::to_string(number) + ": " +
                                     error.what());
        }
    }
    return language;
}

/// What must be the same in every language: each full key, with the placeholders of its text.
using Outline = std::map<std::string, std::multiset<std::string>>;

Outline outlineOf(const Language& language) {
    static const std::regex placeholder(R"(%\w+%)");
    Outline outline;
    for (const auto& [name, section] : language) {
        for (const auto& [key, text] : section) {
            // This creates the entry even for a text without placeholders, so that the outline
            // holds every key.
            std::multiset<std::string>& found = outline[name + ';' + key];
            for (std::sregex_iterator it(text.begin(), text.end(), placeholder), end; it != end;
                 ++it) {
                // Languages differ in how many wordings a counted text has.
                if (key.front() != countedMark || !found.contains(it->str())) {
                    // A plain text counts repeats, so using %name% twice differs from using it
                    // once. A counted text notes each placeholder once, however many of its
                    // wordings contain it.
                    found.insert(it->str());
                }
            }
        }
    }
    return outline;
}

/// One line for each way in which the language `code` departs from the base language.
std::string differences(const std::string& code, const Outline& outline, const Outline& base) {
    std::string report;
    for (const auto& [key, placeholders] : base) {
        if (!outline.contains(key)) {
            report += '\n' + code + " lacks " + key;
        } else if (outline.at(key) != placeholders) {
            // Multisets compare without regard to where a placeholder stood, so a translation may
            // change their order.
            report += '\n' + code + " has other placeholders in " + key;
        }
    }
    for (const auto& [key, placeholders] : outline) {
        if (!base.contains(key)) report += '\n' + code + " has the unknown key " + key;
    }
    return report;
}

// Writes the number of sections, then for each its name, its number of entries and the entries,
// with a zero byte after each string. One section "ui" with ok = OK takes 4 + 3 + 4 + 3 + 3 = 17
// bytes. Maps are sorted, so equal content gives equal bytes.
std::string compiled(const Language& language) {
    std::string bytes;
    const auto appendCount = [&](size_t count) {
        appendLittleEndian(bytes, static_cast<std::uint32_t>(count), 4);
    };
    appendCount(language.size());
    for (const auto& [name, section] : language) {
        // The zero must be added as a character; as the string literal "\0" it would count as
        // empty and add nothing.
        bytes += name + '\0';
        appendCount(section.size());
        for (const auto& [key, text] : section) bytes += key + '\0' + text + '\0';
    }
    return bytes;
}

}  // namespace

void buildLanguages(const Path& sourceFolder, const Path& outputFolder) {
    std::map<std::string, Language> languages;
    for (const Path& path : std::filesystem::directory_iterator(sourceFolder)) {
        // Other files in the folder are skipped. The name without its extension becomes the
        // language code and later names the compiled file.
        if (path.extension() == ".txt") languages[path.stem().string()] = parseLanguage(path);
    }
    if (!languages.contains(baseLanguage)) throw std::runtime_error("the base language is missing");

    const Outline base = outlineOf(languages.at(baseLanguage));
    std::string report;
    for (const auto& [code, language] : languages) {
        report += differences(code, outlineOf(language), base);
    }
    // All languages are checked and their differences gathered before the first file is written,
    // so a mismatch leaves the output folder as it was.
    if (!report.empty()) throw std::runtime_error("the languages differ:" + report);

    for (const auto& [code, language] : languages) {
        writeFile(outputFolder / (code + ".lang"), compiled(language));
    }
}

}  // namespace kestrow::assets
