#pragma once

#include <string>

#include "screens/account/form_view.h"
#include "screens/centred_popup.h"

namespace kestrow {

/// Asks the server to mail a link that resets the password.
class oMenuForgotPasswordPopup final : public FormView<CentredPopup, ResetPasswordForm> {
public:
    oMenuForgotPasswordPopup();

    Handle<oMenuObjectTextBox> textBoxEmail;
    Handle<oMenuObjectButton> buttonSend;

private:
    void refresh() override;
    void choose(const std::string& tag) override;
};

}  // namespace kestrow
