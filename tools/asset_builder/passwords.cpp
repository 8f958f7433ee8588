/*
 * Picks a fixed number of passwords from a word list and writes them in byte order, one to a line.
 * `candidatesOf` filters the list but keeps its order, and `Selection::take` then goes over the
 * candidates three times with ever looser conditions. Because the list starts with the most common
 * words, each pass prefers those.
 */
#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>

#include "steps.h"

namespace kestrow::assets {
namespace {

// Both tables in `Selection` add up to this: 662 + 30 + 19 + 3 + 1 by form, and 368 + 176 + 150 +
// 15 + 4 + 1 + 1 by length. Change all three together.
constexpr size_t listSize = 715;

// The game's other rules already refuse anything shorter or less varied.
constexpr size_t leastLength = 6;
// Counts different characters, so "aabbcc" with its three is left out.
constexpr size_t leastVariety = 4;
constexpr size_t greatestLength = 13;

enum class Form { lowerCase, lowerCaseAndDigits, digits, withCapital, withSpace, other };

Form formOf(const std::string& password) {
    const auto count = [&](char first, char last) {
        return static_cast<size_t>(
            std::ranges::count_if(password, [&](char c) { return c >= first && c <= last; }));
    };
    const size_t letters = count('a', 'z');
    const size_t digits = count('0', '9');
    // Anything outside printable ASCII is sorted out first. The order of the next tests matters
    // too: "Pass word" counts as `withSpace`, not `withCapital`.
    if (count(' ', '~') != password.size()) return Form::other;
    if (count(' ', ' ') > 0) return Form::withSpace;
    if (count('A', 'Z') > 0) return Form::withCapital;
    if (letters == password.size()) return Form::lowerCase;
    if (digits == password.size()) return Form::digits;
    return letters + digits == password.size() ? Form::lowerCaseAndDigits : Form::other;
}

std::vector<std::string> candidatesOf(const Path& wordList) {
    std::vector<std::string> candidates;
    for (const auto& [number, word] : sourceLines(readFile(wordList))) {
        if (word.size() >= leastLength && word.size() <= greatestLength &&
            std::set(word.begin(), word.end()).size() >= leastVariety &&
            formOf(word) != Form::other) {
            candidates.push_back(word);
        }
    }
    return candidates;
}

/// The list as it fills, and how many passwords of each form and length it still wants.
struct Selection {
    std::set<std::string> chosen;
    std::map<Form, int> formsWanted{{Form::lowerCase, 662},
                                    {Form::lowerCaseAndDigits, 30},
                                    {Form::digits, 19},
                                    {Form::withCapital, 3},
                                    {Form::withSpace, 1}};
    std::map<size_t, int> lengthsWanted{{6, 368}, {7, 176}, {8, 150}, {9, 15},
                                        {10, 4},  {11, 1},  {13, 1}};

    void take(const std::vector<std::string>& candidates, const auto& isWanted) {
        for (const std::string& word : candidates) {
            if (chosen.size() == listSize) return;
            // A word that is repeated in the list, or was taken by an earlier pass, fails to
            // insert and so uses up no quota.
            if (!isWanted(word) || !chosen.insert(word).second) continue;
            // The last pass ignores the quotas, so these counts can fall below zero. A length
            // without an entry, such as 12, starts at zero and therefore never fits.
            --formsWanted[formOf(word)];
            --lengthsWanted[word.size()];
        }
    }
};

}  // namespace

void buildPasswords(const Path& wordList, const Path& outputFile) {
    const std::vector<std::string> candidates = candidatesOf(wordList);
    Selection selection;
    const auto fits = [&](const std::string& word) {
        return selection.formsWanted[formOf(word)] > 0 && selection.lengthsWanted[word.size()] > 0;
    };
    // The scarce forms choose first; what the word list cannot supply goes to the most common.
    selection.take(candidates,
                   [&](const auto& word) { return formOf(word) != Form::lowerCase && fits(word); });
    // Quotas never grow, so a word of another form that did not fit before does not fit now, and
    // this pass adds lower-case words alone.
    selection.take(candidates, fits);
    selection.take(candidates, [](const auto&) { return true; });
    if (selection.chosen.size() < listSize) throw std::runtime_error("the word list is too short");

    std::string text;
    for (const std::string& password : selection.chosen) text += password + '\n';
    writeFile(outputFile, text);
}

}  // namespace kestrow::assets
