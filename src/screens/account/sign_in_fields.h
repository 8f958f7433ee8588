#pragma once

#include <string>

#include "screens/page_items.h"

namespace kestrow {

/// The form that the sign-in screen and the sign-in popup share. They place and size its items.
struct SignInFields {
    /// Creates the items in the sizes of a page.
    SignInFields(oMenuControl& menu, KeyboardType nameKeyboard);

    [[nodiscard]] bool filledIn() const;
    /// Acts on "forgot" and "login".
    void choose(const std::string& tag) const;
    /// Switches developer mode on as soon as the user box holds the access code.
    void scr_try_enter_developer_mode() const;

    Handle<oMenuObjectTextBox> textBoxUserName;
    Handle<oMenuObjectTextBox> textBoxPassword;
    Handle<oMenuObjectButton> buttonForgot;
    Handle<oMenuObjectButton> buttonLogin;
};

}  // namespace kestrow
