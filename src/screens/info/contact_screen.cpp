/*
 * Shows two mail addresses under their headings and acts when one is pressed. Unlike links that
 * carry their target, these buttons carry a short word, which the choice handler turns into the
 * address to use.
 */
#include "screens/info/contact_screen.h"

#include "foundation/build_settings.h"
#include "platform/host.h"
#include "screens/page_items.h"

namespace kestrow {
namespace {

constexpr std::string_view section = "menu_contact";

void addAddress(oMenuControl& menu, double y, std::string_view address, std::string tag) {
    oMenuObjectButton& button = addLink(menu, y, std::string(address), std::move(tag));
    // Restyles the link as larger text without a line under it.
    button.font = fonts.medium;
    button.underscore = false;
    button.textScale = 1.2;
}

void writeTo(std::string_view address) {
    // A phone opens a new mail to the address. Elsewhere the address goes to the clipboard,
    // replacing what was there, for the user to paste.
    if (host.device.onPhone()) {
        host.desktop->openLink("mailto:" + std::string(address));
    } else {
        host.desktop->setClipboardText(std::string(address));
    }
}

}  // namespace

oMenuContact::oMenuContact() : SlideInScreen(briskExit) {
    addLabel(*menu, 0.19, {section, "general_issues"});
    addAddress(*menu, 0.245, build::supportAddress, "help");

    // Grows upward, away from its address.
    oMenuObjectLabel& thoughts = addLabel(*menu, 0.435, {section, "thoughts"});
    thoughts.allowMultiline = true;
    thoughts.valign = VAlign::Bottom;
    addAddress(*menu, 0.473, build::feedbackAddress, "thoughts");

    addLabel(*menu, 0.6, {section, "actually_all_tho"}, labelSize::small).alpha = 0.8;
    driveMenu();
}

void oMenuContact::choose(const std::string& tag) {
    // These words must match the tags given in the constructor; other tags, such as "back", do
    // nothing here.
    if (tag == "help") writeTo(build::supportAddress);
    if (tag == "thoughts") writeTo(build::feedbackAddress);
}

}  // namespace kestrow
