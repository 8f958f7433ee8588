/*
 * Builds the sign-in items for a screen or popup and acts on them, while the owner calls in from
 * its own refresh and choose steps. A login starts with the trimmed name alone; the password stays
 * in its box, where the owning form's password() reads it.
 */
#include "screens/account/sign_in_fields.h"

#include "foundation/build_settings.h"
#include "foundation/settings.h"
#include "foundation/strings.h"
#include "online/senders.h"
#include "screens/account/forgot_password_popup.h"
#include "ui/popup.h"

namespace kestrow {
namespace {

constexpr std::string_view section = "menu_login";

}  // namespace

SignInFields::SignInFields(oMenuControl& menu, KeyboardType nameKeyboard)
    : textBoxUserName(addTextBox(menu, 0.25, TextKey{section, "user_email"}.text(), nameKeyboard)),
      textBoxPassword(addPasswordBox(menu, 0.38, {section, "password"})),
      buttonForgot(
          addTextButton(menu, pageMargin, 0.455, 0.05, {section, "forgot_password"}, "forgot")),
      buttonLogin(addSubmitButton(menu, 0.58, {section, "sign_in"}, "login")) {
    buttonForgot->textScale = 0.8;
    // The popup multiplies its fade by the same 0.8, so a change here needs one there.
    buttonForgot->alpha = 0.8;
}

bool SignInFields::filledIn() const {
    return !textBoxUserName->input().empty() && !textBoxPassword->input().empty();
}

void SignInFields::choose(const std::string& tag) const {
    if (tag == "forgot") instance_create<oMenuForgotPasswordPopup>();
    if (tag == "login") scr_network_send_begin_login(string_trim(textBoxUserName->input()));
}

void SignInFields::scr_try_enter_developer_mode() const {
    // The first test keeps the popup from returning at every refresh while the code is still in
    // the box. The save makes the mode outlast this run.
    if (settings.developerMode || textBoxUserName->input() != build::developerCode) return;
    scr_menu_create_popup("Developer mode enabled", textBoxUserName->parent);
    settings.developerMode = true;
    scr_save_save();
}

}  // namespace kestrow
