#pragma once

#include <optional>

#include "ui/items/item.h"

namespace kestrow {

/// A switch or a check box, flipped by a press and a release inside it.
class oMenuObjectToggle final : public oMenuObject {
public:
    using oMenuObject::oMenuObject;

    void update() override;
    void scr_menu_draw_toggle(const Rect& box) const;

    bool checked = false;
    double checkedTimer = 0;  ///< Follows `checked`, 0 to 1.
    bool checkbox = false;

    // The press, written by the menu.
    bool pressed = false;
    std::optional<int> pressedFinger;
    double pressedTime = 99999999999;  ///< Far ahead, so that nothing shows before the first press.
    double clickedFade = 0;

private:
    void drawCheckBox(Point centre, double side) const;
    void drawSwitch(Point centre, double side) const;
};

oMenuObjectToggle& scr_menu_create_toggle(oMenuControl& menu, double x, double y, std::string tag,
                                          bool checked);

}  // namespace kestrow
