/*
 * Starts as an offer with two buttons, sign in and sign up, and turns into a sign-in form in
 * place. Both sets of items exist from the start; enableForm() decides which one reacts, and
 * showExpansion() derives opacity and position from one timer. The first press of the login button
 * starts the unfolding, and later presses go on to the shared fields, which send the login.
 */
#include "screens/account/login_popup.h"

#include "foundation/easing.h"
#include "foundation/frame_clock.h"
#include "foundation/numbers.h"
#include "foundation/settings.h"
#include "screens/account/sign_up_screen.h"

namespace kestrow {

oMenuLoginPopup::oMenuLoginPopup()
    : FormView({.aspect = 105.0 / 97,
                .wideFrom = 0.8,
                .closingRate = 4,
                .closeButtonHeight = 0.13,
                .closeButtonPlace = {0.86, 0.26}}),
      fields(*menu, KeyboardType::Text) {
    fitRow(*fields.textBoxUserName, 0.31, 0.18);
    fitRow(*fields.textBoxPassword, 0.525, 0.18);
    fitRow(*fields.buttonForgot, 0.655, 0.1);
    fitRow(*fields.buttonLogin, 0.67, 0.14);
    fields.buttonLogin->setAvailable(true);
    fields.buttonLogin->disabledTimer = 0;
    // The offer must exist before enableForm() touches its button. The closing showExpansion()
    // puts everything in its state for timer 0 before the first frame.
    createOffer();
    enableForm(false);
    showExpansion();
}

void oMenuLoginPopup::createOffer() {
    offerLabel_ = addLabel(*menu, 0, {"menu_login", "sign_in_to_online"});
    fitRow(*offerLabel_, 0.265, 0.115);
    offerLabel_->width = 0.64;

    buttonSignup = addMainButton(*menu, 0, {"menu_login", "register"}, "signup");
    buttonSignup->filled = false;
    fitRow(*buttonSignup, 0.49, 0.14);
}

void oMenuLoginPopup::enableForm(bool enabled) {
    loginEnabled = enabled;
    fields.textBoxUserName->enabled = enabled;
    fields.textBoxPassword->enabled = enabled;
    fields.buttonForgot->enabled = enabled;
    buttonSignup->enabled = !enabled;
    // While folded, the button has to work because it opens the form. Once the form is open, it
    // stays unavailable until refresh() finds both boxes filled in.
    fields.buttonLogin->setAvailable(!enabled);
}

/// The offer fades out in the first half, and the form fades in in the second.
void oMenuLoginPopup::showExpansion() {
    // Doubling the timer ends this fade at 0.5, where the form's fade begins, since its own time,
    // 2 * timer - 1, is below 0 until then. At 0.25 the offer has an opacity of 0.25, at 0.75 the
    // form has.
    const double offerAlpha = clamped_ease(ease_quadOut, 1, 0, 2 * loginTimer);
    offerLabel_->alpha = offerAlpha;
    buttonSignup->alpha = offerAlpha;
    buttonSignup->visible = loginTimer < 1;

    const double formAlpha = clamped_ease(ease_quadIn, 0, 1, 2 * loginTimer - 1);
    fields.textBoxUserName->alpha = formAlpha;
    fields.textBoxPassword->alpha = formAlpha;
    fields.buttonForgot->alpha = 0.8 * formAlpha;

    // Halfway, growth is 0.5: the login button is at 0.747 and the box is 0.935 menu heights tall.
    // The menu keeps its size, so the other rows stay put.
    const double growth = ease_quadInOut(0, 1, loginTimer, 1);
    closeButton_->y = mix(0.26, 0.155, growth);
    fields.buttonLogin->y = mix(0.67, 0.824, growth);
    boxHeight_ = mix(0.82, 1.05, growth);
}

void oMenuLoginPopup::refresh() {
    fields.scr_try_enter_developer_mode();
    if (!loginEnabled) return;
    loginTimer = value_shift(loginTimer, 1, frameClock.deltaTimeInMenuS);
    showExpansion();
    fields.buttonLogin->setAvailable(fields.filledIn());
}

void oMenuLoginPopup::choose(const std::string& tag) {
    if (tag == "signup") {
        // The popup goes at once, without its fade, as the new screen takes over.
        instance_create<oMenuSignUp>();
        destroy();
    } else if (tag == "close") {
        // Remembered across starts, hence the save.
        settings.showedLogin = true;
        scr_save_save();
    } else if (tag == "login" && !loginEnabled) {
        enableForm(true);
    } else {
        fields.choose(tag);
    }
}

}  // namespace kestrow
