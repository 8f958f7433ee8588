// How the main menu looks.

#include "board/screen/game_control.h"
#include "emoji/emoji_text.h"
#include "foundation/display.h"
#include "foundation/localization.h"
#include "foundation/sprites.h"
#include "screens/main_menu/main_menu.h"
#include "screens/main_menu/row_drawing.h"
#include "ui/drawing.h"

namespace kestrow {

namespace {

/// An arrow that points at a button, with a text at its tail. Places are measured from the button's
/// centre in thousandths of the menu's width, and so is the text's width.
struct Hint {
    Sprite arrow;
    Point tip;
    double arrowAngle;
    Point text;
    double textWidth;
    double textAngle;
};

// In a menu 500 pixels wide the scale is 0.5, so this arrow sits 70 pixels left of the button's
// centre and 7.5 above it.
constexpr Hint newGameHint{sHintArrowLower, {-140, -15}, 0, {-400, -275}, 600, 13};
constexpr Hint signInHint{sHintArrowUpper, {-10, 65}, 5, {-170, 365}, 440, -20};

void drawHint(const Hint& hint, const oMenuObject& button, std::string_view key) {
    const double scale = button.parent->pixelBox().width() / 1000;
    const Point centre = button.pixelBox().centre();
    const auto beside = [&](Point offset) {
        return Point{centre.x + offset.x * scale, centre.y + offset.y * scale};
    };
    canvas.drawSprite(
        hint.arrow, beside(hint.tip),
        {.scale = scale, .angle = hint.arrowAngle, .color = colors.textColor, .alpha = 0.5});
    canvas.setFont(fonts.bold);
    canvas.setAlign(HAlign::Centre, VAlign::Middle);
    // Wrapped at the unscaled width and scaled while drawing, so the line breaks don't depend on
    // the size of the menu.
    canvas.drawText(
        beside(hint.text), fonts.bold.wrap(localize("menu_main", key), hint.textWidth),
        {.scale = scale, .angle = hint.textAngle, .color = colors.textColor, .alpha = 0.65});
}

}  // namespace

void oMenuMain::overlayDraw() {
    if (!input_stack_should_draw(*menu)) return;
    // Before its first update the menu has no sizes or places to draw with, so that update is run
    // here.
    if (firstFrame) update();

    // fadeOutButton is empty when no row is changing. The plain menu is then drawn, as it is when
    // the surface can't be had.
    const MatchRow* changing = list.find(fadeOutButton);
    if (changing != nullptr && ensureSurface(surf, canvas.screenSize())) {
        surf_set_target(surf);
        drawMenu();
        surf_reset_target();
        drawRowChange(*changing, surf, gameScreen(), fadeOutTimer);
        draw_emoji_batched();
    } else {
        drawMenu();
    }
    // Lies over everything else and thins out as the timer runs; at 0.25 its alpha is 0.75.
    if (fadeInInit) draw_rect_color(display.screen(), colors.backColor, 1 - fadeInTimer);
}

void oMenuMain::drawMenu() const {
    canvas.clear(colors.backColor, 1);
    drawHints();
    for (const MatchRow* row : list.rows()) {
        // The changing row is left out because drawRowChange() draws it over this picture;
        // otherwise it would be seen twice.
        if (row->game->identifier != fadeOutButton) drawRow(*row);
    }
    // Comes before the menu's own items, so that the floating button lies over the emoji of the
    // rows.
    draw_emoji_batched();
    menu->scr_menu_draw();
}

void oMenuMain::drawHints() const {
    if (drawNewGameArrow)
        drawHint(newGameHint, *newGameButton, drawSignInArrow ? "new_local" : "new_online");
    if (drawSignInArrow) drawHint(signInHint, *sidenavButton, "sign_in");
}

}  // namespace kestrow
