/*
 * Sets up the host, the canvas and the engine in that order, runs frames until the engine stops,
 * then takes them down in reverse. A failure on the way skips to the same ending.
 */
#include "app/program.h"

#include <cstdlib>
#include <exception>

#include "app/init.h"
#include "platform/canvas.h"
#include "platform/frame_pacer.h"
#include "platform/host.h"

namespace kestrow {

int runProgram(const std::string& saveAreaName, const Scene& mainScene) {
    const std::string title = "Kestrow";
    int status = EXIT_SUCCESS;
    try {
        host = makeSystemHost(title, desktopWindow, saveAreaName);
        whenDisplayIsLost([title] {
            engine.stop();  // Saves what is unsaved, as at any end.
            if (host.desktop)
                host.desktop->writeDebugLine(title + " ended: its display went away.");
        });
        canvas.open(*host.window, host.dataFolder / "images");
        engine.start(firstScene(mainScene));
        for (FramePacer pacer; engine.running(); pacer.waitForNextFrame()) engine.frame();
    } catch (const std::exception& error) {
        // Makes a desktop of its own, since `host` may be the very thing that failed.
        makeSystemDesktop(title)->writeDebugLine(title + " can't run. " + error.what());
        status = EXIT_FAILURE;
    }
    // Reached after a failure too, so it may follow an incomplete start.
    engine.stop();
    canvas.close();
    host = {};
    return status;
}

}  // namespace kestrow
