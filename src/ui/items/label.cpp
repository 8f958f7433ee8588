#include "ui/items/label.h"

#include <utility>

#include "foundation/display.h"
#include "foundation/theme.h"
#include "platform/utf8.h"
#include "ui/drawing.h"
#include "ui/line_builder.h"
#include "ui/menu.h"

namespace kestrow {

void oMenuObjectLabel::scr_menu_draw_label(const Rect& box) const {
    if (key.empty() && !disableLocalization) return;
    useTextStyle();
    std::string text = captionText();
    double scale = box.height() / itemBaseHeight;
    if (allowMultiline) {
        text = font.wrap(text, box.width() / scale);
    } else {
        scale = fittedScale(font.width(text), scale, box.width());
    }
    canvas.drawText(
        box.centre(), text,
        {.scale = scale, .angle = angle, .color = colors.textColor, .alpha = opacity()});
    if (underscore) drawUnderscore(text, box.centre(), scale, box, colors.textColor, opacity());
}

double oMenuObjectText::linePitch() const {
    return parent->height * letterSize * display.guiHeight;
}

void oMenuObjectText::update() {
    const Point measures{menu_object_get_width(*parent, *this), linePitch()};
    if (std::exchange(wrappedFor_, measures) != measures) scr_menu_object_text_calculate_lines();
}

void oMenuObjectText::scr_menu_object_text_calculate_lines() {
    const double scale = linePitch() / font.lineHeight();
    if (scale <= 0) return;  // The menu has no size yet.
    text = breakIntoLines(source, font, menu_object_get_width(*parent, *this) / scale);
    textHeight = static_cast<double>(text.size()) * letterSize;
}

void oMenuObjectText::scr_menu_draw_text(const Rect& box) const {
    useTextStyle();
    const double pitch = linePitch();
    Point at = box.centre();
    for (const std::string& line : text) {
        draw_text_scaled_colored(at.x, at.y, line, pitch / font.lineHeight(), colors.textColor,
                                 opacity());
        at.y += pitch;
    }
}

std::vector<std::string> breakIntoLines(std::string_view source, const Font& font,
                                        double lineWidth) {
    LineBuilder lines(font, lineWidth);
    for (const char32_t character : decodeUtf8(source)) {
        lines.add(character);
        if (character == U'\n' || (lines.overflows() && !lines.lineIsEmpty())) lines.endLine();
    }
    return lines.finish();
}

oMenuObjectLabel& scr_menu_create_label(oMenuControl& menu, double x, double y, std::string section,
                                        std::string key) {
    auto& label = menu.add<oMenuObjectLabel>(menu.labels, x, y);
    label.section = std::move(section);
    label.key = std::move(key);
    return label;
}

oMenuObjectText& scr_menu_create_text(oMenuControl& menu, double x, double y, double letterSize,
                                      std::string text) {
    auto& item = menu.add<oMenuObjectText>(menu.labels, x, y);
    item.letterSize = letterSize;
    item.source = std::move(text);
    return item;
}

void menu_draw_label(const oMenuObjectWriting& label) {
    label.draw(label.pixelBox());
}

}  // namespace kestrow
