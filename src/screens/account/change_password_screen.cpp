/*
 * Lays out the form for a new password and keeps its button in step with what is typed. Submitting
 * sends the request if account changes can be sent now, and otherwise tells the user that the
 * server is out of reach.
 */
#include "screens/account/change_password_screen.h"

#include "online/ledger.h"
#include "online/senders.h"

namespace kestrow {
namespace {

constexpr std::string_view section = "menu_account";
// Three boxes follow one fieldPitch apart, as NewPasswordFields puts its second box one pitch
// below its first.
constexpr double firstFieldY = 0.38;

}  // namespace

oMenuChangePassword::oMenuChangePassword()
    : FormView(calmExit),
      textBoxOldPass(addPasswordBox(*menu, firstFieldY, {section, "current_password"})),
      newPassword_(*menu, firstFieldY + fieldPitch, {section, "new_password"},
                   {section, "conf_new_pass"}),
      buttonChange(addSubmitButton(*menu, 0.8, {section, "confirm_pass_change"}, "change")) {
    addHeading(*menu, {section, "update_password"});
    oMenuObjectLabel& explanation =
        addLabel(*menu, 0.22, {section, "update_pass_desc"}, labelSize::small);
    explanation.allowMultiline = true;
    explanation.valign = VAlign::Top;
}

void oMenuChangePassword::refresh() {
    // The verdict is worked out again only after one of the two new boxes has changed.
    if (newPassword_.changed()) newPassword_.check("", "");
    // Staying unavailable during a request keeps the same change from being sent twice.
    buttonChange->setAvailable(newPassword_.valid() && !textBoxOldPass->input().empty() &&
                               !isWaiting(FormRequest::ChangePassword));
    // These boxes lie low, so they rise above the keyboard at twice the usual pace.
    scr_scrollable_update(*menu);
}

void oMenuChangePassword::choose(const std::string& tag) {
    if (tag != "change") return;
    if (canSendAccountChanges()) {
        scr_network_send_begin_update_password();
    } else {
        showServerOutOfReach(this);
    }
}

}  // namespace kestrow
