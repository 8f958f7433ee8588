#pragma once

#include <functional>
#include <optional>

#include "foundation/theme.h"
#include "ui/items/item.h"

namespace kestrow {

/// A box with a caption or an icon: filled, or bare with only a ripple when pressed.
class oMenuObjectButton : public oMenuObject, public Caption {
public:
    using IconScript = std::function<void(double x, double y, double scale, Color color,
                                          double alpha, double time)>;

    using oMenuObject::oMenuObject;

    void update() override;
    void scr_menu_draw_button(const Rect& box) const;

    /// Whether a press at this point, in fractions of the menu, is on the button.
    [[nodiscard]] virtual bool holds(Point point) const;
    [[nodiscard]] virtual bool circular() const { return false; }

    /// Makes it pressable, or greys it out.
    void setAvailable(bool available);
    /// Greys it out at once, without the fade.
    void startGreyed();

    bool filled = false;
    ColorSlot color = ColorSlot::Button;
    std::optional<ColorSlot> pressColor;  ///< Of a bare button's ripple; grey without one.
    bool hasShadow = false;               ///< Circular buttons only.
    double textOffsetX = 0;               ///< Inset of a left-aligned caption, in button widths.
    double textScale = 1;

    // The icon: an image, or a function that draws one.
    std::optional<Sprite> sprite;
    int spriteIndex = 0;
    ColorSlot spriteColor = ColorSlot::ButtonText;
    std::optional<Color> forceColor;  ///< Overrides `spriteColor`.
    double spriteScale = 1;
    double spriteRotation = 0;
    IconScript script;
    double scriptTime = 0;

    bool disabled = false;     ///< Greyed; also clears `enabled`.
    double disabledTimer = 0;  ///< How far it has greyed, 0 to 1.
    bool preventsTextboxUnfocus = false;

    // The press, written by the menu.
    bool pressed = false;
    std::optional<int> pressedFinger;
    double pressedX = 0;  ///< From the centre, in button widths.
    double pressedY = 0;
    double pressedTime = 0;  ///< The menu's time when the touch went down.
    double clickedFade = 0;  ///< 1 at the press and at the release, falling by 1 a second.

private:
    [[nodiscard]] double pressAge() const;
    [[nodiscard]] double pressStrength() const { return pressed ? 1 : clickedFade; }
    [[nodiscard]] Rect squished(const Rect& box) const;
    [[nodiscard]] double squish() const;
    [[nodiscard]] Point ripplePoint(const Rect& box) const;
    [[nodiscard]] double rippleScale() const;
    void drawShape(const Rect& box, Color fill) const;
    void drawFilled(const Rect& box) const;
    void drawFilledRipple(const Rect& box, Color tint) const;
    void drawBarePress(const Rect& box) const;
    void drawCaption(const Rect& box) const;
    void drawIcon(const Rect& box) const;
};

/// A filled disc with an icon.
class oMenuObjectButtonCircle final : public oMenuObjectButton {
public:
    oMenuObjectButtonCircle(oMenuControl& menu, double atX, double atY);

    [[nodiscard]] bool holds(Point point) const override;
    [[nodiscard]] bool circular() const override { return true; }
};

oMenuObjectButton& scr_menu_create_button(oMenuControl& menu, double x, double y,
                                          std::string section, std::string key, std::string tag,
                                          bool filled = false);
oMenuObjectButton& scr_menu_create_button_circle(oMenuControl& menu, double x, double y,
                                                 Sprite sprite, std::string tag);
/// A bare button with an icon and no caption, for its owner to place.
oMenuObjectButton& createIconButton(oMenuControl& menu, Sprite icon, std::string tag);

/// Draws the button at its place in its menu, visible or not.
void menu_draw_button(const oMenuObjectButton& button);

// Where the button was last pressed, in screen-layer pixels.
[[nodiscard]] double menu_button_get_pressed_x(const oMenuControl& menu,
                                               const oMenuObjectButton& button);
[[nodiscard]] double menu_button_get_pressed_y(const oMenuControl& menu,
                                               const oMenuObjectButton& button);

}  // namespace kestrow
