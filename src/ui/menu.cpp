/*
 * Keeps a menu's items in lists by kind, draws them layer by layer and converts between their
 * measures. An item is placed in fractions of its menu, the menu in fractions of the screen layer,
 * and `display` turns these into pixels; the `gui_to` functions go the other way, for touches. The
 * lists hold handles that turn empty when an item is destroyed, so the loops test a handle before
 * they use it.
 */
#include "ui/menu.h"

#include <algorithm>

#include "emoji/emoji_text.h"
#include "foundation/display.h"

namespace kestrow {

oMenuControl::oMenuControl() : Object(UpdateStage::Menus) {
    if (auto* sampler = instance_find<oInput>()) inputController = *sampler;
}

void oMenuControl::update() {
    if (handlesStep) scr_menu_step(*this);
}

void oMenuControl::overlayDraw() {
    if (handlesDraw) scr_menu_draw();
}

void oMenuControl::scr_menu_draw() const {
    if (alpha <= 0 || !input_stack_should_draw(*this)) return;
    for (const auto& picture : sprites) {
        if (picture && picture->visible) menu_draw_sprite(*picture);
    }
    for (const auto& button : buttons) {
        if (button && button->visible && button->alpha > 0) menu_draw_button(*button);
    }
    for (const auto& box : textboxes) {
        if (box && box->visible && box->alpha > 0) box->scr_menu_draw_textbox(box->pixelBox());
    }
    // Placed between the boxes and the labels, so that what it draws covers the former and stays
    // under the latter.
    draw_emoji_batched();
    for (const auto& label : labels) {
        if (label && label->visible) menu_draw_label(*label);
    }
    for (const auto& selector : selectors) {
        if (selector && selector->enabled) selector->draw(selector->pixelBox());
    }
    for (const auto& toggle : toggles) {
        if (toggle) toggle->scr_menu_draw_toggle(toggle->pixelBox());
    }
}

Point oMenuControl::fractionsOf(Point pixels) const {
    return {menu_object_gui_to_x(*this, pixels.x), menu_object_gui_to_y(*this, pixels.y)};
}

Rect oMenuControl::pixelBox() const {
    return {x * display.guiWidth, y * display.guiHeight, (x + width) * display.guiWidth,
            (y + height) * display.guiHeight};
}

oMenuControl& scr_menu_create(double x, double y, double width, double height, Object& owner,
                              const Handle<oMenuControl>& above) {
    oMenuControl& menu = owner.own(instance_create<oMenuControl>());
    menu.x = x;
    menu.y = y;
    menu.width = width;
    menu.height = height;
    menu.parentController = owner;
    input_stack_insert(menu, above);
    return menu;
}

void scr_menu_set_button_settings(oMenuControl& menu, HAlign halign, VAlign valign,
                                  const Font& font, double width, double height) {
    menu.aHalign = halign;
    menu.aValign = valign;
    menu.aFont = font;
    menu.aWidth = width;
    menu.aHeight = height;
}

oMenuObject* scr_menu_get_selected(const oMenuControl& menu) {
    return menu.selected.get();
}

oMenuObjectSelector* scr_menu_get_updated_selector(const oMenuControl& menu) {
    return menu.updatedSelector.get();
}

// An item without a tag gives the same empty string as no item, so an item that its owner must
// recognise needs a tag.
std::string selectedTag(const oMenuControl& menu) {
    return menu.selected ? menu.selected->tag : std::string();
}

double menu_object_get_x(const oMenuControl& menu, const oMenuObject& item) {
    // A menu at 0.1 with width 0.8 and an item at 0.5 give 0.5 of the layer, or 500 pixels of
    // 1000.
    return (menu.x + menu.width * item.x) * display.guiWidth;
}

double menu_object_get_y(const oMenuControl& menu, const oMenuObject& item) {
    return (menu.y + menu.height * item.y) * display.guiHeight;
}

double menu_object_get_width(const oMenuControl& menu, const oMenuObject& item) {
    return menu.width * item.width * display.guiWidth;
}

double menu_object_gui_to_x(const oMenuControl& menu, double pixels) {
    // Undoes `menu_object_get_x`: the same 500 pixels give 0.5 again. The menu's width is a
    // divisor, so it must not be 0.
    return (pixels / display.guiWidth - menu.x) / menu.width;
}

double menu_object_gui_to_y(const oMenuControl& menu, double pixels) {
    return (pixels / display.guiHeight - menu.y) / menu.height;
}

void scr_menu_push_button_to_index(oMenuControl& menu, oMenuObjectButton& button, int index) {
    // The button leaves the list first, so `index` counts places among the others. With three
    // buttons, index 9 is cut to 2, the last place. A lower place is drawn earlier, yet is the
    // first to be offered a press.
    std::erase_if(menu.buttons, [&](const auto& listed) { return listed.is(button); });
    const auto place = std::clamp<std::ptrdiff_t>(index, 0, std::ssize(menu.buttons));
    menu.buttons.emplace(menu.buttons.begin() + place, button);
}

void scr_menu_remove_item(oMenuControl& menu, const Handle<oMenuObject>& item) {
    if (item) item->destroy();
    // Sweeps out every empty handle, not just this item's. The lists shrink, so don't call this
    // from a loop over one of them.
    const auto dropDestroyed = [](auto&... lists) {
        (std::erase_if(lists, [](const auto& listed) { return !listed; }), ...);
    };
    dropDestroyed(menu.buttons, menu.selectors, menu.labels, menu.sprites, menu.toggles);
}

}  // namespace kestrow
