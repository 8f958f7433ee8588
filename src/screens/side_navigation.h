#pragma once

#include "screens/panel_drag.h"
#include "ui/menu.h"
#include "ui/scrolling.h"

namespace kestrow {

/// The panel that slides in from the right edge, shows who is signed in, and leads to the account,
/// settings and information screens. It stays open under them.
class oMenuSidenav final : public Object, public Scrollable {
public:
    /// Over the main menu, the close icon starts in the colour of that menu's navigation icon.
    explicit oMenuSidenav(bool overMainMenu);

    void update() override;
    void afterUpdate() override;
    void overlayDraw() override;

    void close() { fadeOut = true; }

    Handle<oMenuControl> menu;

private:
    struct Entry {
        Handle<oMenuObjectButton> button;
        Handle<oMenuObjectSprite> icon;
    };

    void createEntries();
    void showAccountEntries() const;
    /// 1 in its place, 0 when dragged by its own width.
    [[nodiscard]] double dragValue() const;
    [[nodiscard]] bool advanceFade();
    void morphCloseIcon() const;
    void placeCloseButton() const;

    bool inMenu;
    Handle<oMenuObjectButton> exitButton;
    Entry registerEntry_;
    Entry accountEntry_;
    double fadeIn = 0;
    bool fadeOut = false;
    PanelDrag drag;
};

}  // namespace kestrow
