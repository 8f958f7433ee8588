/*
 * Checks sign-up and password boxes as their text changes and shows the outcome in a small label
 * below. A WatchedBox notices changes by remembering the last text it saw; the other two build on
 * it. CheckedField applies one rule to one box, while NewPasswordFields compares two boxes and
 * then judges the password.
 */
#include "screens/account/checked_fields.h"

#include <utility>

#include "screens/account/credentials.h"

namespace kestrow {
namespace {

/// Shows nothing until it is given a key.
oMenuObjectLabel& addMessageUnder(const oMenuObjectTextBox& box) {
    return addLabel(*box.parent, box.y + 0.044, {"menu_sign_up", ""}, labelSize::note);
}

std::string messageKeyOf(PasswordVerdict verdict) {
    switch (verdict) {
        case PasswordVerdict::TooShort: return "pass_short";
        case PasswordVerdict::TooFewDistinct: return "pass_not_unique";
        case PasswordVerdict::Common: return "pass_blacklist";
        case PasswordVerdict::MostlyRuns: return "pass_sequence";
        case PasswordVerdict::HoldsUserInfo: return "pass_user_info";
        case PasswordVerdict::Acceptable: break;
    }
    // An acceptable password gets the empty key, which clears the message.
    return "";
}

}  // namespace

bool WatchedBox::changed() {
    // Asking uses the change up: a second call with the same text returns false.
    if (text() == lastSeen_) return false;
    lastSeen_ = text();
    return true;
}

CheckedField::CheckedField(oMenuObjectTextBox& box, Rule rule, std::string messageKey)
    : box_(box), message_(addMessageUnder(box)), rule_(rule), messageKey_(std::move(messageKey)) {}

bool CheckedField::update() {
    if (!box_.changed()) return false;
    valid_ = rule_(text());
    // An empty box may be invalid but gets no complaint, as the user hasn't typed anything yet.
    message_->key = valid_ || text().empty() ? "" : messageKey_;
    return true;
}

NewPasswordFields::NewPasswordFields(oMenuControl& menu, double y, TextKey label,
                                     TextKey confirmLabel)
    : textBoxPassword(addPasswordBox(menu, y, label)),
      textBoxConfirmPass(addPasswordBox(menu, y + fieldPitch, confirmLabel)),
      labelPassword(addMessageUnder(textBoxConfirmPass.box())) {
    ensurePasswordBlacklist();
}

bool NewPasswordFields::changed() {
    // Both boxes are asked before the results are joined. Inside a single || the second would be
    // skipped whenever the first had changed, and would report its own change one call late.
    const bool passwordChanged = textBoxPassword.changed();
    const bool confirmationChanged = textBoxConfirmPass.changed();
    return passwordChanged || confirmationChanged;
}

void NewPasswordFields::check(std::string_view username, std::string_view email) {
    // Stays false unless the boxes match and the verdict is good.
    validPassword = false;
    if (text().empty()) {
        labelPassword->key = "";
    } else if (textBoxConfirmPass.text() != text()) {
        labelPassword->key = "pass_no_match";
    } else {
        const PasswordVerdict verdict = scr_password_check(text(), username, email);
        validPassword = verdict == PasswordVerdict::Acceptable;
        labelPassword->key = messageKeyOf(verdict);
    }
}

}  // namespace kestrow
