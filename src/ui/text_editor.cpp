/*
 * Insertions and deletions pick a span, which is the selection or else a place at the caret, and
 * `erase` removes it and leaves the caret at its low end. The selection's start may lie after its
 * end, so `selection` puts the two in order.
 */
#include "ui/text_editor.h"

#include <algorithm>
#include <utility>

namespace kestrow {

std::optional<TextEditor::Span> TextEditor::selection() const {
    if (!selectionStart || *selectionStart == selectionEnd) return std::nullopt;
    return Span{std::min(*selectionStart, selectionEnd), std::max(*selectionStart, selectionEnd)};
}

std::u32string TextEditor::selectedText() const {
    const Span span = selection().value_or(Span{});
    return text_.substr(span.low, span.high - span.low);
}

void TextEditor::setText(std::u32string text) {
    text_ = std::move(text);
    if (length() > maxLength) text_.resize(maxLength);
    // Comes after the cut, so that the caret is clamped to the final length.
    moveCaret(markerIndex, false);
}

void TextEditor::moveCaret(int position, bool select) {
    if (!select) {
        clearSelection();
    } else if (!selectionStart) {
        selectionStart = markerIndex;
    }
    selectionEnd = markerIndex = std::clamp(position, 0, length());
}

void TextEditor::selectAll() {
    selectionStart = 0;
    selectionEnd = length();
}

void TextEditor::insert(std::u32string_view added) {
    if (added.empty()) return;
    erase(selection().value_or(Span{markerIndex, markerIndex}));
    // The room is measured once the selection is gone, so a full text with 10 characters selected
    // takes 10 new ones.
    added = added.substr(0, maxLength - length());
    text_.insert(markerIndex, added);
    markerIndex += static_cast<int>(added.size());
}

void TextEditor::deleteBackward() {
    erase(selection().value_or(Span{std::max(markerIndex - 1, 0), markerIndex}));
}

void TextEditor::deleteForward() {
    erase(selection().value_or(Span{markerIndex, std::min(markerIndex + 1, length())}));
}

void TextEditor::erase(Span span) {
    text_.erase(span.low, span.high - span.low);
    moveCaret(span.low, false);
}

}  // namespace kestrow
