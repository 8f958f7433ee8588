// How the new-game screen looks, and the circle through which it comes and goes.

#include <algorithm>
#include <cmath>

#include "foundation/color_math.h"
#include "foundation/display.h"
#include "foundation/easing.h"
#include "foundation/sprites.h"
#include "screens/main_menu/main_menu.h"
#include "screens/new_game_screen.h"
#include "ui/drawing.h"

namespace kestrow {

namespace {

/// The radius at which a circle around a point in the lower half covers the screen.
double coveringRadius(Point centre) {
    // In the lower half the farthest corner is one of the top two, so the distance to the top edge
    // is enough. On a screen 400 wide, the point (100, 600) gives hypot(300, 600), about 671.
    return std::hypot(std::max(centre.x, display.guiWidth - centre.x), centre.y);
}

}  // namespace

// A fully open page is drawn straight to the screen and its surface is freed. During a fade the
// page goes to the surface first, and the target must be reset before that surface is drawn
// through a mask. If no surface can be had, the frame is left out.
void oMenuNewGame::overlayDraw() {
    if (fadeTimer >= 1) {
        surf.free();
        if (input_stack_should_draw(*menu)) drawPage();
        return;
    }
    if (!ensureSurface(surf, canvas.screenSize())) return;
    surf_set_target(surf);
    drawPage();
    surf_reset_target();
    // Leaving by the back button sets fadeIn again, so the page then shrinks through the same
    // circle it grew from.
    if (fadeIn) {
        drawInsideCircle();
    } else {
        drawAroundHole();
    }
}

void oMenuNewGame::drawPage() const {
    // While fadeIn is set, the background starts in the secondary colour and the mix reaches 1 at
    // a fadeTimer of 0.8.
    canvas.clear(mixColors(colors.secondaryColor, colors.backColor, fadeIn ? fadeTimer / 0.8 : 1),
                 1);
    for (const Mode& mode : modes_) {
        draw_rect_color(mode.button->pixelBox(), colors.secondaryColor, 0.1 * mode.colorStrength);
    }

    const Rect column = menu->pixelBox();
    const double scale = 2.0 / 3 * modes_.front().button->pixelBox().height() / 110;
    // The width is divided by the stretch and the height multiplied by it, so a bar 1.5 times as
    // high is also 1.5 times narrower.
    canvas.drawSprite(
        sMarkerBar,
        {column.x0 + 0.0635 * column.width(), column.y0 + selectionBarY * column.height()},
        {.scale = {scale / selectionBarSize, 0.5 * scale * selectionBarSize},
         .color = colors.secondaryColor});
    // The menu and the title bar have their own drawing switched off, so they appear only through
    // these calls.
    menu->scr_menu_draw();
    titlebar->scr_menu_titlebar_draw();
}

void oMenuNewGame::drawInsideCircle() const {
    const auto* mainMenu = instance_find<oMenuMain>();
    // The circle needs the main menu's button for its centre and its first radius.
    if (mainMenu == nullptr) return;
    const Rect button = mainMenu->newGameButton->pixelBox();
    const Point centre = button.centre();
    const double radius = ease_quadIn(button.width() / 2, coveringRadius(centre), fadeTimer, 1);
    const double scale = radius / circleImageRadius;
    // The shadow has faded by a fadeTimer of a half and the plus by a third, long before the
    // circle covers the screen.
    canvas.drawSprite(sCircleShadow, centre, {.scale = scale, .alpha = 1 - 2 * fadeTimer});
    scr_draw_surface_masked(surf, sCircle, centre.x, centre.y, scale);
    canvas.drawSprite(
        sIconPlus, centre,
        {.scale = scale, .color = colors.buttonTextColor, .alpha = 1 - 3 * fadeTimer});
}

void oMenuNewGame::drawAroundHole() const {
    const Point centre{menu_button_get_pressed_x(*menu, *playButton),
                       menu_button_get_pressed_y(*menu, *playButton)};
    // As fadeTimer falls from 1 to 0, the hole grows from nothing at the pressed point until the
    // page is gone.
    const double radius = ease_quadIn(0, coveringRadius(centre), 1 - fadeTimer, 1);
    scr_draw_surface_masked_reverse(surf, sCircle, centre.x, centre.y, radius / circleImageRadius);
}

}  // namespace kestrow
