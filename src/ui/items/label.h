#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/items/item.h"

namespace kestrow {

/// A label or a wrapped text. Its place is where its text is anchored under its alignments.
class oMenuObjectWriting : public oMenuObject {
public:
    using oMenuObject::oMenuObject;

    virtual void draw(const Rect& box) const = 0;
};

/// A text whose size follows its height. One line shrinks to fit the width. Shows nothing while its
/// key is empty, unless its text is fixed.
class oMenuObjectLabel final : public oMenuObjectWriting, public Caption {
public:
    using oMenuObjectWriting::oMenuObjectWriting;

    void draw(const Rect& box) const override { scr_menu_draw_label(box); }
    void scr_menu_draw_label(const Rect& box) const;

    bool allowMultiline = false;  ///< Wrap at the width instead of shrinking.
    double angle = 0;
};

/// A long text, broken into lines again whenever its width in pixels changes.
class oMenuObjectText final : public oMenuObjectWriting {
public:
    using oMenuObjectWriting::oMenuObjectWriting;

    void update() override;
    void draw(const Rect& box) const override { scr_menu_draw_text(box); }
    void scr_menu_draw_text(const Rect& box) const;
    void scr_menu_object_text_calculate_lines();

    std::string source;
    double letterSize = 0;          ///< The distance between lines, in menu heights.
    std::vector<std::string> text;  ///< The lines.
    double textHeight = 0;          ///< In menu heights.

private:
    [[nodiscard]] double linePitch() const;

    Point wrappedFor_;  ///< The width and the line pitch, in pixels.
};

/// Breaks a text at spaces and line feeds into lines of at most `lineWidth`. A longer word stands
/// alone and overflows.
[[nodiscard]] std::vector<std::string> breakIntoLines(std::string_view source, const Font& font,
                                                      double lineWidth);

oMenuObjectLabel& scr_menu_create_label(oMenuControl& menu, double x, double y, std::string section,
                                        std::string key);
oMenuObjectText& scr_menu_create_text(oMenuControl& menu, double x, double y, double letterSize,
                                      std::string text);

/// Draws a label or a wrapped text at its place in its menu, visible or not.
void menu_draw_label(const oMenuObjectWriting& label);

}  // namespace kestrow
