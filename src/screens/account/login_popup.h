#pragma once

#include <string>

#include "screens/account/form_view.h"
#include "screens/account/sign_in_fields.h"
#include "screens/centred_popup.h"

namespace kestrow {

/// Offers to sign in or up, and unfolds into a sign-in form.
class oMenuLoginPopup final : public FormView<CentredPopup, SignInPopupForm> {
public:
    oMenuLoginPopup();

    [[nodiscard]] std::string password() const override { return fields.textBoxPassword->input(); }
    void closeForm() override { destroy(); }

    SignInFields fields;

private:
    void createOffer();
    void enableForm(bool enabled);
    void showExpansion();
    void refresh() override;
    void choose(const std::string& tag) override;

    Handle<oMenuObjectLabel> offerLabel_;
    Handle<oMenuObjectButton> buttonSignup;
    bool loginEnabled = false;  ///< The form has been asked for.
    double loginTimer = 0;      ///< How far it has unfolded, 0 to 1.
};

}  // namespace kestrow
