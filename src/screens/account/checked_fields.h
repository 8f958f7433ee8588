#pragma once

// Text boxes that say, while they are being typed in, which rule their text breaks.

#include <string>
#include <string_view>

#include "screens/page_items.h"

namespace kestrow {

/// Tells when a box's text has changed, so that rules run only then.
class WatchedBox {
public:
    explicit WatchedBox(oMenuObjectTextBox& box) : box_(box) {}

    [[nodiscard]] const std::string& text() const { return box_->input(); }
    [[nodiscard]] oMenuObjectTextBox& box() const { return *box_; }
    /// Whether the text differs from what it was at the last call.
    bool changed();

private:
    Handle<oMenuObjectTextBox> box_;
    std::string lastSeen_;
};

/// A box with one rule, and a message under it while a text that is not empty breaks the rule.
class CheckedField {
public:
    using Rule = bool (*)(std::string_view text);

    /// The message is a key of "menu_sign_up".
    CheckedField(oMenuObjectTextBox& box, Rule rule, std::string messageKey);

    /// True when the text has changed.
    bool update();
    [[nodiscard]] const std::string& text() const { return box_.text(); }
    [[nodiscard]] bool valid() const { return valid_; }

private:
    WatchedBox box_;
    Handle<oMenuObjectLabel> message_;
    Rule rule_;
    std::string messageKey_;
    bool valid_ = false;
};

/// A new password, its confirmation, and one message for both.
class NewPasswordFields {
public:
    NewPasswordFields(oMenuControl& menu, double y, TextKey label, TextKey confirmLabel);

    /// Whether either box has changed since the last call.
    bool changed();
    /// The password may hold neither of the two texts, unless they are empty.
    void check(std::string_view username, std::string_view email);
    [[nodiscard]] const std::string& text() const { return textBoxPassword.text(); }
    [[nodiscard]] bool valid() const { return validPassword; }

private:
    WatchedBox textBoxPassword;
    WatchedBox textBoxConfirmPass;
    Handle<oMenuObjectLabel> labelPassword;
    bool validPassword = false;
};

/// The distance between the boxes of a form that shows messages, in screen heights.
inline constexpr double fieldPitch = 0.138;

}  // namespace kestrow
