#pragma once

#include <optional>
#include <string>

#include "platform/font.h"

namespace kestrow {

class Input;

/// Asks for a whole number in a plain box over the program's window, while frames go on. Enter
/// answers; Enter on anything but a number closes the box without an answer.
class NumberDialog {
public:
    void open(std::string prompt, int preset);
    [[nodiscard]] bool isOpen() const { return open_; }

    /// While open, takes this frame's typing away from the program. Gives the answer once.
    [[nodiscard]] std::optional<int> poll(Input& input);
    void draw(const Font& font) const;

private:
    void edit(Input& input);

    bool open_ = false;
    std::string prompt_;
    std::string entry_;
    bool untouched_ = false;  ///< The entry is still the preset, which typing replaces.
};

}  // namespace kestrow
