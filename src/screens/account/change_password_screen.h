/*
 * Lets the form's sender read the passwords straight from the boxes at the time of the call,
 * without a copy kept here.
 */
#pragma once

#include <string>

#include "screens/account/checked_fields.h"
#include "screens/account/form_view.h"
#include "screens/slide_in_screen.h"

namespace kestrow {

/// Asks for the current password, and twice for a new one.
class oMenuChangePassword final : public FormView<SlideInScreen, ChangePasswordForm> {
public:
    oMenuChangePassword();

    [[nodiscard]] std::string password() const override { return textBoxOldPass->input(); }
    [[nodiscard]] std::string newPassword() const override { return newPassword_.text(); }

private:
    void refresh() override;
    void choose(const std::string& tag) override;

    // Initialised in this order, so the boxes and the button are created from top to bottom.
    Handle<oMenuObjectTextBox> textBoxOldPass;
    NewPasswordFields newPassword_;
    Handle<oMenuObjectButton> buttonChange;
};

}  // namespace kestrow
