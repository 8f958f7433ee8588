#pragma once

#include <string>

#include "screens/account/checked_fields.h"
#include "screens/account/form_view.h"
#include "screens/slide_in_screen.h"

namespace kestrow {

/// Creates an account, once every field keeps its rule and both boxes are ticked.
class oMenuSignUp final : public FormView<SlideInScreen, SignUpForm> {
public:
    oMenuSignUp();

    [[nodiscard]] std::string password() const override { return password_.text(); }
    void closeForm() override { destroy(); }

private:
    void refresh() override;
    void choose(const std::string& tag) override;
    void send() const;

    CheckedField username_;
    CheckedField email_;
    NewPasswordFields password_;
    Handle<oMenuObjectToggle> buttonAcceptTOS;
    Handle<oMenuObjectToggle> buttonAcceptAge;
    Handle<oMenuObjectButton> buttonSignup;
};

}  // namespace kestrow
