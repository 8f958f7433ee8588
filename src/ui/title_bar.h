#pragma once

#include "ui/menu.h"

namespace kestrow {

/// The coloured band across the top of a screen. It places and draws up to two square buttons,
/// which belong to the screen's menu and are pressed through it.
class oMenuTitlebar final : public Object {
public:
    explicit oMenuTitlebar(oMenuControl& owner);

    void update() override;
    void overlayDraw() override;
    void scr_menu_titlebar_draw() const;

    Handle<oMenuControl> menu;
    Handle<oMenuObjectButton> leftButton;
    Handle<oMenuObjectButton> rightButton;
    bool enabled = true;
    bool handlesDraw = true;  ///< False when the screen draws it.
    bool drawShadow = false;
    double alpha = 1;
    double x = 0;  ///< The band's left end and its width, in screen widths.
    double width = 1;
    double y1 = 0;  ///< The band's bottom, in pixels.

private:
    void place(oMenuObjectButton& button, bool atRight) const;
};

/// Makes a title bar that ends with the menu and stays in front of it on the input stack.
oMenuTitlebar& scr_menu_create_titlebar(oMenuControl& menu, double depth);

}  // namespace kestrow
