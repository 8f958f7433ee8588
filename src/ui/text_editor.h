#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kestrow {

/// One line of text with a caret and a selection. Positions count the code points before them.
class TextEditor {
public:
    struct Span {
        int low = 0;
        int high = 0;

        bool operator==(const Span&) const = default;
    };

    /// More than fits into one message to the server. What is entered beyond it is dropped, which
    /// keeps a huge paste from slowing every frame.
    static constexpr int maxLength = 65536;

    [[nodiscard]] const std::u32string& text() const { return text_; }
    [[nodiscard]] int length() const { return static_cast<int>(text_.size()); }
    [[nodiscard]] int caret() const { return markerIndex; }
    /// Nothing while no character is selected.
    [[nodiscard]] std::optional<Span> selection() const;
    [[nodiscard]] std::u32string selectedText() const;

    /// Replaces the text and drops the selection. The caret stays, as far as it can.
    void setText(std::u32string text);
    /// With `select`, the selection stretches from where it began to the new place.
    void moveCaret(int position, bool select);
    void selectAll();
    void clearSelection() { selectionStart.reset(); }

    /// Inserts at the caret, or in place of the selection.
    void insert(std::u32string_view added);
    // Each deletes the selection if there is one, or else one character.
    void deleteBackward();
    void deleteForward();

private:
    void erase(Span span);

    std::u32string text_;
    int markerIndex = 0;
    std::optional<int> selectionStart;
    int selectionEnd = 0;
};

}  // namespace kestrow
