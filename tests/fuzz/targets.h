#pragma once

// Each target feeds one input to the real program, and throws when a promise is broken.

#include <array>
#include <string_view>

namespace kestrow::fuzz {

void fuzzGamesFile(std::string_view input);
void fuzzSettingsFile(std::string_view input);
void fuzzAccountFile(std::string_view input);
void fuzzLanguageFile(std::string_view input);
void fuzzStream(std::string_view input);
void fuzzPackages(std::string_view input);
void fuzzText(std::string_view input);

/// Stands between the steps of an input that is a script.
inline constexpr std::string_view stepMark = "::";

struct Target {
    std::string_view name;  ///< Also of its folder in "corpus".
    void (*run)(std::string_view input);
    /// Cuts an input into the pieces that the fuzzer changes, copies and moves as wholes.
    std::string_view separator;
};

inline constexpr std::array<Target, 7> targets{{
    {"games", fuzzGamesFile, ","},
    {"settings", fuzzSettingsFile, ","},
    {"account", fuzzAccountFile, ","},
    {"language", fuzzLanguageFile, {"\0", 1}},
    {"stream", fuzzStream, stepMark},
    {"packages", fuzzPackages, stepMark},
    {"text", fuzzText, " "},
}};

}  // namespace kestrow::fuzz
