#pragma once

#include <string>

#include "engine/object.h"
#include "platform/canvas.h"

namespace kestrow {

class oMenuControl;

/// What all items of a menu share. An item's place is its centre, and its place and size are
/// fractions of its menu; screens move and resize items simply by writing them.
class oMenuObject : public Object {
public:
    /// Takes the menu's current defaults for size, font and alignment.
    oMenuObject(oMenuControl& menu, double atX, double atY);

    /// The hit rectangle, in fractions of the menu.
    [[nodiscard]] Rect scr_calculate_button_area() const {
        return Rect::around({x, y}, width, height);
    }
    /// The same rectangle in screen-layer pixels.
    [[nodiscard]] Rect pixelBox() const;
    /// Moves and resizes the item so that it lies over these pixels.
    void setPixelBox(const Rect& pixels);
    /// Its own opacity times its menu's.
    [[nodiscard]] double opacity() const;
    [[nodiscard]] bool takesTouches() const { return enabled && !locked; }

    Handle<oMenuControl> parent;
    double x;
    double y;
    double width;
    double height;
    Font font;
    HAlign halign;
    VAlign valign;
    std::string tag;  ///< The word that a screen switches on.
    double alpha = 1;
    bool enabled = true;
    bool locked = false;
    /// An invisible item still takes touches; its owner may draw it itself.
    bool visible = true;

protected:
    /// Sets the canvas's font and alignment to this item's.
    void useTextStyle() const;
};

/// The box, in pixels, in which a text at scale 1 looks right.
inline constexpr double itemBaseWidth = 374;
inline constexpr double itemBaseHeight = 84;

/// The text of a button or a label.
struct Caption {
    std::string section;
    std::string key;
    bool disableLocalization = false;  ///< `section` is the text itself.
    bool underscore = false;

    /// Shows this text as it stands.
    void setFixedText(std::string text);
    [[nodiscard]] std::string captionText() const;

protected:
    /// Underlines a left-aligned text in the current font that starts at `anchor`.
    static void drawUnderscore(const std::string& text, Point anchor, double scale, const Rect& box,
                               Color color, double alpha);
};

}  // namespace kestrow
