#pragma once

#include <string>
#include <vector>

#include "ui/menu.h"

namespace kestrow {

struct ListEntry {
    std::string section;
    std::string key;
    std::string tag;
};

/// A small box of entries that opens from an anchor toward the middle of the screen, and closes on
/// a tap outside it. The entries are buttons of the owner's menu, and are chosen like any other.
class oMenuList final : public Object {
public:
    oMenuList(oMenuControl& owner, Point anchor, const std::vector<ListEntry>& entries);

    void beforeUpdate() override;
    void update() override;
    void overlayDraw() override;

    bool fadeOut = false;
    Rect box;  ///< Screen-layer pixels.

private:
    void cleanUp() override;
    void closeOnOutsideTap();
    void placeEntries(Point direction) const;
    void growBox(Point anchor, Point direction);

    Handle<oMenuControl> menu;
    double x;  ///< The anchor, in fractions of the menu.
    double y;
    std::vector<Handle<oMenuObjectButton>> buttons;
    double fadeTimer = 0;
    double touchCooldown = 0.2;  ///< Seconds before a tap can close it.
};

oMenuList& scr_menu_create_list(oMenuControl& menu, double x, double y, double depth,
                                const std::vector<ListEntry>& entries);

}  // namespace kestrow
