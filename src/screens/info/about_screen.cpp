/*
 * Lists credits with links, and two buttons that open further pages. A credit's link carries its
 * full address as its tag, while the page buttons carry short words. The choice handler sorts
 * these words out first and opens what remains as an address.
 */
#include "screens/info/about_screen.h"

#include "foundation/build_settings.h"
#include "foundation/sprites.h"
#include "foundation/strings.h"
#include "platform/host.h"
#include "screens/info/licenses_screen.h"
#include "screens/info/thanks_screen.h"
#include "screens/page_items.h"

namespace kestrow {
namespace {

constexpr std::string_view section = "menu_about";
constexpr std::string_view engineSite = "https://www.libsdl.org";

std::string withoutScheme(std::string_view address) {
    return string_split(address, "://").back();
}

oMenuObjectButton& addCredit(oMenuControl& menu, double y, std::string_view key, std::string text,
                             std::string_view address) {
    // The heading and its link form a pair, the link 0.05 lower. It is returned so that a caller
    // can place something next to it.
    addLabel(menu, y, {section, key});
    return addLink(menu, y + 0.05, std::move(text), std::string(address));
}

void addCatBeside(oMenuControl& menu, const oMenuObjectButton& link) {
    // Takes its height from the link, so it follows when the credit is moved.
    auto& cat = scr_menu_create_sprite(menu, 0.82, link.y, 0.16, 0.09, sCat, ColorSlot::Text);
    cat.spriteIndex = 1;
    cat.forceRect = true;
    cat.angle = -15;
    cat.alpha = 0.7;
}

void addPageButton(oMenuControl& menu, double y, const char* key, const char* tag) {
    // Must precede the creation of the button, which takes its font, alignment and size from these
    // settings.
    scr_menu_set_button_settings(menu, HAlign::Centre, VAlign::Middle, fonts.medium, pageWidth,
                                 0.08);
    scr_menu_create_button(menu, 0.5, y, std::string(section), key, tag).textScale = 0.65;
}

}  // namespace

oMenuAbout::oMenuAbout() : SlideInScreen(briskExit) {
    addCredit(*menu, 0.19, "created_by", withoutScheme(build::webSite), build::webSite);
    addCatBeside(*menu, addCredit(*menu, 0.37, "art_by", std::string(build::artistHandle),
                                  build::artistPage));
    addCredit(*menu, 0.55, "developed_in", withoutScheme(engineSite), engineSite);
    // The text key and the tag are spelled differently; the tag has to match the one tested in
    // choose().
    addPageButton(*menu, 0.8, "licenses", "licences");
    addPageButton(*menu, 0.88, "special_thanks", "thanks");
    driveMenu();
}

void oMenuAbout::choose(const std::string& tag) {
    if (tag == "licences") {
        instance_create<oMenuLicenses>();
    } else if (tag == "thanks") {
        instance_create<oMenuSpecialThanks>();
    } else if (tag != "back") {
        host.desktop->openLink(tag);
    }
}

}  // namespace kestrow
