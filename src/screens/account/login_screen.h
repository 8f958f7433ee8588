/*
 * Puts the shared sign-in fields on a slide-in screen. The fields do the work, while this class
 * refreshes the login button, passes on the chosen tags and gives the password to whoever holds
 * the form.
 */
#pragma once

#include <string>

#include "screens/account/form_view.h"
#include "screens/account/sign_in_fields.h"
#include "screens/slide_in_screen.h"

namespace kestrow {

/// The sign-in screen.
class oMenuLogin final : public FormView<SlideInScreen, SignInScreenForm> {
public:
    oMenuLogin() : FormView(briskExit), fields(*menu, KeyboardType::Email) {}

    [[nodiscard]] std::string password() const override { return fields.textBoxPassword->input(); }
    // Removes the screen at once, where the inherited version would start a fade.
    void closeForm() override { destroy(); }

    SignInFields fields;

private:
    void refresh() override {
        fields.scr_try_enter_developer_mode();
        fields.buttonLogin->setAvailable(fields.filledIn());
    }
    void choose(const std::string& tag) override { fields.choose(tag); }
};

}  // namespace kestrow
