/*
 * Edits two stored settings, the server address and developer mode. The items start from the
 * current settings, and nothing is written back until "apply" is chosen, so leaving the screen
 * discards the edits.
 */
#include "screens/developer/developer_options.h"

#include "foundation/settings.h"
#include "screens/page_items.h"

namespace kestrow {

oMenuDeveloperOptions::oMenuDeveloperOptions() : SlideInScreen(calmExit) {
    textBoxIp = addTextBox(*menu, 0.22, "Target IP:port (empty for default)", KeyboardType::Text);
    textBoxIp->setInput(settings.developerIpOverride);
    textBoxIp->alwaysLabel = true;  // At rest, the label is longer than the box.
    toggleDeveloperMode = addSwitch(*menu, addFixedLabel(*menu, 0.35, "Enable developer mode"),
                                    "developer_mode", settings.developerMode);
    addMainButton(*menu, 0.49, {}, "apply").setFixedText("Apply(restart)");
    // Ends the content a little below the button, at 0.49.
    menuHeight = 0.57;
    driveMenu();
}

void oMenuDeveloperOptions::choose(const std::string& tag) {
    if (tag != "apply") return;
    settings.developerIpOverride = textBoxIp->input();
    settings.developerMode = toggleDeveloperMode->checked;
    // The save must come before the restart, or the new run would read the old values.
    scr_save_save();
    engine.restart();
}

}  // namespace kestrow
