/*
 * Assembles the host in two stages: paths, desktop and clock first, then the window, sound,
 * credentials and network, which partly depend on those paths. The folder check sits between them,
 * so a missing folder throws before a window is made. `textFields` stays null.
 */
#include "platform/host.h"

#include <stdexcept>

#include "platform/files.h"

namespace kestrow {

Host makeSystemHost(const std::string& title, Size windowSize, const std::string& saveAreaName) {
    Host system{.device = detectDevice(),
                .dataFolder = findDataFolder(),
                .saveArea = findSaveArea(saveAreaName),
                .desktop = makeSystemDesktop(title),
                .clock = makeSystemClock()};
    if (!fileExists(system.dataFolder)) {
        throw std::runtime_error("The folder " + system.dataFolder.string() +
                                 " is missing. It belongs beside the program.");
    }
    system.window = makeSystemWindow(title, windowSize);
    system.speaker = makeSystemSpeaker(system.dataFolder / "sounds");
    system.credentials = makeSecretServiceStore(system.saveArea);
    system.network = makeSystemNetwork();
    return system;
}

}  // namespace kestrow
