#include "online/forms.h"

#include "foundation/localization.h"
#include "ui/popup.h"

namespace kestrow {

PasswordForm* findSignInForm() {
    if (auto* screen = instance_find<SignInScreenForm>()) return screen;
    return instance_find<SignInPopupForm>();
}

void showAbove(const Form* form, std::string text) {
    // A form that is closing may lie at the bottom of the stack, where no tap would reach a popup.
    const bool open = form != nullptr && form->formMenu()->active;
    scr_menu_create_popup(std::move(text), open ? form->formMenu() : Handle<oMenuControl>());
}

void showServerOutOfReach(const Form* form) {
    showAbove(form, localize("menu_main", "failed_connection"));
}

}  // namespace kestrow
