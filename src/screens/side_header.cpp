/*
 * Paints a coloured band across the top of a panel and writes the account's state on it. One
 * Layout, worked out from the panel for each call, gives the texts their left edge, greatest width
 * and scale. The signed-in path sets the canvas's font as it goes, and the totals at its end rely
 * on the font and alignment set before them.
 */
#include "screens/side_header.h"

#include <algorithm>
#include <string>

#include "emoji/emoji_text.h"
#include "foundation/account.h"
#include "foundation/fonts.h"
#include "foundation/localization.h"
#include "foundation/numbers.h"
#include "foundation/theme.h"
#include "online/connection.h"
#include "ui/drawing.h"

namespace kestrow {
namespace {

/// Where the header's texts go, in pixels.
struct Layout {
    // Texts start 9% into the panel and may fill 70% of its width, so they end by 79%. Scales are
    // meant for a panel 1000 pixels high: at 2000, a text of scale 0.55 is drawn at 1.1.
    explicit Layout(const Rect& panel)
        : left(mix(panel.x0, panel.x1, 0.09)),
          textWidth(0.7 * panel.width()),
          height(panel.height()),
          scale(panel.height() / 1000) {}

    double left;
    double textWidth;
    double height;
    double scale;
};

void drawTotals(const Layout& layout) {
    const std::string won = localize("menu_side", "games_won");
    const std::string lost = localize("menu_side", "games_lost");
    const double scale = 0.55 * layout.scale;
    // Both numbers share one column, which starts past the wider label. With labels 100 and 80
    // wide, scale 0.55 and a height of 1000, it begins 25 + 55 = 80 pixels right of the labels'
    // left edge.
    const double totalsLeft = layout.left + 0.025 * layout.height +
                              std::max(fonts.medium.width(won), fonts.medium.width(lost)) * scale;
    const auto drawRow = [&](double y, const std::string& text, int total) {
        draw_text_scaled_colored(layout.left, y * layout.height, text, scale,
                                 colors.buttonTextColor, 1);
        draw_text_scaled_colored(totalsLeft, y * layout.height, std::to_string(total), scale,
                                 colors.buttonTextColor, 1);
    };
    drawRow(0.215, won, account.userWins);
    drawRow(0.255, lost, account.userLosses);
}

void drawAccount(const Layout& layout) {
    canvas.setFont(fonts.fontMediumBigInput);
    draw_text_scaled_colored_emoji_batched_fit(layout.left, 0.115 * layout.height, account.username,
                                               0.75 * layout.scale, colors.buttonTextColor, 1,
                                               layout.textWidth);
    draw_emoji_batched();

    // drawTotals() measures its labels in this font but doesn't set it, so it has to be current by
    // then.
    canvas.setFont(fonts.medium);
    if (connectionStatus.displayDisconnected) {
        draw_text_scaled_colored_fit(layout.left, 0.16 * layout.height,
                                     localize("menu_side", "not_connected"), 0.5 * layout.scale,
                                     colors.buttonTextColor, 1, layout.textWidth);
    }
    drawTotals(layout);
}

}  // namespace

void drawSideHeader(const Rect& panel) {
    const Layout layout(panel);
    // Signed in, the band must reach below the last total, whose middle is at 0.255. Heights count
    // from y 0, not from the panel's y0.
    const double bottom = (account.inAccount ? 0.3 : 0.2) * layout.height;
    draw_rect_color({panel.x0, 0, panel.x1, bottom}, colors.secondaryColor, 1);

    canvas.setAlign(HAlign::Left, VAlign::Middle);
    if (account.inAccount) {
        drawAccount(layout);
        return;
    }
    canvas.setFont(fonts.medium);
    draw_text_scaled_colored_fit(layout.left, 0.145 * layout.height,
                                 localize("menu_side", "not_signed_in"), 0.8 * layout.scale,
                                 colors.buttonTextColor, 1, layout.textWidth);
}

}  // namespace kestrow
