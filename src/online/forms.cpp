#include "online/forms.h"

#include "ui/popup.h"

namespace kestrow {

PasswordForm* findSignInForm() {
    if (auto* screen = instance_find<SignInScreenForm>()) return screen;
    return instance_find<SignInPopupForm>();
}

void showAbove(const Form* form, std::string text) {
    scr_menu_create_popup(std::move(text),
                          form != nullptr ? form->formMenu() : Handle<oMenuControl>());
}

}  // namespace kestrow
