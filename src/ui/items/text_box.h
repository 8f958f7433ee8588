#pragma once

#include <optional>
#include <string>
#include <utility>

#include "ui/items/item.h"
#include "ui/text_editor.h"

namespace kestrow {

enum class KeyboardType { Text, Password, Email, Chat };

/// A line of typed input under a floating label. On phones one of the system's own fields lies over
/// it and does the editing; elsewhere the box edits and draws the text itself.
class oMenuObjectTextBox final : public oMenuObject {
public:
    oMenuObjectTextBox(oMenuControl& menu, double atX, double atY);

    void update() override;
    void scr_menu_draw_textbox(const Rect& box) const;

    /// The entered text, always valid UTF-8.
    [[nodiscard]] const std::string& input() const { return input_; }
    /// Fills the box in, with the caret at the end.
    void setInput(const std::string& text);
    [[nodiscard]] const TextEditor& editor() const { return editor_; }

    /// Takes the menu's keyboard focus from whichever box has it.
    void focus();
    void unfocus();
    /// Places the caret and the selection from the mouse.
    void scr_textbox_mouse_position();

    std::string label;  ///< Already localized.
    int index = 0;      ///< The Tab order.
    KeyboardType keyboardType = KeyboardType::Text;
    /// The text box that Tab and Enter move to, or the button that Enter presses. Without one they
    /// move to the menu's next text box.
    Handle<oMenuObject> next;
    bool focused = false;
    bool activated = false;    ///< For one frame after Enter with nowhere to move to.
    bool multiline = false;    ///< Tab and Enter don't move on.
    bool alwaysLabel = false;  ///< Keep the label raised.
    double textOffsetX = 0.1;  ///< The text's inset, in box widths.
    double textOffsetY = 0;
    double textScale = 1;
    std::optional<int> pressedFinger;
    int externalTextbox = -1;  ///< The native field's id.

private:
    /// What the native field was last told.
    struct SentToField {
        std::optional<KeyboardType> keyboardType;
        bool enabled = true;
        std::pair<Color, double> ink{black, -1};  ///< With its alpha.
        double textScale = -1;
        bool multiline = false;
    };

    void cleanUp() override;
    void steerNativeField(const Rect& box);
    /// Whether the focused box may read keys and the pointer in this frame.
    [[nodiscard]] bool mayReadKeys() const;
    /// Empties what was typed, when a drawn box's menu is back on top after being covered while
    /// the box was focused.
    void dropKeysTypedWhileCovered();
    void readText();
    void scr_textbox_input();
    void textChanged();
    void moveOn();
    [[nodiscard]] bool takeLineBreaks();
    [[nodiscard]] Handle<oMenuObject> nextItem() const;
    [[nodiscard]] std::u32string displayedInput() const;
    /// At scale 1. Leaves the box's font as the canvas's.
    [[nodiscard]] double widthUpTo(int position) const;
    /// The text's scale before and after it is shrunk to fit the box.
    [[nodiscard]] double calculatedTextScaleLabel() const;
    [[nodiscard]] double calculatedTextScale() const;
    void drawText(const Rect& box, Point start, double scale) const;
    void drawLabel(const Rect& box, Point start, double scale) const;
    void drawUnderline(const Rect& box) const;

    TextEditor editor_;
    std::string input_;
    bool hasExternalTextbox;
    SentToField sent_;
    bool backupDrawing = false;  ///< Draws the text itself although it has a native field.
    bool covered_ = false;       ///< Has been focused under another menu since it last read keys.
    bool mouseHeld = false;
    bool initialPress = false;
    double cursorTimer = 0;
    double focusedTimer = 0;
    double labelTimer = 0;
};

oMenuObjectTextBox& scr_menu_create_textbox(oMenuControl& menu, double x, double y,
                                            std::string label);

/// Empties the box.
void scr_textbox_reset(oMenuObjectTextBox& box);

}  // namespace kestrow
