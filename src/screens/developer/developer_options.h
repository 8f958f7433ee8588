#pragma once

#include <string>

#include "screens/slide_in_screen.h"

namespace kestrow {

/// Overrides the game server's address and switches developer mode. Both take effect through a
/// restart of the program.
class oMenuDeveloperOptions final : public SlideInScreen {
public:
    oMenuDeveloperOptions();

    Handle<oMenuObjectTextBox> textBoxIp;

private:
    void choose(const std::string& tag) override;

    Handle<oMenuObjectToggle> toggleDeveloperMode;
};

}  // namespace kestrow
