#pragma once

#include <string>

#include "ui/menu.h"
#include "ui/scrolling.h"
#include "ui/title_bar.h"

namespace kestrow {

/// The frame of every full screen: a scrollable column under a title bar with a back button. It
/// slides in from the right edge over whatever is open, and ends once it has slid out again.
class SlideInScreen : public Object, public Scrollable {
public:
    void update() final;
    void afterUpdate() final;
    void overlayDraw() final;

    Handle<oMenuControl> menu;
    bool fadeOut = false;

protected:
    // How fast a screen leaves, in slides a menu second.
    static constexpr double calmExit = 3;
    static constexpr double briskExit = 3.5;

    explicit SlideInScreen(double fadeOutRate);

    /// As the last step of a constructor: the screen steps its menu itself, after moving it, and is
    /// laid out at once. Not for forms, where that step would clear the button that Enter selects.
    void driveMenu();

    /// Keeps the items current, once a frame.
    virtual void refresh() {}
    /// An item was chosen. The back button, "back", has already started the slide out.
    virtual void choose(const std::string& tag) = 0;
    /// Another entry has reached the middle of a selector.
    virtual void turned(const oMenuObjectSelector& /*selector*/) {}

private:
    void place() const;

    Handle<oMenuTitlebar> titlebar;
    Handle<oMenuObjectButton> exitButton;
    double fadeOutRate_;
    double fadeIn = 0;  ///< 0 beyond the right edge, 1 in place.
};

}  // namespace kestrow
