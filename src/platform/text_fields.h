#pragma once

#include <string>

#include "platform/color.h"
#include "platform/geometry.h"

namespace kestrow {

/// The on-screen keyboard that a field asks for.
struct KeyboardStyle {
    int kind = 0;         ///< 0 text, 3 e-mail address, 4 password.
    int capitals = 0;     ///< 0 none, 2 at the start of each sentence.
    int suggestions = 1;  ///< 0 off, 1 on.

    bool operator==(const KeyboardStyle&) const = default;
};

/// One of a phone's own text fields, laid over the window for as long as it lives.
class TextField {
public:
    /// Everything about a field that the program sets and the system only obeys.
    struct Appearance {
        Rect place;  ///< Screen-layer pixels.
        Color color;
        double alpha = 1;
        double textSize = 0;
        std::string font;
        int fontStyle = 0;
        KeyboardStyle keyboard;
        bool multiline = false;
        bool enabled = true;
        bool focusable = true;
    };

    virtual ~TextField() = default;

    [[nodiscard]] virtual const Appearance& appearance() const = 0;
    virtual void setAppearance(const Appearance& appearance) = 0;
    [[nodiscard]] virtual std::string text() const = 0;
    virtual void setText(const std::string& text) = 0;
    [[nodiscard]] virtual int lineCount() const = 0;
    [[nodiscard]] virtual bool focused() const = 0;
    virtual void setFocused(bool focused) = 0;
    /// True once for each press of the keyboard's submit key.
    [[nodiscard]] virtual bool takeSubmit() = 0;
};

/// A phone's text fields and its on-screen keyboard.
class TextFields {
public:
    using Id = int;

    virtual ~TextFields() = default;

    [[nodiscard]] virtual Id create() = 0;
    virtual void remove(Id id) = 0;
    /// Null for a field that doesn't exist.
    [[nodiscard]] virtual TextField* find(Id id) = 0;

    /// Pixels; 0 while the keyboard is down.
    [[nodiscard]] virtual double keyboardHeight() const = 0;
    virtual void hideKeyboard() = 0;
};

}  // namespace kestrow
