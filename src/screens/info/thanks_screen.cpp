/*
 * Lays out the credits one below the other on a slide-in page, with a link for those that name a
 * site. addCredit() returns where the next entry starts, so the last value it returns is also the
 * height of the page. The tag of a link is its full address, which choose() opens.
 */
#include "screens/info/thanks_screen.h"

#include "platform/host.h"
#include "screens/page_items.h"

namespace kestrow {
namespace {

struct Credit {
    const char* name;
    std::string_view site;  ///< Empty for none.
    const char* thanks;
};

constexpr Credit credits[] = {
    {"SDL", "www.libsdl.org", "For the window and every tap in it"},
    {"FreeType", "freetype.org", "For the shape of every letter"},
    {"OpenAL Soft", "openal-soft.org", "For each click and ding"},
    {"OpenSSL", "www.openssl.org", "For keeping online play private"},
    {"Asio", "think-async.com/Asio", "For carrying moves between players"},
    {"JSON for Modern C++", "", "For remembering your games"},
    {"libsecret", "", "For keeping your sign-in safe"},
};

constexpr double lineStep = 0.03;
constexpr double entryGap = 0.08;

/// Returns the y of the next entry.
double addCredit(oMenuControl& menu, double y, const Credit& credit) {
    addFixedLabel(menu, y, credit.name).font = fonts.medium;
    y += lineStep;
    if (!credit.site.empty()) {
        const std::string site(credit.site);
        // The site is shown without its scheme, but the tag needs the scheme to be opened as an
        // address.
        oMenuObjectButton& link = addLink(menu, y, site, "https://" + site);
        link.width = 0.4;
        link.height = 0.04;
        // x is the centre of the link, so half its width is added to put its left edge at
        // pageMargin + 0.03.
        link.x = pageMargin + 0.03 + link.width / 2;
        link.textOffsetX = 0;
        link.textScale = 0.88;
        y += lineStep;
    }
    addFixedLabel(menu, y + 0.02, credit.thanks, labelSize::small).alpha = 0.8;
    // An entry that starts at 0.27 makes the next one start at 0.44 with a link, and at 0.41
    // without.
    return y + lineStep + entryGap;
}

}  // namespace

oMenuSpecialThanks::oMenuSpecialThanks() : SlideInScreen(briskExit) {
    addHeading(*menu, {"menu_about", "special_thanks_title"});
    double y = 0.27;
    for (const Credit& credit : credits) y = addCredit(*menu, y, credit);
    menuHeight = y;
    driveMenu();
}

void oMenuSpecialThanks::choose(const std::string& tag) {
    if (tag != "back") host.desktop->openLink(tag);
}

}  // namespace kestrow
