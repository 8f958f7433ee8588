#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/device.h"

namespace kestrow {

/// The ways in which the program talks to its user outside its own window.
class Desktop {
public:
    virtual ~Desktop() = default;

    virtual void writeDebugLine(std::string_view line) = 0;
    virtual void showMessageBox(const std::string& text) = 0;
    /// Opens a web or mail link in the user's own program for it.
    virtual void openLink(const std::string& link) = 0;
    [[nodiscard]] virtual std::string clipboardText() = 0;
    virtual void setClipboardText(const std::string& text) = 0;
};

/// The debug output is standard error, and message boxes carry the given title.
[[nodiscard]] std::unique_ptr<Desktop> makeSystemDesktop(std::string title);

[[nodiscard]] Device detectDevice();

}  // namespace kestrow
