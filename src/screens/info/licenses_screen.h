#pragma once

#include <string>
#include <vector>

#include "screens/slide_in_screen.h"

namespace kestrow {

/// The licence notices of the game's fonts and images, in a list that follows their wrapped
/// heights.
class oMenuLicenses final : public SlideInScreen {
public:
    oMenuLicenses();

private:
    struct Entry {
        Handle<oMenuObjectLabel> title;
        Handle<oMenuObjectText> notice;
        Handle<oMenuObjectButton> button;
    };

    void refresh() override;
    void choose(const std::string& tag) override;

    std::vector<Entry> entries_;
};

}  // namespace kestrow
