/*
 * Builds the sign-up form, checks its fields as they change and starts the sign-up. Each refresh
 * gathers the changes, rechecks what depends on them and sets the button, so choosing "create"
 * goes straight to sending. Name and address are sent trimmed, and the password is offered through
 * password().
 */
#include "screens/account/sign_up_screen.h"

#include "foundation/build_settings.h"
#include "foundation/localization.h"
#include "foundation/strings.h"
#include "online/connection.h"
#include "online/senders.h"
#include "platform/host.h"
#include "platform/utf8.h"
#include "screens/account/credentials.h"
#include "ui/popup.h"

namespace kestrow {
namespace {

constexpr std::string_view section = "menu_sign_up";
constexpr double firstFieldY = 0.185;

bool isLongEnough(std::string_view username) {
    // Counts characters, so a single accented letter is too short although it takes two bytes.
    return countCodePoints(username) > 1;
}

oMenuObjectToggle& addCheckBox(oMenuControl& menu, double y, const char* tag) {
    constexpr double width = 0.095;
    constexpr double side = width / 1.5;
    // These settings apply to the toggle created next, so they must come first. The centre lies
    // half a side, about 0.032, inside the margin, which makes a square of that side start on the
    // margin; the toggle's own width of 0.095 reaches beyond it.
    scr_menu_set_button_settings(menu, HAlign::Centre, VAlign::Middle, fonts.light, width, 0.06);
    oMenuObjectToggle& box = scr_menu_create_toggle(menu, pageMargin + side / 2, y, tag, false);
    box.checkbox = true;
    return box;
}

oMenuObjectButton& addTextBeside(const oMenuObjectToggle& box, const char* key, const char* tag) {
    oMenuObjectButton& text = addTextButton(*box.parent, 0.2, box.y, 0.05, {section, key}, tag);
    text.textScale = 0.75;
    return text;
}

}  // namespace

// The frame creates the menu before any field is built on it. The rows lie one pitch apart: name
// at 0.185, address at 0.323, password at 0.461.
oMenuSignUp::oMenuSignUp()
    : FormView(calmExit),
      username_(addTextBox(*menu, firstFieldY, localize(section, "username"), KeyboardType::Text),
                isLongEnough, "invalid_username"),
      email_(addTextBox(*menu, firstFieldY + fieldPitch, localize(section, "email"),
                        KeyboardType::Email),
             scr_email_check, "invalid_email"),
      password_(*menu, firstFieldY + 2 * fieldPitch, {section, "password"},
                {section, "confirm_pass"}),
      buttonAcceptTOS(addCheckBox(*menu, 0.715, "tos")),
      buttonAcceptAge(addCheckBox(*menu, 0.778, "age")),
      buttonSignup(addSubmitButton(*menu, 0.885, {section, "create_account"}, "create")) {
    addTextBeside(*buttonAcceptTOS, "read_toc", "tosText").underscore = true;
    // Serves as plain text, whereas the text about the terms can be pressed and opens them.
    // Neither ticks its box.
    addTextBeside(*buttonAcceptAge, "is_13_or_older", "ageText").enabled = false;
}

void oMenuSignUp::refresh() {
    // Both updates run before the condition, since "||" would skip the later ones after a first
    // change and leave their verdicts stale.
    const bool emailChanged = email_.update();
    const bool nameChanged = username_.update();
    if (password_.changed() || emailChanged || nameChanged) {
        // The password rule depends on the other two fields: a password with "Kim" in it can
        // become invalid when "kim" is typed as the name.
        password_.check(username_.text(), email_.text());
    }
    buttonSignup->setAvailable(username_.valid() && email_.valid() && password_.valid() &&
                               buttonAcceptTOS->checked && buttonAcceptAge->checked);
}

void oMenuSignUp::choose(const std::string& tag) {
    if (tag == "tosText") {
        host.desktop->openLink(std::string(build::webSite) + "/terms-and-conditions");
    }
    if (tag == "create") send();
}

void oMenuSignUp::send() const {
    if (isConnected()) {
        scr_network_send_begin_signup(string_trim(username_.text()), string_trim(email_.text()));
    } else {
        scr_menu_create_popup(localize("menu_main", "no_connection"), menu);
    }
}

}  // namespace kestrow
