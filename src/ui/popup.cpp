/*
 * Shows a box with a text and buttons over the darkened screen, and removes it once it has faded
 * out. Each frame `update` steps the fade and lays the box out, and `afterUpdate` closes the popup
 * as soon as an item is selected. Closing only starts the fade; the object destroys itself when
 * that ends. The create functions add the buttons, whose tags tell a confirmation from a refusal.
 */
#include "ui/popup.h"

#include <algorithm>
#include <typeinfo>
#include <utility>

#include "foundation/display.h"
#include "foundation/easing.h"
#include "foundation/numbers.h"
#include "ui/drawing.h"
#include "ui/fade.h"

namespace kestrow {

namespace {

constexpr double boxAspect = 105.0 / 97;

// In menu heights.
constexpr double textY = 0.34;
constexpr double lineHeight = 0.07;
constexpr double roomForText = 0.2;
constexpr double buttonY = 0.65;

void setButtonSize(oMenuControl& menu, double width, double height) {
    scr_menu_set_button_settings(menu, HAlign::Centre, VAlign::Middle, fonts.light, width, height);
}

}  // namespace

oMenuPopup::oMenuPopup(std::string text, const Handle<oMenuControl>& above)
    : menu(scr_menu_create(0.5, 0.5, 0, 0, *this, above)) {
    menu->alpha = 0;
    // Meant for the label made next. The create functions set a centred alignment and other sizes
    // before they add buttons.
    scr_menu_set_button_settings(*menu, HAlign::Left, VAlign::Top, fonts.light, 0.7, 0.12);
    labelText = scr_menu_create_text(*menu, 0.15, textY, lineHeight, std::move(text));
}

void oMenuPopup::update() {
    // False once the fade-out is over. The return keeps `layOut` from touching a popup that was
    // just destroyed.
    if (!stepFade(fadeInTimer, fadeOut)) {
        destroy();
        return;
    }
    layOut();
}

void oMenuPopup::layOut() {
    sizePopupMenu(*menu, fadeInTimer, boxAspect, 0.7);
    // Updated here so that `textHeight` is current when it is read below. A height of 0.3 is 0.1
    // more than the room: the label moves up by 0.05 to 0.29 and the buttons down by 0.05 to 0.7.
    labelText->update();
    menuExtraY = std::max(0.0, labelText->textHeight - roomForText);
    labelText->y = textY - menuExtraY / 2;
    for (const auto& button : menu->buttons) button->y = buttonY + menuExtraY / 2;
    menu->x = 0.5 - menu->width / 2;
    menu->y = 0.5 - menu->height / 2 - menuExtraY / 2;
}

void oMenuPopup::afterUpdate() {
    // Whatever was selected closes the popup, so the "ok" and "decline" buttons need no code of
    // their own.
    if (menu->selected) close();
}

void oMenuPopup::overlayDraw() {
    drawPopupBox(*menu, fadeInTimer, 0.6 * (menu->height + menuExtraY));
}

void oMenuPopup::close() {
    // Stops touches during the fade-out, and hides the popup from `findMessagePopup`, so the same
    // text may be shown again at once.
    menu->active = false;
    menu->selected = {};
    fadeOut = true;
}

void oMenuConfirmPopup::afterUpdate() {
    if (selectedTag(*menu) == "confirm" && confirmScript) confirmScript();
    // The script may have destroyed this popup, and then its menu must not be touched.
    if (exists()) oMenuPopup::afterUpdate();
}

namespace {

/// An open message popup with this text; null when there is none.
oMenuPopup* findMessagePopup(std::string_view text) {
    return instance_find_if<oMenuPopup>([&](const oMenuPopup& open) {
        // The exact type is compared, because a confirm popup is an `oMenuPopup` too and must not
        // count as a message.
        return typeid(open) == typeid(oMenuPopup) && open.menu->active &&
               open.labelText->source == text;
    });
}

}  // namespace

void scr_menu_create_popup(std::string text, const Handle<oMenuControl>& above) {
    // One box of a text says all that more of them would; a stack of them costs without an end.
    if (findMessagePopup(text) != nullptr) return;
    oMenuControl& menu = *instance_create<oMenuPopup>(std::move(text), above).menu;
    setButtonSize(menu, 0.7, 0.15);
    scr_menu_create_button(menu, 0.5, buttonY, "menu_main", "generic_ok", "ok");
}

oMenuConfirmPopup& scr_menu_create_confirm_popup(std::string text, std::string confirmSection,
                                                 std::string confirmKey, std::string declineSection,
                                                 std::string declineKey,
                                                 std::function<void()> onConfirm,
                                                 const Handle<oMenuControl>& above) {
    auto& popup = instance_create<oMenuConfirmPopup>(std::move(text), above);
    popup.confirmScript = std::move(onConfirm);
    oMenuControl& menu = *popup.menu;
    setButtonSize(menu, 0.39, 0.12);
    scr_menu_create_button(menu, 0.27, buttonY, std::move(confirmSection), std::move(confirmKey),
                           "confirm", true);
    scr_menu_create_button(menu, 0.73, buttonY, std::move(declineSection), std::move(declineKey),
                           "decline");
    // The reference is good until the fade-out ends; keep a handle to hold on to the popup for
    // longer.
    return popup;
}

// With aspect 1 and `wideFrom` 0.7, a ratio of 1.5 gives a full width of 0.5 and a height of 0.75,
// while a ratio of 0.5 gives 0.85 and 0.425. So the height bounds the box on a wide screen and the
// width on a narrow one.
void sizePopupMenu(oMenuControl& menu, double progress, double aspect, double wideFrom) {
    const double heightPerWidth = display.guiRatio() / aspect;
    const double fullWidth = heightPerWidth > wideFrom ? 0.75 / display.guiRatio() : 0.85;
    menu.width = clamped_ease(ease_quadOut, 0, fullWidth, progress);
    menu.height = menu.width * heightPerWidth;
    // Opaque from a fifth of the progress on, while the box is still growing.
    menu.alpha = limit01(5 * progress);
}

void drawPopupBox(const oMenuControl& menu, double progress, double boxHeight) {
    const Rect place = menu.pixelBox();
    draw_rect_color(display.screen(), black, 0.35 * progress);
    draw_rounded_shadow_box(
        Rect::around(place.centre(), place.width(), boxHeight * display.guiHeight),
        colors.secondBackColor, menu.alpha);
}

// Ends because `close` makes the popup inactive, and an inactive one is no longer found.
void scr_menu_close_popups(std::string_view text) {
    while (oMenuPopup* popup = findMessagePopup(text)) popup->close();
}

}  // namespace kestrow
