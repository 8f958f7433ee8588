#pragma once

#include <string>

#include "screens/slide_in_screen.h"

namespace kestrow {

/// Who made the game, and the way to the licences and the thanks.
class oMenuAbout final : public SlideInScreen {
public:
    oMenuAbout();

private:
    void choose(const std::string& tag) override;
};

}  // namespace kestrow
