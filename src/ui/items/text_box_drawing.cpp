// How a text box looks: its text with caret and selection, its floating label and its underline.

#include <cmath>

#include "emoji/emoji_text.h"
#include "foundation/color_math.h"
#include "foundation/easing.h"
#include "foundation/fonts.h"
#include "foundation/numbers.h"
#include "foundation/sprites.h"
#include "foundation/theme.h"
#include "platform/utf8.h"
#include "ui/drawing.h"
#include "ui/items/text_box.h"

namespace kestrow {

void oMenuObjectTextBox::scr_menu_draw_textbox(const Rect& box) const {
    const Point start{box.x0 + textOffsetX * box.width(),
                      box.centre().y + (textOffsetY - 0.03) * box.height()};
    // Measuring the text changes the canvas's font, so the drawing methods below set their own
    // font afterwards.
    const double scale = calculatedTextScale();
    canvas.setAlign(HAlign::Left, valign);
    // Otherwise the native field shows the text, and drawing it here would double it.
    if (!hasExternalTextbox || backupDrawing) drawText(box, start, scale);
    drawLabel(box, start, scale);
    drawUnderline(box);
}

void oMenuObjectTextBox::drawText(const Rect& box, Point start, double scale) const {
    canvas.setFont(font);
    // Widths are measured at scale 1 and scaled after: from 100, a prefix 80 wide at scale 0.5
    // ends at 140.
    const auto xOf = [&](int position) { return start.x + scale * widthUpTo(position); };
    // The selection is drawn first, so that it lies behind the caret and the text.
    if (const std::optional<TextEditor::Span> span = editor_.selection()) {
        draw_rect_color({xOf(span->low), start.y - box.height() / 4.5, xOf(span->high),
                         start.y + box.height() / 5.5},
                        mixColors(colors.textColor, colors.backColor, 0.6), alpha);
    }
    // The caret shows during the first half of each unit: at 2.3 it is visible, at 2.7 hidden.
    // update holds the timer at 0 without focus, so a newly focused box starts with the caret
    // visible.
    if (focused && std::fmod(cursorTimer, 1) < 0.5) {
        canvas.drawText(
            {xOf(editor_.caret()) - 5 * scale, start.y - 3 * scale}, "|",
            {.scale = {1.1 * scale, 1.2 * scale}, .color = colors.textColor, .alpha = opacity()});
    }
    draw_text_scaled_colored_emoji_batched(start.x, start.y, encodeUtf8(displayedInput()), scale,
                                           colors.textColor, opacity());
}

void oMenuObjectTextBox::drawLabel(const Rect& box, Point start, double scale) const {
    // At 0 the label lies on the text line at half strength, like a placeholder. At 1 it is at
    // full strength, and in a box 100 high it stands 45 above the centre.
    const double raised = ease_quadInOut(0, 1, labelTimer, 1);
    const Point centre = box.centre();
    canvas.setFont(fonts.medium);
    draw_text_scaled_colored(centre.x - mix(box.width() / 2.6, box.width() / 2.5, raised),
                             mix(start.y, centre.y - 0.45 * box.height(), raised), label,
                             mix(0.8 * calculatedTextScaleLabel(), 0.45 * scale, raised),
                             colors.textColor, mix(0.5, 1, raised) * opacity());
}

void oMenuObjectTextBox::drawUnderline(const Rect& box) const {
    // The weight drives length and thickness together. In a 500 by 100 box, weight 1 gives a line
    // of 400 by 3 and weight 1.5 one of 420 by 4.5.
    const double weight = ease_quadInOut(1, 1.5, focusedTimer, 1);
    const Point image = canvas.spriteSize(sUnderline);
    const Point at{std::round(box.centre().x), std::round(box.centre().y + 0.255 * box.height())};
    const Scale scale{0.8 * box.width() * (0.9 + 0.1 * weight) / image.x,
                      0.03 * box.height() * weight / image.y};
    // Without focus the ink is already half way to the secondary colour, and focus takes it from
    // 0.5 to 1.
    const Color ink = mixColors(colors.textColor, colors.secondaryColor, focusedTimer / 2 + 0.5);
    canvas.drawSprite(sUnderline, at, {.scale = scale, .color = ink, .alpha = opacity()});
}

}  // namespace kestrow
