// How the keyboard and the mouse edit a text box that has no native field.

#include <utility>

#include "emoji/emoji_text.h"
#include "platform/host.h"
#include "platform/utf8.h"
#include "ui/items/text_box.h"
#include "ui/menu.h"

namespace kestrow {

namespace {

/// A held key acts once, and again only when the system repeats it.
bool takeKey(Key key) {
    const bool held = host.input.keyHeld(key);
    host.input.clearKey(key);
    return held;
}

/// Taken, so that a box which gets the focus in this frame doesn't act on it again.
bool shortcut(Key letter) {
    return host.input.keyHeld(Key::Control) && host.input.keyPressed(letter) && takeKey(letter);
}

void followCaretKeys(TextEditor& editor) {
    const bool select = host.input.keyHeld(Key::Shift);
    if (takeKey(Key::Left)) editor.moveCaret(editor.caret() - 1, select);
    if (takeKey(Key::Right)) editor.moveCaret(editor.caret() + 1, select);
    if (takeKey(Key::Home)) editor.moveCaret(0, select);
    if (takeKey(Key::End)) editor.moveCaret(editor.length(), select);
}

/// The position before the character, or the whole emoji, that lies `x` pixels into the text.
int caretAt(std::u32string_view text, double x) {
    double reached = 0;
    int position = 0;
    while (position < std::ssize(text)) {
        const std::optional<EmojiMatch> emoji = string_char_at_emoji_data(text, position + 1);
        const int length = emoji ? emoji->length : 1;
        reached += string_width_emoji(encodeUtf8(text.substr(position, length)));
        if (x < reached) break;
        position += length;
    }
    return position;
}

}  // namespace

void oMenuObjectTextBox::scr_textbox_input() {
    followCaretKeys(editor_);
    if (shortcut(Key::V)) editor_.insert(decodeUtf8(host.desktop->clipboardText()));
    if (shortcut(Key::A)) editor_.selectAll();
    if (!host.input.keyHeld(Key::Control)) editor_.insert(std::exchange(host.input.typed, {}));
    if (takeKey(Key::Backspace)) editor_.deleteBackward();
    if (takeKey(Key::Delete)) editor_.deleteForward();
    const bool cut = shortcut(Key::X);
    if (editor_.selection() && (cut || shortcut(Key::C))) {
        host.desktop->setClipboardText(encodeUtf8(editor_.selectedText()));
        if (cut) editor_.deleteBackward();
    }
}

void oMenuObjectTextBox::scr_textbox_mouse_position() {
    const Touch& mouse = parent->inputController->touches.front();
    if (!mouse.touchPressed) {
        mouseHeld = false;
        initialPress = true;
        return;
    }
    const Rect box = pixelBox();
    const bool starts = initialPress && box.contains(mouse.positionGui);
    if (starts) {
        mouseHeld = true;
        initialPress = false;
    }
    if (!mouseHeld) return;
    const double intoText = mouse.positionGui.x - box.x0 - textOffsetX * box.width();
    const double scale = calculatedTextScale();
    editor_.moveCaret(caretAt(displayedInput(), intoText / scale), !starts);
}

}  // namespace kestrow
