/*
 * Wraps the phone's native text fields in free functions that take an id. Each call looks its
 * field up again, so no pointer is kept that a removal could leave dangling. Everything about a
 * field's look passes through `set`, which changes one member of its `Appearance`; text, focus and
 * submit go straight to the field. The functions for one system swap the id for -1 on the other
 * and then take the same path.
 */
#include "ui/native_text_box.h"

#include "platform/host.h"

namespace kestrow {

namespace {

using Appearance = TextField::Appearance;

// Null off a phone even if the host has text fields, and null on a phone whose host has none; the
// callers test for both at once.
TextFields* fields() {
    return host.device.onPhone() ? host.textFields.get() : nullptr;
}

TextField* field(int id) {
    return fields() != nullptr ? fields()->find(id) : nullptr;
}

/// The id on that system, and one that names no field on any other.
int onlyOn(OperatingSystem system, int id) {
    // Id 3 asked for Android stays 3 there and becomes -1 on iOS, so the call ends quietly at the
    // lookup.
    return host.device.system == system ? id : -1;
}

// Reads the whole appearance, changes the one member that `setting` points to and hands everything
// back, so the other settings survive.
template <class Value>
void set(int id, Value Appearance::*setting, const Value& value) {
    TextField* const found = field(id);
    if (found == nullptr) return;
    Appearance appearance = found->appearance();
    appearance.*setting = value;
    found->setAppearance(appearance);
}

}  // namespace

double get_virtual_keyboard_height() {
    return fields() != nullptr ? fields()->keyboardHeight() : 0;
}

void virtual_keyboard_hide() {
    if (TextFields* all = fields()) all->hideKeyboard();
}

int native_textbox_create() {
    // The -1 may be passed on to the other functions, which treat it like any id without a field.
    return fields() != nullptr ? fields()->create() : -1;
}

void native_textbox_remove(int id) {
    if (TextFields* all = fields()) all->remove(id);
}

void native_textbox_set_position(int id, const Rect& place) {
    set(id, &Appearance::place, place);
}

void native_textbox_set_text(int id, const std::string& text) {
    if (TextField* found = field(id)) found->setText(text);
}

// A field that really holds the word "error" can't be told from a missing one here.
std::string native_textbox_get_text(int id) {
    return field(id) != nullptr ? field(id)->text() : "error";
}

void native_textbox_set_color(int id, Color color, double alpha) {
    set(id, &Appearance::color, color);
    set(id, &Appearance::alpha, alpha);
}

void native_textbox_set_text_size(int id, double size) {
    set(id, &Appearance::textSize, size);
}

void native_textbox_set_style(int id, KeyboardStyle style) {
    set(id, &Appearance::keyboard, style);
}

void native_textbox_set_enabled(int id, bool enabled) {
    set(id, &Appearance::enabled, enabled);
}

void native_textbox_set_focusable(int id, bool focusable) {
    set(id, &Appearance::focusable, focusable);
}

bool native_textbox_is_focused(int id) {
    return field(id) != nullptr && field(id)->focused();
}

void native_textbox_focus(int id) {
    if (TextField* found = field(id)) found->setFocused(true);
}

void native_textbox_unfocus(int id) {
    if (TextField* found = field(id)) found->setFocused(false);
}

// Asking takes the submit away, so ask once and keep the answer if several places need it.
bool native_textbox_has_submitted(int id) {
    return field(id) != nullptr && field(id)->takeSubmit();
}

void native_textbox_android_set_multiline(int id, bool multiline) {
    set(onlyOn(OperatingSystem::Android, id), &Appearance::multiline, multiline);
}

void native_textbox_android_set_style(int id, int style) {
    set(onlyOn(OperatingSystem::Android, id), &Appearance::fontStyle, style);
}

void native_textbox_android_set_font(int id, const std::string& font) {
    set(onlyOn(OperatingSystem::Android, id), &Appearance::font, font);
}

int native_textbox_android_get_line_count(int id) {
    const TextField* found = field(onlyOn(OperatingSystem::Android, id));
    // A real field reports its own count, so -1 tells a caller that there is none to ask.
    return found != nullptr ? found->lineCount() : -1;
}

void native_textbox_ios_set_font(int id, const std::string& font) {
    set(onlyOn(OperatingSystem::IOS, id), &Appearance::font, font);
}

void native_textbox_ios_set_style(int id, KeyboardStyle style) {
    native_textbox_set_style(onlyOn(OperatingSystem::IOS, id), style);
}

}  // namespace kestrow
