/*
 * Runs the life of a popup: it waits, grows, takes choices, fades and destroys itself. Each update
 * moves the fade, sizes and centres the menu, and then lets the derived class refresh its items.
 * Choices are handled afterwards, in afterUpdate().
 */
#include "screens/centred_popup.h"

#include "foundation/numbers.h"
#include "foundation/sprites.h"
#include "ui/fade.h"
#include "ui/popup.h"

namespace kestrow {

CentredPopup::CentredPopup(const Shape& shape)
    : menu(scr_menu_create(0.5, 0.5, 0, 0, *this)),
      closeButton_(createIconButton(*menu, sIconClose, "close")),
      shape_(shape) {
    menu->alpha = 0;
    closeButton_->x = shape.closeButtonPlace.x;
    closeButton_->y = shape.closeButtonPlace.y;
    closeButton_->height = shape.closeButtonHeight;
    // Widths are fractions of the box's width, so dividing by the aspect makes the button square
    // in pixels.
    closeButton_->width = shape.closeButtonHeight / shape.aspect;
    closeButton_->spriteColor = ColorSlot::Text;
    closeButton_->spriteScale = 0.7;
    closeButton_->alpha = 0.5;
}

void CentredPopup::fitRow(oMenuObject& item, double y, double height) {
    constexpr double narrowing = 0.92;  // The box's shadow lies inside the menu.
    // Pulls the item towards the middle: x = 0.1 becomes 0.132 and a width of 0.8 becomes 0.736. A
    // second call would narrow it again.
    item.x = mix(0.5, item.x, narrowing);
    item.width *= narrowing;
    item.y = y;
    item.height = height;
}

void CentredPopup::update() {
    if (!stepFade(fadeInTimer, fadeOut, {.closing = shape_.closingRate})) {
        destroy();
        return;
    }
    scr_textscroll_update(*menu);
    // The timer starts at -0.5; the limit holds the size at its starting value during that delay.
    sizePopupMenu(*menu, limit01(fadeInTimer), shape_.aspect, shape_.wideFrom);
    menu->x = 0.5 - menu->width / 2;
    menu->y = 0.5 - menu->height / 2 - menuTextOffsetY;
    refresh();
}

void CentredPopup::afterUpdate() {
    const std::string tag = selectedTag(*menu);
    if (tag == "close") fadeOut = true;
    // Comes last because choose() may destroy the popup.
    if (!tag.empty()) choose(tag);
}

void CentredPopup::overlayDraw() {
    if (fadeInTimer > 0) drawPopupBox(*menu, fadeInTimer, menu->height * boxHeight_);
}

}  // namespace kestrow
