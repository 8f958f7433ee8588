#pragma once

// What a password and an e-mail address must be like before they are sent to the server.

#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace kestrow {

/// The first rule that a password breaks, in the order in which they are tested.
enum class PasswordVerdict {
    TooShort = -1,
    TooFewDistinct = -2,
    Common = -6,
    MostlyRuns = -4,
    HoldsUserInfo = -5,
    Acceptable = 1,
};

/// Built when it is first needed. Until then no password counts as common.
inline std::optional<std::unordered_set<std::string>> passwordBlacklist;

/// Reads the list from the data folder. Throws, with a message for the user, when it is missing or
/// holds no password, since the rule would then refuse none.
void loadCommonPasswords();
/// The list that was read.
[[nodiscard]] std::vector<std::string> scr_get_array_of_common_passwords();
/// Builds `passwordBlacklist` unless it exists.
void ensurePasswordBlacklist();

/// An empty user name or address is not looked for in the password.
[[nodiscard]] PasswordVerdict scr_password_check(std::string_view password,
                                                 std::string_view username, std::string_view email);

/// Whether the trimmed text has the form "local@host.top" and at most 255 characters.
[[nodiscard]] bool scr_email_check(std::string_view text);

}  // namespace kestrow
