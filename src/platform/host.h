#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/credential_store.h"
#include "platform/desktop.h"
#include "platform/device.h"
#include "platform/input.h"
#include "platform/json.h"
#include "platform/socket.h"
#include "platform/speaker.h"
#include "platform/text_fields.h"
#include "platform/window.h"

namespace kestrow {

/// The machine under the program. `main` fills it with the real thing and the tests with stand-ins;
/// it outlives a restart of the program.
struct Host {
    Device device;
    std::filesystem::path dataFolder;  ///< Read-only.
    std::filesystem::path saveArea;
    std::unique_ptr<Desktop> desktop;
    std::unique_ptr<Clock> clock;
    std::unique_ptr<Window> window;
    std::unique_ptr<Speaker> speaker;
    std::unique_ptr<CredentialStore> credentials;
    std::unique_ptr<Network> network;
    std::unique_ptr<TextFields> textFields;  ///< Only on phones.
    Input input;
    /// Push-notification events that have arrived and are not yet handled.
    std::vector<JsonObject> pushEvents;
};

inline Host host;

/// This machine, with a window and the save area of the given name. Throws, with a message for the
/// user, when the data folder is missing or there are no usable graphics.
[[nodiscard]] Host makeSystemHost(const std::string& title, Size windowSize,
                                  const std::string& saveAreaName);

}  // namespace kestrow
