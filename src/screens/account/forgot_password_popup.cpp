/*
 * Lets the user type an e-mail address and asks the server for a reset mail. The button follows
 * the address rule of the credentials code. Sending doesn't close the popup; that is left to
 * closeForm() or the close button.
 */
#include "screens/account/forgot_password_popup.h"

#include "online/connection.h"
#include "online/senders.h"
#include "screens/account/credentials.h"
#include "screens/page_items.h"

namespace kestrow {
namespace {

constexpr std::string_view section = "menu_login";

}  // namespace

oMenuForgotPasswordPopup::oMenuForgotPasswordPopup()
    : FormView({.aspect = 1.575,
                .wideFrom = 1,
                .closingRate = 3.5,
                .closeButtonHeight = 0.17,
                .closeButtonPlace = {0.87, 0.2}}),
      textBoxEmail(
          addTextBox(*menu, 0, TextKey{section, "reset_email"}.text(), KeyboardType::Email)),
      buttonSend(addSubmitButton(*menu, 0, {section, "send_reset"}, "send")) {
    // The items are created at height 0 because fitRow() then gives each its place in the box.
    oMenuObjectLabel& explanation = addLabel(*menu, 0, {section, "reset_text"});
    explanation.allowMultiline = true;
    fitRow(explanation, 0.265, 0.125);
    // Set after fitRow(), which scales the width by 0.92 and would shrink 0.64 to about 0.59.
    explanation.width = 0.64;
    fitRow(*textBoxEmail, 0.55, 0.25);
    fitRow(*buttonSend, 0.765, 0.19);
}

void oMenuForgotPasswordPopup::refresh() {
    buttonSend->setAvailable(scr_email_check(textBoxEmail->input()));
}

void oMenuForgotPasswordPopup::choose(const std::string& tag) {
    // "close" arrives here as well, but the frame has already started the fade for it.
    if (tag != "send") return;
    // Anybody may ask for a reset mail, signed in or not, as soon as the server can hear it.
    if (isConnected()) {
        scr_network_send_reset_password(textBoxEmail->input());
    } else {
        showServerOutOfReach(this);
    }
}

}  // namespace kestrow
