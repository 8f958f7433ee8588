#pragma once

#include <array>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace kestrow {

struct Language {
    std::string_view name;  ///< In the language itself.
    std::string_view code;
};

/// In the order in which the settings offer them.
inline constexpr std::array<Language, 3> languages{
    {{"Svenska", "sv-SE"}, {"English", "en-US"}, {"Italiano", "it-IT"}}};
inline constexpr std::string_view baseLanguage = "en-US";

/// Where the language files are.
[[nodiscard]] std::filesystem::path languageFolderRoot();

/// The code of the language that suits a system's language and region best, if any does.
[[nodiscard]] std::optional<std::string_view> matchLanguage(std::string language,
                                                            std::string region);

/// False also for a code that would reach outside the folder.
[[nodiscard]] bool languageFileExists(const std::filesystem::path& folder, std::string_view code);

/// Replaces all texts with those of a language, then of its chain of parents, then of the default
/// language; the first file that has a key wins. Missing and damaged files are skipped.
void localization_import(const std::filesystem::path& folder, std::string_view code,
                         std::string_view defaultCode);

/// Makes one of the program's languages the current one and imports its texts.
void useLanguage(std::string_view code);

/// "[section]: key" when there is no such text.
[[nodiscard]] std::string localize(std::string_view section, std::string_view key);

/// Looks up "section;key", and gives that back when there is no such text.
[[nodiscard]] std::string localize_raw(std::string_view fullKey);

/// Looks up a text of the form "¤section;key", and leaves any other as it is.
[[nodiscard]] std::string localize_inline(std::string_view text);

/// With the first occurrence of the placeholder replaced.
[[nodiscard]] std::string localize_format(std::string_view section, std::string_view key,
                                          std::string_view placeholder, std::string_view value);

/// With each pair of placeholder and value applied in turn.
[[nodiscard]] std::string localize_format_many(
    std::string_view section, std::string_view key,
    std::initializer_list<std::pair<std::string_view, std::string_view>> replacements);

/// The wording of a counted text for this number, with the number in place of "%NUM%".
[[nodiscard]] std::string localize_digit(std::string_view section, std::string_view key,
                                         double number);

/// The number of entries that the first file to declare the section gave it.
[[nodiscard]] std::optional<int> localize_count_in_section(std::string_view section);

}  // namespace kestrow
