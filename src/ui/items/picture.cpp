/*
 * Draws an image item inside its pixel box and creates such items for a menu.
 * scr_menu_create_sprite adds the picture to the menu's sprites and sets its size and tint, which
 * are read again at each draw.
 */
#include "ui/items/picture.h"

#include <algorithm>

#include "ui/menu.h"

namespace kestrow {

oMenuObjectSprite::oMenuObjectSprite(oMenuControl& menu, double atX, double atY, Sprite image)
    : oMenuObject(menu, atX, atY), sprite(image) {}

void oMenuObjectSprite::scr_menu_draw_sprite(const Rect& box) const {
    const Point size = canvas.spriteSize(sprite, spriteIndex);
    Scale scale{box.width() / size.x, box.height() / size.y};
    // The smaller factor serves both axes: a 100 by 100 image in a 200 by 100 box has factors 2
    // and 1, and is drawn at 1 with room left at the sides.
    if (forceRect) scale = std::min(scale.x, scale.y);
    canvas.drawSprite(sprite, box.centre(),
                      {.frame = spriteIndex,
                       .scale = scale,
                       .angle = angle,
                       .color = color ? scr_get_color(*color) : white,
                       .alpha = opacity()});
}

oMenuObjectSprite& scr_menu_create_sprite(oMenuControl& menu, double x, double y, double width,
                                          double height, Sprite sprite,
                                          std::optional<ColorSlot> color) {
    auto& picture = menu.add<oMenuObjectSprite>(menu.sprites, x, y, sprite);
    picture.width = width;
    picture.height = height;
    picture.color = color;
    return picture;
}

void menu_draw_sprite(const oMenuObjectSprite& picture) {
    picture.scr_menu_draw_sprite(picture.pixelBox());
}

}  // namespace kestrow
