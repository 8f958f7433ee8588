#pragma once

#include <string>

#include "screens/slide_in_screen.h"

namespace kestrow {

/// The projects that the game is built on.
class oMenuSpecialThanks final : public SlideInScreen {
public:
    oMenuSpecialThanks();

private:
    void choose(const std::string& tag) override;
};

}  // namespace kestrow
