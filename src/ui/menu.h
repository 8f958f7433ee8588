#pragma once

// Every screen, popup and panel is built from one menu. The owner creates the menu and its items;
// the menu turns touches into a selected item in the update; the owner acts on that item's tag in
// its after-update; and the menu draws the items in front of its owner.

#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "foundation/fonts.h"
#include "ui/input_sampler.h"
#include "ui/input_stack.h"
#include "ui/items/button.h"
#include "ui/items/label.h"
#include "ui/items/picture.h"
#include "ui/items/selector.h"
#include "ui/items/text_box.h"
#include "ui/items/toggle.h"

namespace kestrow {

/// Owns its items, and ends with its owner. Make one with `scr_menu_create`.
class oMenuControl final : public Object {
public:
    oMenuControl();

    void update() override;
    void overlayDraw() override;

    /// Draws the items, unless the menu is transparent or lies under a full-screen one.
    void scr_menu_draw() const;

    /// A screen-layer point in fractions of this menu.
    [[nodiscard]] Point fractionsOf(Point pixels) const;
    /// The menu in screen-layer pixels.
    [[nodiscard]] Rect pixelBox() const;

    /// Creates an item that belongs to this menu, at the end of one of its lists.
    template <class Item, class Listed, class... Arguments>
    Item& add(std::vector<Handle<Listed>>& list, Arguments&&... arguments) {
        Item& item = own(instance_create<Item>(*this, std::forward<Arguments>(arguments)...));
        list.emplace_back(item);
        return item;
    }

    // The top-left corner and the size, in fractions of the screen layer.
    double x = 0;
    double y = 0;
    double width = 1;
    double height = 1;

    Handle<Object> parentController;
    Handle<Object> titlebar;  ///< Is kept just in front of the menu.
    Handle<oInput> inputController;

    // What new items get.
    HAlign aHalign = HAlign::Centre;
    VAlign aValign = VAlign::Middle;
    Font aFont = fonts.light;
    double aWidth = 0.6;
    double aHeight = 0.1;

    /// The item released or flipped in this frame. An owner may set it after the menu's step.
    Handle<oMenuObject> selected;
    /// The selector whose middle entry changed in this frame.
    Handle<oMenuObjectSelector> updatedSelector;
    Handle<oMenuObjectTextBox> focusedTextbox;

    bool active = true;  ///< Takes touches while on top of the input stack.
    double alpha = 1;
    double menuTime = 0;      ///< Game seconds during which the menu has stepped.
    bool handlesStep = true;  ///< False when the owner steps the menu.
    bool handlesDraw = true;  ///< False when the owner draws the menu, or hides it.
    bool fullscreen = false;  ///< Menus below it are not drawn.
    bool isDepthSorted = true;
    Color pressColorFilled = white;

    // The items by kind. Buttons are hit-tested and drawn in list order.
    std::vector<Handle<oMenuObjectButton>> buttons;
    std::vector<Handle<oMenuObjectWriting>> labels;
    std::vector<Handle<oMenuObjectSprite>> sprites;
    std::vector<Handle<oMenuObjectSelector>> selectors;
    std::vector<Handle<oMenuObjectToggle>> toggles;
    std::vector<Handle<oMenuObjectTextBox>> textboxes;
};

/// Makes a menu that ends with its owner, directly above `above` on the input stack or else on top.
oMenuControl& scr_menu_create(double x, double y, double width, double height, Object& owner,
                              const Handle<oMenuControl>& above = {});

/// Sets what the items created next get.
void scr_menu_set_button_settings(oMenuControl& menu, HAlign halign, VAlign valign,
                                  const Font& font, double width, double height);

/// One frame of the menu's input.
void scr_menu_step(oMenuControl& menu);

// Null when there is none in this frame.
[[nodiscard]] oMenuObject* scr_menu_get_selected(const oMenuControl& menu);
[[nodiscard]] oMenuObjectSelector* scr_menu_get_updated_selector(const oMenuControl& menu);
/// The tag of the selected item; empty when there is none.
[[nodiscard]] std::string selectedTag(const oMenuControl& menu);

// An item's centre and width in screen-layer pixels.
[[nodiscard]] double menu_object_get_x(const oMenuControl& menu, const oMenuObject& item);
[[nodiscard]] double menu_object_get_y(const oMenuControl& menu, const oMenuObject& item);
[[nodiscard]] double menu_object_get_width(const oMenuControl& menu, const oMenuObject& item);

// A screen-layer coordinate in fractions of the menu.
[[nodiscard]] double menu_object_gui_to_x(const oMenuControl& menu, double pixels);
[[nodiscard]] double menu_object_gui_to_y(const oMenuControl& menu, double pixels);

void scr_menu_push_button_to_index(oMenuControl& menu, oMenuObjectButton& button, int index);

/// Takes an item other than a text box out of the menu and destroys it, if it still exists.
void scr_menu_remove_item(oMenuControl& menu, const Handle<oMenuObject>& item);

}  // namespace kestrow
