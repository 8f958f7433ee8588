/*
 * Shows a warning, a password box and a button that asks the server to delete the account. The
 * layout follows the height of the warning, and the button becomes available once the box holds
 * text. The password isn't handed to the send call; the form offers it through password().
 */
#include "screens/account/delete_account_screen.h"

#include "foundation/localization.h"
#include "online/senders.h"
#include "screens/page_items.h"
#include "ui/popup.h"

namespace kestrow {
namespace {

constexpr std::string_view section = "menu_account";

std::string warning() {
    return localize(section, "delete_confirm") + "\n\n" + localize(section, "delete_enter_pass");
}

}  // namespace

oMenuDeleteAccount::oMenuDeleteAccount()
    : FormView(briskExit),
      labelDelete(addParagraph(*menu, 0.16, 0.036, warning())),
      textBoxPassword(addPasswordBox(*menu, 0, {section, "delete_password"})),
      buttonDelete(addSubmitButton(*menu, 0, {section, "delete_account"}, "delete_account")) {}

void oMenuDeleteAccount::refresh() {
    // The warning's height depends on its text, so the rows below can't be fixed. With the label
    // at 0.16 and 0.2 high, the box lands at 0.46 and the button at 0.59.
    textBoxPassword->y = labelDelete->y + labelDelete->textHeight + 0.1;
    buttonDelete->y = textBoxPassword->y + 0.13;
    buttonDelete->setAvailable(!password().empty());
}

void oMenuDeleteAccount::choose(const std::string& tag) {
    if (tag == "back") menu->active = false;
    if (tag != "delete_account") return;
    // Typing this very text as the password brings up a popup, and nothing is sent.
    if (password() == localize(section, "delete_your_pass")) {
        scr_menu_create_popup(localize(section, "delete_your_pass_gag"), menu);
    } else if (canSendAccountChanges()) {
        scr_network_send_account_delete();
    } else {
        showServerOutOfReach(this);
    }
}

}  // namespace kestrow
