#include "foundation/theme_fade.h"

#include <utility>

#include "engine/engine.h"
#include "foundation/color_math.h"
#include "foundation/frame_clock.h"

namespace kestrow {

// The applied colours are the current theme's, or those that a running fade has reached.
oColorChanger::oColorChanger(Theme target) : startColors(colors), targetColors(std::move(target)) {
    if (auto* running = instance_find<oColorChanger>()) running->destroy();
}

void oColorChanger::update() {
    time += 2 * frameClock.deltaTimeInMenuS;
    Theme currentColors = targetColors;
    if (time < 1) {
        for (const auto color : paletteColors) {
            currentColors.colors.*color =
                merge_color_squared(startColors.*color, targetColors.colors.*color, time);
        }
    } else {
        destroy();
    }
    scr_theme_apply(currentColors);
}

void scr_fade_theme(const Theme& theme) {
    instance_create<oColorChanger>(theme);
}

}  // namespace kestrow
