#pragma once

#include <optional>

#include "foundation/theme.h"
#include "ui/items/item.h"

namespace kestrow {

/// An image stretched over the item's box.
class oMenuObjectSprite final : public oMenuObject {
public:
    oMenuObjectSprite(oMenuControl& menu, double atX, double atY, Sprite image);

    void scr_menu_draw_sprite(const Rect& box) const;

    Sprite sprite;
    int spriteIndex = 0;
    std::optional<ColorSlot> color;  ///< Untinted without one.
    bool forceRect = false;          ///< Keep the image's proportions, and fit it inside the box.
    double angle = 0;
};

oMenuObjectSprite& scr_menu_create_sprite(oMenuControl& menu, double x, double y, double width,
                                          double height, Sprite sprite,
                                          std::optional<ColorSlot> color = {});

/// Draws the picture at its place in its menu, visible or not.
void menu_draw_sprite(const oMenuObjectSprite& picture);

}  // namespace kestrow
