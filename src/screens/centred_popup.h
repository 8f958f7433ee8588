#pragma once

#include <string>

#include "ui/menu.h"
#include "ui/scrolling.h"

namespace kestrow {

/// The frame of a small form: a box with a close button that grows, after a short delay, in the
/// middle of a dimmed screen. Its items are placed in fractions of the box.
class CentredPopup : public Object, public Scrollable {
public:
    void update() final;
    void afterUpdate() final;
    void overlayDraw() final;

    Handle<oMenuControl> menu;
    bool fadeOut = false;

protected:
    struct Shape {
        double aspect;       ///< Width over height, in pixels.
        double wideFrom;     ///< See `sizePopupMenu`.
        double closingRate;  ///< A menu second.
        double closeButtonHeight;
        Point closeButtonPlace;
    };

    explicit CentredPopup(const Shape& shape);

    /// Moves an item that was made for a page into a row of the box, between the box's margins.
    static void fitRow(oMenuObject& item, double y, double height);

    /// Keeps the items current, once a frame.
    virtual void refresh() = 0;
    /// An item was chosen. The close button, "close", has already started the fade.
    virtual void choose(const std::string& tag) = 0;

    Handle<oMenuObjectButton> closeButton_;
    double boxHeight_ = 1;  ///< Of the drawn box, in menu heights.

private:
    Shape shape_;
    double fadeInTimer = -0.5;  ///< Up to 1. Nothing shows below 0.
};

}  // namespace kestrow
