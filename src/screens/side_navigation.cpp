/*
 * Runs a panel that slides in from the right, can be dragged back out, and opens a screen for each
 * chosen entry. Each update sets the width first, then advances the fade, and only then moves and
 * steps the menu, since the later steps use the earlier results. The panel ends when its fade has
 * run out or when a drag has flung it far enough. Choices are acted on in afterUpdate(), once the
 * menu has been stepped.
 */
#include "screens/side_navigation.h"

#include <algorithm>

#include "foundation/account.h"
#include "foundation/color_math.h"
#include "foundation/easing.h"
#include "foundation/numbers.h"
#include "foundation/settings.h"
#include "foundation/sprites.h"
#include "screens/account/account_screen.h"
#include "screens/account/login_screen.h"
#include "screens/account/sign_up_screen.h"
#include "screens/column.h"
#include "screens/developer/developer_options.h"
#include "screens/info/about_screen.h"
#include "screens/info/contact_screen.h"
#include "screens/settings_screen.h"
#include "screens/side_header.h"
#include "ui/drawing.h"
#include "ui/fade.h"

namespace kestrow {
namespace {

constexpr double greatestWidth = 0.9;
/// The drag value at which a flung panel is gone.
constexpr double flungAway = -0.3;
constexpr double firstEntryY = 0.3;
constexpr double entryHeight = 0.1;

// An empty tag or "back" matches nothing here and opens nothing, so the caller needn't filter
// them.
void openScreen(const std::string& tag) {
    if (tag == "register") instance_create<oMenuSignUp>();
    if (tag == "account" && account.inAccount) instance_create<oMenuAccount>();
    if (tag == "account" && !account.inAccount) instance_create<oMenuLogin>();
    if (tag == "settings") instance_create<oMenuSettings>();
    if (tag == "about") instance_create<oMenuAbout>();
    if (tag == "contact") instance_create<oMenuContact>();
    if (tag == "developer") instance_create<oMenuDeveloperOptions>();
}

}  // namespace

oMenuSidenav::oMenuSidenav(bool overMainMenu)
    : menu(scr_menu_create(1, 0, 1, 1, *this)),
      inMenu(overMainMenu),
      exitButton(createIconButton(*menu, sIconClose, "back")) {
    // update() steps the menu itself, after moving it, so that the step works with this frame's
    // position.
    menu->handlesStep = false;
    createEntries();
    update();
}

void oMenuSidenav::createEntries() {
    scr_menu_set_button_settings(*menu, HAlign::Left, VAlign::Middle, fonts.light, 1, entryHeight);
    double y = firstEntryY;
    const auto add = [&](const char* tag, Sprite image) {
        auto& button = scr_menu_create_button(*menu, 0.5, y, "menu_side", tag, tag);
        button.textOffsetX = 0.24;
        button.textScale = 0.65;
        auto& icon =
            scr_menu_create_sprite(*menu, 0.13, y + 0.005, 0.1, 0.1, image, ColorSlot::Text);
        icon.forceRect = true;
        icon.alpha = 0.7;
        y += entryHeight;
        return Entry{button, icon};
    };
    registerEntry_ = add("register", sIconSignUp);
    accountEntry_ = add("account", sIconAccount);
    add("settings", sIconSettings);
    add("about", sIconAbout);
    add("contact", sIconContact);
    if (settings.developerMode) add("developer", sIconSettings).button->setFixedText("DEVELOPER");
    // y is now the lower end of the last entry: 0.3 + 5 * 0.1 = 0.8, or 0.9 with the developer
    // entry.
    scr_scrollable_init(y);
}

void oMenuSidenav::update() {
    menu->width = std::min(columnWidth(), greatestWidth);
    showAccountEntries();
    if (!advanceFade()) return;
    morphCloseIcon();

    scr_scrollable_update(*menu);
    drag.update(*menu->inputController, input_stack_check(*menu));
    // The fade brings the left edge from 1, the screen's right border, to 1 - width. The drag is
    // in pixels, so it is divided by the screen's width; a drag to the left is ignored.
    menu->x = ease_quadOut(1, 1 - menu->width, fadeIn, 1) +
              std::max(drag.offset(), 0.0) / display.guiWidth;
    menu->y = -menuOffsetY;

    scr_menu_step(*menu);
    // Going back selects the close button, so it takes the same way through afterUpdate() as a tap
    // on it.
    if (menu_check_back(*menu)) menu->selected = exitButton;
    placeCloseButton();
}

// Runs every frame because signing in or out can happen while the panel stays open. The account
// entry keeps its tag and changes only its text; openScreen() picks the screen.
void oMenuSidenav::showAccountEntries() const {
    accountEntry_.button->key = account.inAccount ? "account" : "sign_in";
    registerEntry_.button->enabled = !account.inAccount;
    registerEntry_.button->visible = !account.inAccount;
    registerEntry_.icon->visible = !account.inAccount;
}

double oMenuSidenav::dragValue() const {
    // For a panel 500 pixels wide, a drag of 250 gives 0.5, one of 500 gives 0, and one of 650
    // gives -0.3, which is flungAway.
    return limit(1 - drag.offset() / (menu->width * display.guiWidth), -1, 1);
}

bool oMenuSidenav::advanceFade() {
    // Distance alone doesn't end the panel: the drag must also be coasting.
    if (!stepFade(fadeIn, fadeOut) || (drag.coasting() && dragValue() <= flungAway)) destroy();
    return exists();
}

void oMenuSidenav::morphCloseIcon() const {
    // The smaller value wins, so the icon turns back both when the panel is dragged out and when
    // it fades out.
    const double progress = limit01(std::min(dragValue(), fadeIn));
    oMenuObjectButton& button = *exitButton;
    button.forceColor.reset();
    if (progress >= 1) {
        button.sprite = sIconClose;
        button.script = nullptr;
        return;
    }
    button.sprite.reset();
    button.script = scr_draw_close_animation;
    button.scriptTime = progress;
    if (inMenu) {
        button.forceColor = mixColors(colors.textColor, colors.buttonTextColor, 2 * progress);
    }
}

/// It stays in the screen's corner, over the button that opened the panel.
void oMenuSidenav::placeCloseButton() const {
    oMenuObjectButton& button = *exitButton;
    button.height = 0.1;
    // A button's width is a fraction of the menu's, so this makes the button square. With a menu
    // width of 0.8 and a screen ratio of 0.5 it is 0.25, which is 0.2 of the screen's width and
    // 0.1 of its height.
    button.width = button.height / (menu->width * display.guiRatio());
    button.x = menu_object_gui_to_x(*menu, display.guiWidth) - button.width / 2;
    button.y = button.height / 2;
    button.spriteScale = 0.7;
}

void oMenuSidenav::afterUpdate() {
    // While the drag blocks presses, the selection is left unread, so a swipe that began on an
    // entry doesn't open it.
    if (drag.blocksPresses()) return;
    const std::string tag = selectedTag(*menu);
    if (tag == "back") close();
    openScreen(tag);
}

void oMenuSidenav::overlayDraw() {
    if (!input_stack_should_draw(*menu)) return;
    const Rect box = menu->pixelBox();
    // The menu's y moves with scrolling, so only its sides are taken and the panel spans the full
    // height.
    const Rect panel{box.x0, 0, box.x1, display.guiHeight};
    draw_rect_color(display.screen(), black, 0.2 * fadeIn);
    drawDropShadow(panel, Side::Left);
    draw_rect_color(panel, colors.secondBackColor, 1);
    drawSideHeader(panel);
}

}  // namespace kestrow
