#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "ui/menu.h"

namespace kestrow {

/// A modal box with a wrapped text, over a dimmed screen. Any of its buttons closes it.
class oMenuPopup : public Object {
public:
    oMenuPopup(std::string text, const Handle<oMenuControl>& above);

    void update() override;
    void afterUpdate() override;
    void overlayDraw() override;

    /// Fades the popup out as if it had been declined.
    void close();

    Handle<oMenuControl> menu;
    Handle<oMenuObjectText> labelText;

private:
    void layOut();

    bool fadeOut = false;
    double fadeInTimer = 0;
    double menuExtraY = 0;  ///< The height that a long text adds, in menu heights.
};

/// A popup that runs a function, once, when it is confirmed.
class oMenuConfirmPopup final : public oMenuPopup {
public:
    using oMenuPopup::oMenuPopup;

    void afterUpdate() override;

    std::function<void()> confirmScript;
};

/// Shows a text with an OK button, directly above the given menu or else on top.
void scr_menu_create_popup(std::string text, const Handle<oMenuControl>& above = {});
/// Fades out every such popup that shows this text, as once what it says no longer holds.
void scr_menu_close_popups(std::string_view text);

oMenuConfirmPopup& scr_menu_create_confirm_popup(std::string text, std::string confirmSection,
                                                 std::string confirmKey, std::string declineSection,
                                                 std::string declineKey,
                                                 std::function<void()> onConfirm,
                                                 const Handle<oMenuControl>& above = {});

// For every kind of popup.

/// Sizes the menu of a popup that has appeared by `progress` to a box of the given width-to-height
/// ratio, and sets its opacity. The box is 0.85 of the screen's width, or 0.75 of its height once
/// the screen's ratio is more than `wideFrom` times the box's.
void sizePopupMenu(oMenuControl& menu, double progress, double aspect, double wideFrom);

/// Dims the screen and draws the box behind the menu, `boxHeight` screen heights tall.
void drawPopupBox(const oMenuControl& menu, double progress, double boxHeight);

}  // namespace kestrow
