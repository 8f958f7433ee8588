/*
 * Paints the chat panel over the game screen: the bar alone, or with the messages and the input
 * bar below it. `overlayDraw` runs the pass, and its order is the stacking, since whatever comes
 * later covers what came before. The other methods paint one part each from the places, strengths
 * and timers that the panel already holds, and change none of them. Sizes grow with
 * `metrics_.scaleMod`, and the motions are worked out from the frame clock, so no animation state
 * is kept here.
 */
#include <algorithm>
#include <cmath>

#include "board/screen/game_control.h"
#include "emoji/emoji_text.h"
#include "foundation/display.h"
#include "foundation/easing.h"
#include "foundation/frame_clock.h"
#include "foundation/localization.h"
#include "foundation/numbers.h"
#include "foundation/sprites.h"
#include "online/chat/panel.h"
#include "online/names.h"
#include "ui/drawing.h"

namespace kestrow {
namespace {

// Places and sizes, in units of `scaleMod`.
constexpr double contentLeft = 0.1;
constexpr double contentTop = 0.12;
constexpr double typingLineGap = 0.02;
// The bubble and the arrow are shifted from the middle of the bar; a minus means to the left.
constexpr double bubbleShift = -0.115;
constexpr double bubbleSize = 0.15;
constexpr double arrowShift = 0.085;
constexpr double arrowSize = 0.15;
constexpr double sendIconSize = 0.16;
constexpr double dotSpacing = 0.03;
constexpr double dotSize = 0.02;
constexpr double dotRise = 0.008;  ///< The bubble's body lies above the middle of its image.
constexpr double dotHop = 0.01;
// Counted from the bubble's centre, up and to the left, so the badge moves along with the bubble.
constexpr Point badgeShift{-0.082, -0.03};
constexpr double badgeSize = 0.088;

constexpr double iconAlpha = 0.6;
constexpr double shadowThickness = 0.5;

/// Runs from 0 to 4, three steps a second. The typing dots keep time by it.
double typingPhase(double delay = 0) {
    // A delay of 1 lags by a third of a second. At 0.5 s with a delay of 2, 1.5 - 2 = -0.5 wraps
    // round to 3.5.
    return mod_negative(3 * frameClock.currentLocalTimeStamp - delay, 4);
}

double wave(double radiansPerSecond) {
    return std::sin(radiansPerSecond * frameClock.currentLocalTimeStamp);
}

/// Draws an image `size` pixels wide.
void drawSized(Sprite sprite, Point centre, double size, Look look) {
    // Overwrites any scale the caller set. An image 200 pixels wide, drawn at size 50, gets 0.25.
    look.scale = size / canvas.spriteSize(sprite).x;
    canvas.drawSprite(sprite, centre, look);
}

void drawBand(const Rect& band, Side shadowSide) {
    drawDropShadow(band, shadowSide, 1, shadowThickness);
    draw_rect_color(band, colors.secondBackColor, 1);
}

}  // namespace

void oMenuChat::overlayDraw() {
    const GamePtr& game = gameScreen().activeGame;
    if (!enabled || !game) return;

    // Reaches a whole screen height down from the bar's top, so the board doesn't show below the
    // bar wherever the panel stands.
    drawBand({bar_.x0, bar_.y0, bar_.x1, bar_.y0 + display.guiHeight}, Side::Top);
    if (foldTimer > 0) {
        if (const Chat* chat = shownChat()) drawContent(*chat, *game);
        drawInputBar();
    }
    // Comes after the content, so that it hides whatever of a scrolled clump sticks out above the
    // message area.
    drawBar(*game);
    menu_draw_button(*gameScreen().buttonChat);
    menu_draw_button(*buttonClose);
}

void oMenuChat::drawContent(const Chat& chat, const Game& game) const {
    // A line whose middle is just under the input bar still peeps out above it.
    const Rect visible{bar_.x0, bar_.y1, bar_.x1, y2 + metrics_.lineHeight()};
    const double left = bar_.x0 + contentLeft * metrics_.scaleMod;
    const double top =
        bar_.y1 + contentTop * metrics_.scaleMod - menuScrollOffsetY * display.guiHeight;
    // Skipped clumps still add their height, so the result is the end of the whole chat. With
    // heights 100, 200 and 50 from 0, and 120 to 280 visible, only the second is drawn, at 100,
    // and the result is 350.
    const auto forVisibleClumps = [&](auto draw) {
        double y = top;
        for (const MenuChatClump& clump : chatClumps) {
            if (y + clump.height > visible.y0 && y < visible.y1) draw(clump, Point{left, y});
            y += clump.height;
        }
        return y;
    };

    // The lines get a pass of their own, before any messages, so that no clump's line can cover a
    // neighbour's text. A clump must hold at least one message, as the first one's sender decides
    // the colour.
    forVisibleClumps([&](const MenuChatClump& clump, Point at) {
        const Color color = game_get_color(game, clump.messages.front()->sender);
        scr_chat_clump_draw_line(clump, at, visible, color);
    });
    const double end = forVisibleClumps(
        [&](const MenuChatClump& clump, Point at) { scr_chat_clump_draw(clump, at, visible); });
    const Point typingLine{left, end + typingLineGap * metrics_.scaleMod};
    if (chat.otherUserTyping() && visible.contains(typingLine)) drawTypingLine(typingLine);
    // Must come before `overlayDraw` goes on to the two bars, or emoji at the edges would lie over
    // them.
    draw_emoji_batched();
}

void oMenuChat::drawTypingLine(Point at) const {
    const std::string text =
        localize_format("menu_chat", "typing", "%NAME%", get_username(*activeChatID));
    const std::string dots(floorToInt(typingPhase()), '.');
    canvas.setFont(fonts.fontMediumBigInput);
    canvas.setAlign(HAlign::Left, VAlign::Middle);
    // Measured with all three dots, however many show now, so the text keeps its size while they
    // come and go.
    const double scale =
        fittedScale(string_width_emoji(text + "..."), 0.7 * metrics_.scale, metrics_.chatWidth);
    draw_text_scaled_colored_emoji_batched(at.x, at.y, text + dots, scale, colors.textColor,
                                           0.5 * typingStrength);
}

void oMenuChat::drawInputBar() const {
    // The maximum keeps the band from turning upside down while the input bar's top is below the
    // screen.
    drawBand({bar_.x0, y2, bar_.x1, std::max(y2, display.guiHeight)}, Side::Top);
    drawSized(sIconSend, buttonSend->pixelBox().centre(), sendIconSize * metrics_.scaleMod,
              {.color = colors.textColor, .alpha = iconAlpha});
}

void oMenuChat::drawBar(const Game& game) const {
    drawBand(bar_, Side::Bottom);
    const double unit = metrics_.scaleMod;
    const Point centre = bar_.centre();

    const double bob = std::max(typingStrength, unreadStrength) * wave(7);
    const Point bubble{centre.x + bubbleShift * unit, centre.y + bob};
    drawSized(sIconChat, bubble, bubbleSize * unit,
              {.color = colors.textColor, .alpha = iconAlpha});
    if (typingStrength > 0) drawTypingDots(bubble);
    if (unreadStrength > 0) {
        drawUnreadBadge({bubble.x + badgeShift.x * unit, bubble.y + badgeShift.y * unit}, game);
    }

    // The arrow turns only in the middle of the unfolding: it starts at 0.33, is at 90 degrees at
    // 0.58 and is upside down from 0.83.
    const double turn = clamped_ease(ease_quadInOut, 0, 180, (foldTimer - 0.33) / 0.5);
    drawSized(sIconFlatArrow, {centre.x + arrowShift * unit, centre.y}, arrowSize * unit,
              {.angle = turn, .color = colors.textColor, .alpha = iconAlpha});
}

void oMenuChat::drawTypingDots(Point centre) const {
    const double unit = metrics_.scaleMod;
    for (int dot = 0; dot < 3; ++dot) {
        const double phase = typingPhase(dot);
        // Up during the first half step, down during the next whole one, then at rest until the
        // phase starts over at 4. Each dot follows one step after the dot to its left.
        const double hop = phase < 0.5 ? clamped_ease(ease_quadInOut, 0, 1, phase / 0.5)
                                       : clamped_ease(ease_quadInOut, 1, 0, phase - 0.5);
        const Point at{centre.x + (dot - 1) * dotSpacing * unit,
                       centre.y - (dotRise + hop * dotHop) * unit};
        drawSized(sCircleSmall, at, dotSize * unit,
                  {.color = colors.secondBackColor, .alpha = 0.7 * typingStrength});
    }
}

void oMenuChat::drawUnreadBadge(Point centre, const Game& game) const {
    const std::string& otherUser = game_other_id(game);
    const double size = badgeSize * metrics_.scaleMod * (1 + 0.1 * unreadStrength * wave(2.1));
    drawSized(sCircleSmall, centre, size,
              {.color = game_get_color(game, otherUser), .alpha = unreadStrength});

    const bool many = unreadCount >= mostUnread;
    // The text follows the pulsing size of the badge. "9+" is wider than one digit, so it takes
    // 0.72 of the badge's size instead of 0.9.
    const double scale = (many ? 0.8 : 1) * 0.9 * size / fonts.bold.lineHeight();
    canvas.setFont(fonts.bold);
    canvas.setAlign(HAlign::Centre, VAlign::Middle);
    draw_text_scaled_colored(centre.x, centre.y, many ? "9+" : std::to_string(unreadCount), scale,
                             game_get_piece_color(game, otherUser), unreadStrength);
}

}  // namespace kestrow
