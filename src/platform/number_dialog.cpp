/*
 * Edits a number held as text and turns it into an int when Enter is pressed. open() starts it
 * with a preset; after that poll() takes the typing and the keys it uses out of the input, and
 * draw() shows the entry. Both do nothing while the dialog is closed.
 */
#include "platform/number_dialog.h"

#include <charconv>
#include <utility>

#include "platform/canvas.h"
#include "platform/input.h"

namespace kestrow {
namespace {

// Nine characters at most, so that typed numbers, up to 999999999, fit a 32-bit int.
constexpr std::size_t longestEntry = 9;

}  // namespace

void NumberDialog::open(std::string prompt, int preset) {
    open_ = true;
    prompt_ = std::move(prompt);
    entry_ = std::to_string(preset);
    untouched_ = true;
}

std::optional<int> NumberDialog::poll(Input& input) {
    if (!open_) return std::nullopt;
    // Typing comes first, so digits that arrive in the same frame as Enter still count.
    edit(input);
    if (!input.keyPressed(Key::Enter)) return std::nullopt;
    input.clearKey(Key::Enter);
    open_ = false;

    int answer = 0;
    const auto result = std::from_chars(entry_.data(), entry_.data() + entry_.size(), answer);
    return result.ec == std::errc() ? std::optional(answer) : std::nullopt;
}

void NumberDialog::edit(Input& input) {
    if (input.keyPressed(Key::Backspace) && !entry_.empty()) entry_.pop_back();
    input.clearKey(Key::Backspace);
    for (const char32_t typed : std::exchange(input.typed, {})) {
        // The first typed character clears the preset, even one that is then refused: with preset
        // 12, typing 5 leaves 5, not 125.
        if (std::exchange(untouched_, false)) entry_.clear();
        const bool fits = (typed >= U'0' && typed <= U'9') || (typed == U'-' && entry_.empty());
        if (fits && entry_.size() < longestEntry) entry_ += static_cast<char>(typed);
    }
}

void NumberDialog::draw(const Font& font) const {
    if (!open_) return;
    constexpr double width = 280;
    constexpr double lineHeight = 44;
    const Size size = canvas.screenSize();
    const Point centre{size.width / 2.0, size.height / 2.0};
    const Point field{centre.x, centre.y + 0.55 * lineHeight};
    canvas.fillRect(Rect::around(centre, size.width, size.height), black, 0.5);
    // The box reaches 66 above and below the centre; the field spans 2.2 to 46.2 below it.
    canvas.fillRect(Rect::around(centre, width, 3 * lineHeight), white, 1);
    canvas.fillRect(Rect::around(field, width - lineHeight, lineHeight), black, 0.1);

    const Look look{.scale = 0.8 * lineHeight / font.lineHeight(), .color = black};
    canvas.setFont(font);
    canvas.setAlign(HAlign::Centre, VAlign::Middle);
    canvas.drawText({centre.x, centre.y - 0.7 * lineHeight}, prompt_, look);
    canvas.drawText(field, entry_, look);
}

}  // namespace kestrow
