#pragma once

#include <string>

#include "screens/account/form_view.h"
#include "screens/slide_in_screen.h"

namespace kestrow {

/// Warns, and deletes the account once the user has given its password.
class oMenuDeleteAccount final : public FormView<SlideInScreen, DeleteAccountForm> {
public:
    oMenuDeleteAccount();

    [[nodiscard]] std::string password() const override { return textBoxPassword->input(); }

private:
    void refresh() override;
    void choose(const std::string& tag) override;

    Handle<oMenuObjectText> labelDelete;
    Handle<oMenuObjectTextBox> textBoxPassword;
    Handle<oMenuObjectButton> buttonDelete;
};

}  // namespace kestrow
