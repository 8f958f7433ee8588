/*
 * Hands each line to the desktop's debug output, if there is one, but keeps the newest 50 only
 * while debug messages are enabled.
 */
#include "foundation/log.h"

#include "platform/host.h"

namespace kestrow {

void logLine(std::string line) {
    constexpr std::size_t linesKept = 50;
    if (host.desktop) host.desktop->writeDebugLine(line);
    if (!debugList.debugMessagesEnabled) return;
    debugList.lines.push_front(std::move(line));
    if (debugList.lines.size() > linesKept) debugList.lines.pop_back();
}

void log_buffer(ByteView buffer) {
    log(hexText(buffer));
}

}  // namespace kestrow
