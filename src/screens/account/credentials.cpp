/*
 * Judges passwords and e-mail addresses by their text alone. The common passwords travel from a
 * file to a list, then to a set that the password check searches, so the steps are load, build,
 * check. The password check tests its rules one after another and returns at the first that is
 * broken, so their order decides which verdict a password with several faults gets.
 */
#include "screens/account/credentials.h"

#include <algorithm>
#include <set>
#include <stdexcept>
#include <utility>

#include "foundation/strings.h"
#include "platform/files.h"
#include "platform/host.h"
#include "platform/utf8.h"

namespace kestrow {
namespace {

// Applied twice: to the full length, and again to what is left once runs have been discounted.
constexpr int shortestPassword = 6;

/// As packaged; read once at start.
std::vector<std::string> commonPasswords;
constexpr std::size_t leastVariety = 4;
constexpr int shortestRun = 3;
constexpr int longestEmail = 255;

// Each character occurs once in a sequence, so finding its first place is enough to follow a run.
// The keyboard rows are joined, so "opas" is a run too. Backward runs count for digits but not for
// letters.
constexpr std::u32string_view sequences[] = {
    U"abcdefghijklmnopqrstuvwxyz",
    U"qwertyuiopasdfghjklzxcvbnm",
    U"0123456789",
    U"9876543210",
};

/// Knows the letters of Latin-1, which covers the game's languages.
std::u32string lowerCase(std::string_view text) {
    std::u32string letters = decodeUtf8(text);
    for (char32_t& c : letters) {
        // Adding 32 turns U+00C0 to U+00DE into their small forms. The multiplication sign sits
        // among them and has none; it would become the division sign.
        if ((c >= U'A' && c <= U'Z') || (c >= U'À' && c <= U'Þ' && c != U'×')) c += U'a' - U'A';
    }
    return letters;
}

/// How many characters don't count because they only continue a run along the sequence.
int runCredit(std::u32string_view password, std::u32string_view sequence) {
    // Walks the password run by run. A run of n characters, from three up, counts as one character
    // and gives a credit of n - 1. With the alphabet, "abcdef12" gives 5 for "abcdef" and nothing
    // for "12".
    int credit = 0;
    while (!password.empty()) {
        // For a character outside the sequence, the rest is empty and the run 0, which is why at
        // least one character is removed below; otherwise the loop would never end.
        const auto rest = sequence.substr(std::min(sequence.find(password[0]), sequence.size()));
        const auto run = std::ranges::mismatch(password, rest).in1 - password.begin();
        if (run >= shortestRun) credit += static_cast<int>(run) - 1;
        password.remove_prefix(std::max<std::size_t>(run, 1));
    }
    return credit;
}

bool holdsIgnoringCase(const std::u32string& lowered, std::string_view part) {
    // An empty part would be found in every password, so it is ruled out first. The caller lowers
    // the password once for both searches.
    return !part.empty() && lowered.find(lowerCase(part)) != std::u32string::npos;
}

}  // namespace

void loadCommonPasswords() {
    const std::filesystem::path file = host.dataFolder / "common_passwords.txt";
    // An unreadable file becomes an empty text and so meets the same error as an empty one. The
    // old list is replaced only after that test.
    std::vector<std::string> lines = string_split(readFile(file).value_or(""), "\n");
    std::erase(lines, "");
    if (lines.empty()) throw std::runtime_error(file.string() + " is missing or empty.");
    commonPasswords = std::move(lines);
}

std::vector<std::string> scr_get_array_of_common_passwords() {
    return commonPasswords;
}

void ensurePasswordBlacklist() {
    // A set built from an empty list exists as well, and is kept. Load the list before the first
    // call, or the rule stays without entries.
    if (passwordBlacklist) return;
    const std::vector<std::string> common = scr_get_array_of_common_passwords();
    passwordBlacklist.emplace(common.begin(), common.end());
}

PasswordVerdict scr_password_check(std::string_view password, std::string_view username,
                                   std::string_view email) {
    // Lengths are in characters, not bytes, so an accented letter counts once.
    const std::u32string characters = decodeUtf8(password);
    int length = static_cast<int>(characters.size());
    if (length < shortestPassword) return PasswordVerdict::TooShort;
    if (std::set(characters.begin(), characters.end()).size() < leastVariety) {
        return PasswordVerdict::TooFewDistinct;
    }
    if (passwordBlacklist && passwordBlacklist->contains(std::string(password))) {
        return PasswordVerdict::Common;
    }

    const std::u32string lowered = lowerCase(password);
    // Each sequence is discounted on its own: "fgh" lies in both letter sequences and costs 2 in
    // each, 4 in all. "abcdef12" drops from 8 to 3 and is refused.
    for (const std::u32string_view sequence : sequences) length -= runCredit(lowered, sequence);
    if (length < shortestPassword) return PasswordVerdict::MostlyRuns;

    // Without an "@" the whole address is taken as the local part.
    const std::string_view localPart = email.substr(0, email.find('@'));
    if (holdsIgnoringCase(lowered, username) || holdsIgnoringCase(lowered, localPart)) {
        return PasswordVerdict::HoldsUserInfo;
    }
    return PasswordVerdict::Acceptable;
}

bool scr_email_check(std::string_view text) {
    const std::string address = string_trim(text);
    const int length = countCodePoints(address);
    const std::optional<int> at = string_char_pos_last(address, U'@');
    const std::optional<int> dot = string_char_pos_last(address, U'.');
    return length <= longestEmail && at && dot && *at > 1 && *dot > *at + 1 && *dot < length;
}

}  // namespace kestrow
