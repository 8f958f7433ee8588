/*
 * Draws a clump in two separate passes, the texts and the bar beside them, with all sizes taken
 * from the clump's metrics. Both walk down the messages by ChatMetrics::heightOf, the same heights
 * that the clump's own height is the sum of, so drawing and scrolling agree. No animation state is
 * stored: how far a message has come in follows from its localTime and the frame's time.
 */
#include <algorithm>

#include "emoji/emoji_text.h"
#include "foundation/easing.h"
#include "foundation/fonts.h"
#include "foundation/frame_clock.h"
#include "foundation/numbers.h"
#include "foundation/theme.h"
#include "online/chat/clump.h"
#include "online/names.h"
#include "ui/drawing.h"

namespace kestrow {
namespace {

// From the clump's top-left corner, in units of `scaleMod`.
constexpr double nameLineY = 0.1;
constexpr double firstLineY = 0.24;
constexpr double textX = 0.05;
constexpr double barLeft = 0.007;
constexpr double barRight = 0.02;
constexpr double barTop = 0.17;
constexpr double barShortening = 0.06;

// In pixels of the font.
constexpr double emojiShift = 20;
constexpr double emojiSize = 69;

// A second, so a message has arrived after a third of a second; after 0.1 seconds it is at 0.3.
constexpr double fadeInRate = 3;
constexpr double slideInLines = 0.66;

/// How far a new message has come in, from 0 to 1.
double arrival(const ChatMessage& message) {
    return limit01(fadeInRate * (frameClock.frameRunTime - message.localTime).count());
}

double slideIn(const ChatMessage& message) {
    return ease_quadOut(0, 1, arrival(message), 1);
}

// A line is judged by its middle alone, so one that is cut by the edge shows while its middle is
// inside.
bool showsLine(const Rect& visible, double y) {
    return y > visible.y0 && y < visible.y1;
}

void drawNameLine(const MenuChatClump& clump, Point at) {
    const ChatMetrics& metrics = clump.metrics;
    canvas.setFont(fonts.fontMediumBigInput);
    const double nameWidth = draw_text_scaled_colored_emoji_batched_fit(
        at.x, at.y, get_username(clump.messages.front()->sender), 0.8 * metrics.scale,
        colors.textColor, 1, 0.6 * metrics.width);
    // The time follows the name, so the name is drawn first to learn its width.
    draw_text_scaled_colored_fit(at.x + nameWidth + 0.03 * metrics.scaleMod, at.y,
                                 clump.formattedTime, 0.6 * metrics.scale, colors.textColor, 0.6,
                                 0.2 * metrics.width);
}

/// `at` is the clump's left edge and the middle of the message's first line.
void drawMessage(const ChatMessage& message, const ChatMetrics& metrics, Point at,
                 const Rect& visible) {
    const double scale = metrics.textScale();
    // A new message starts 0.66 of a line too low and rises into place.
    const double top = at.y + slideInLines * metrics.lineHeight() * (1 - slideIn(message));
    const auto yOf = [&](int line) { return top + line * metrics.lineHeight(); };

    for (int line = 0; line < std::ssize(message.formattedContent); ++line) {
        if (!showsLine(visible, yOf(line))) continue;
        draw_text_scaled_colored(at.x + textX * metrics.scaleMod, yOf(line),
                                 message.formattedContent[line], scale, colors.textColor,
                                 arrival(message));
    }
    for (const PlacedEmoji& emoji : message.formattedEmoji) {
        if (!showsLine(visible, yOf(emoji.line))) continue;
        // The place counts from the clump's edge, while the text starts about 40 font pixels in
        // (0.05 * 768 / 0.95). With the shift of 20, the emoji is put about 20 before the end of
        // its gap.
        scr_emoji_queue_emoji(emoji.index, at.x + (emoji.x + emojiShift) * scale, yOf(emoji.line),
                              emojiSize * scale);
    }
}

}  // namespace

void scr_chat_clump_draw(const MenuChatClump& clump, Point at, const Rect& visible) {
    const ChatMetrics& metrics = clump.metrics;
    canvas.setAlign(HAlign::Left, VAlign::Middle);
    const double nameY = at.y + nameLineY * metrics.scaleMod;
    if (showsLine(visible, nameY)) drawNameLine(clump, {at.x, nameY});

    // Set only now, because drawNameLine chooses a font of its own.
    canvas.setFont(fonts.fontLightBigInput);
    double y = at.y + firstLineY * metrics.scaleMod;
    for (const SharedMessage& message : clump.messages) {
        drawMessage(*message, metrics, {at.x, y}, visible);
        y += metrics.heightOf(*message);
    }
}

void scr_chat_clump_draw_line(const MenuChatClump& clump, Point at, const Rect& visible,
                              Color senderColor) {
    const double unit = clump.metrics.scaleMod;
    double bottom = at.y + (firstLineY - barShortening) * unit;
    for (const SharedMessage& message : clump.messages) {
        // The bar grows with the slide of each message, whereas the texts are given their full
        // height at once.
        bottom += clump.metrics.heightOf(*message) * slideIn(*message);
    }
    const Rect bar{at.x + barLeft * unit, std::max(at.y + barTop * unit, visible.y0),
                   at.x + barRight * unit, std::min(bottom, visible.y1)};
    // A bar wholly outside the visible part has its top clipped to below its bottom, and so a
    // negative height.
    if (bar.height() > 0) draw_rect_color(bar, senderColor, 1);
}

}  // namespace kestrow
