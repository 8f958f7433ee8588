#pragma once

// The text fields and the on-screen keyboard of Android and iOS. On other systems, and for a field
// that doesn't exist, these do nothing and give -1, false or "error".

#include <string>

#include "platform/text_fields.h"

namespace kestrow {

/// Pixels; 0 while the keyboard is down.
[[nodiscard]] double get_virtual_keyboard_height();
void virtual_keyboard_hide();

[[nodiscard]] int native_textbox_create();
void native_textbox_remove(int id);
void native_textbox_set_position(int id, const Rect& place);
void native_textbox_set_text(int id, const std::string& text);
[[nodiscard]] std::string native_textbox_get_text(int id);
void native_textbox_set_color(int id, Color color, double alpha);
void native_textbox_set_text_size(int id, double size);
void native_textbox_set_style(int id, KeyboardStyle style);
void native_textbox_set_enabled(int id, bool enabled);
void native_textbox_set_focusable(int id, bool focusable);
[[nodiscard]] bool native_textbox_is_focused(int id);
void native_textbox_focus(int id);
void native_textbox_unfocus(int id);
/// True once for each press of the keyboard's submit key.
[[nodiscard]] bool native_textbox_has_submitted(int id);

// Only on Android.
void native_textbox_android_set_multiline(int id, bool multiline);
void native_textbox_android_set_style(int id, int style);
void native_textbox_android_set_font(int id, const std::string& font);
[[nodiscard]] int native_textbox_android_get_line_count(int id);

// Only on iOS.
void native_textbox_ios_set_font(int id, const std::string& font);
void native_textbox_ios_set_style(int id, KeyboardStyle style);

}  // namespace kestrow
