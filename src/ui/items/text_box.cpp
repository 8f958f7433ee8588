/*
 * Runs a text box frame by frame: focus, typing, and moving on with Tab or Enter. Text comes
 * either from the system's field or from typed keys, goes into editor_, and is encoded into input_
 * by textChanged, which must follow each edit. update first steers the native field, because that
 * refreshes focused and backupDrawing, then reads the text, and only then looks for keys that move
 * on. The menu's focusedTextbox and each box's focused flag describe the same focus, so focus and
 * unfocus change both.
 */
#include "ui/items/text_box.h"

#include <algorithm>
#include <utility>

#include "emoji/emoji_text.h"
#include "foundation/frame_clock.h"
#include "foundation/numbers.h"
#include "platform/host.h"
#include "platform/utf8.h"
#include "ui/drawing.h"
#include "ui/menu.h"
#include "ui/native_text_box.h"

namespace kestrow {

namespace {

constexpr double nativeTextSize = 36;

KeyboardStyle styleOf(KeyboardType type) {
    switch (type) {
        case KeyboardType::Password: return {4, 0, 0};
        case KeyboardType::Email: return {3, 0, 1};
        case KeyboardType::Chat: return {0, 2, 1};
        case KeyboardType::Text: break;
    }
    return {0, 0, 1};
}

/// Stores a value, and tells whether it is new.
template <class Stored, class Value>
bool changes(Stored& stored, const Value& value) {
    // The new value is stored before the comparison, so callers can already pass the stored one
    // on. Starting values such as an empty keyboard type or a scale of -1 make the first call
    // report a change.
    return std::exchange(stored, value) != value;
}

}  // namespace

oMenuObjectTextBox::oMenuObjectTextBox(oMenuControl& menu, double atX, double atY)
    : oMenuObject(menu, atX, atY),
      externalTextbox(native_textbox_create()),
      hasExternalTextbox(host.device.onPhone()) {}

// Returns the field that the constructor created; its id must not be used after this.
void oMenuObjectTextBox::cleanUp() {
    native_textbox_remove(externalTextbox);
}

void oMenuObjectTextBox::update() {
    const double dt = frameClock.deltaTimeGameS;
    if (hasExternalTextbox) steerNativeField(pixelBox());
    // Cleared in each update and set again only by moveOn, which limits it to one frame.
    activated = false;
    focusedTimer = value_shift(focusedTimer, focused ? 1 : 0, 2 * dt);
    labelTimer = value_shift(labelTimer, focused || alwaysLabel || !input_.empty() ? 1 : 0, 3 * dt);
    if (!enabled) focused = false;

    if (focused) dropKeysTypedWhileCovered();
    if (focused && mayReadKeys()) {
        readText();
        if (!multiline) moveOn();
    }
    // Tested again because moveOn may have just handed the focus to another item.
    if (focused) {
        cursorTimer += dt;
    } else {
        cursorTimer = 0;
        editor_.clearSelection();
    }
}

double oMenuObjectTextBox::calculatedTextScaleLabel() const {
    const Rect box = pixelBox();
    return std::min(box.height() / itemBaseHeight, box.width() / itemBaseWidth) * textScale * 0.7;
}

double oMenuObjectTextBox::calculatedTextScale() const {
    // The inset counts on both sides: a 500 pixel box with 0.1 leaves 400, so a text 1000 wide at
    // scale 1 has to shrink to 0.4.
    const double room = pixelBox().width() * (1 - 2 * textOffsetX);
    return fittedScale(widthUpTo(editor_.length()), calculatedTextScaleLabel(), room);
}

std::u32string oMenuObjectTextBox::displayedInput() const {
    // One dot stands for one code point, so caret and selection positions fit the hidden text as
    // well as the real one.
    if (keyboardType == KeyboardType::Password) return std::u32string(editor_.text().size(), U'•');
    return editor_.text();
}

double oMenuObjectTextBox::widthUpTo(int position) const {
    canvas.setFont(font);
    return string_width_emoji(encodeUtf8(displayedInput().substr(0, position)));
}

// input_ has to be renewed before it is sent to the native field, or the field would get the old
// text.
void oMenuObjectTextBox::setInput(const std::string& text) {
    editor_.setText(decodeUtf8(text));
    editor_.moveCaret(editor_.length(), false);
    textChanged();
    native_textbox_set_text(externalTextbox, input_);
}

void oMenuObjectTextBox::textChanged() {
    input_ = encodeUtf8(editor_.text());
}

void oMenuObjectTextBox::focus() {
    if (parent->focusedTextbox) parent->focusedTextbox->focused = false;
    parent->focusedTextbox = *this;
    focused = true;
    if (hasExternalTextbox) {
        native_textbox_focus(externalTextbox);
    } else {
        // Keys typed before the focus arrived were not meant for this box.
        host.input.typed.clear();
    }
}

void oMenuObjectTextBox::unfocus() {
    // A box that has already lost the focus must not clear the handle of its new holder.
    if (parent->focusedTextbox.is(*this)) parent->focusedTextbox = {};
    focused = false;
    native_textbox_unfocus(externalTextbox);
}

// Calls into the system are slow, so settings are sent only when they change.
void oMenuObjectTextBox::steerNativeField(const Rect& box) {
    const int id = externalTextbox;
    const double inset = box.width() * textOffsetX;
    native_textbox_set_position(
        id, {box.x0 + inset, box.y0 + (textOffsetY - 0.05) * box.height(), box.x1 - inset, box.y1});
    // The field decides about its own focus, so a change made in the system's field reaches the
    // menu here.
    focused = native_textbox_is_focused(id);
    if (focused) parent->focusedTextbox = *this;

    // The field would show through a popup, so under one the box draws the text itself.
    backupDrawing = !input_stack_check(*parent);
    if (changes(sent_.keyboardType, keyboardType))
        native_textbox_set_style(id, styleOf(keyboardType));
    if (changes(sent_.enabled, enabled && !backupDrawing))
        native_textbox_set_enabled(id, sent_.enabled);
    if (changes(sent_.ink, std::pair(colors.textColor, alpha)))
        native_textbox_set_color(id, colors.textColor, alpha);
    if (changes(sent_.textScale, calculatedTextScaleLabel()))
        native_textbox_set_text_size(id, nativeTextSize * sent_.textScale);
    if (changes(sent_.multiline, multiline)) native_textbox_android_set_multiline(id, multiline);
}

// Like the native field, which is switched off under a popup, a drawn box takes neither keys nor
// the pointer there.
bool oMenuObjectTextBox::mayReadKeys() const {
    return hasExternalTextbox || input_stack_check(*parent);
}

// What was typed under a popup was meant for the menus above.
void oMenuObjectTextBox::dropKeysTypedWhileCovered() {
    if (hasExternalTextbox) return;
    const bool onTop = input_stack_check(*parent);
    // The exchange resets the flag, so keys are dropped once on the return to the top and later
    // typing is kept.
    if (onTop && std::exchange(covered_, false)) host.input.typed.clear();
    if (!onTop) covered_ = true;
}

void oMenuObjectTextBox::readText() {
    if (hasExternalTextbox) {
        // The field does the editing, so its whole text is copied each time and the caret simply
        // goes to the end.
        editor_.setText(decodeUtf8(native_textbox_get_text(externalTextbox)));
        editor_.moveCaret(editor_.length(), false);
    } else {
        scr_textbox_input();
        scr_textbox_mouse_position();
    }
    textChanged();
}

bool oMenuObjectTextBox::takeLineBreaks() {
    const auto isLineBreak = [](char32_t c) { return c == U'\n' || c == U'\r'; };
    if (std::none_of(editor_.text().begin(), editor_.text().end(), isLineBreak)) return false;
    std::u32string text = editor_.text();
    std::erase_if(text, isLineBreak);
    // Breaks still waiting among the typed keys go too, or they would enter the text later. A text
    // such as "ab", break, "cd" becomes "abcd" and counts as Enter.
    std::erase_if(host.input.typed, isLineBreak);
    setInput(encodeUtf8(text));
    return true;
}

Handle<oMenuObject> oMenuObjectTextBox::nextItem() const {
    if (next) return next;
    // The last box wraps to the first: with 3 boxes, index 2 leads to 0. A lone box leads to
    // itself.
    return parent->textboxes[(index + 1) % parent->textboxes.size()];
}

void oMenuObjectTextBox::moveOn() {
    Input& keys = host.input;
    const bool submitted = hasExternalTextbox
                               ? native_textbox_has_submitted(externalTextbox)
                               : keys.keyHeld(Key::Enter) || keys.keyHeld(Key::LineFeed);
    // takeLineBreaks stands first so that it runs even when Enter was submitted; behind a true
    // operand it would be skipped and the breaks would stay in the text.
    const bool enter = takeLineBreaks() || submitted;
    if (!enter && !keys.keyHeld(Key::Tab)) return;
    // Otherwise a box focused below and updated later in the same frame would see the same key and
    // move on again.
    for (const Key key : {Key::LineFeed, Key::Enter, Key::Tab}) keys.clearKey(key);

    // A box taken out of the menu keeps its place in the order, and is no target.
    const Handle<oMenuObject> found = nextItem();
    oMenuObject& target = found ? *found : *this;
    auto* const button = dynamic_cast<oMenuObjectButton*>(&target);
    if (&target == this) {
        // With nowhere to go, Enter raises activated, while Tab changes nothing.
        activated = enter;
        if (enter) virtual_keyboard_hide();
    } else if (auto* box = dynamic_cast<oMenuObjectTextBox*>(&target)) {
        box->focus();
    } else if (enter && button != nullptr && !button->circular()) {
        // A disabled button isn't selected, but Enter still ends the typing and hides the
        // keyboard.
        unfocus();
        if (button->enabled) parent->selected = *button;
        virtual_keyboard_hide();
    }
}

oMenuObjectTextBox& scr_menu_create_textbox(oMenuControl& menu, double x, double y,
                                            std::string label) {
    auto& box = menu.add<oMenuObjectTextBox>(menu.textboxes, x, y);
    box.label = std::move(label);
    // Taken after the box was added, so it equals the box's place in textboxes, on which nextItem
    // relies.
    box.index = static_cast<int>(menu.textboxes.size()) - 1;
    return box;
}

void scr_textbox_reset(oMenuObjectTextBox& box) {
    box.setInput("");
}

}  // namespace kestrow
