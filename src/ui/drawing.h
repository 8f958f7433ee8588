#pragma once

// Small drawing functions that the toolkit, the board and the screens share. They draw at once, in
// pixels of the current target, and texts take the canvas's current font and alignment.

#include <string_view>

#include "platform/canvas.h"

namespace kestrow {

void draw_text_scaled_colored(double x, double y, std::string_view text, double scale, Color color,
                              double alpha);
/// Wrapped at `width`, which is in unscaled pixels of the font.
void draw_text_ext_scaled_colored(double x, double y, std::string_view text, double width,
                                  double scale, Color color, double alpha);

// These shrink a text that is wider than `maxWidth`, and return the width drawn.
double draw_text_scaled_colored_fit(double x, double y, std::string_view text, double scale,
                                    Color color, double alpha, double maxWidth);
double draw_text_scaled_colored_emoji_batched_fit(double x, double y, std::string_view text,
                                                  double scale, Color color, double alpha,
                                                  double maxWidth);

/// The scale, lowered if need be so that something `width` wide at scale 1 fits `maxWidth`.
[[nodiscard]] double fittedScale(double width, double scale, double maxWidth);

void draw_rect_color(const Rect& rect, Color color, double alpha);
void draw_rounded_corner_box(const Rect& box, Color color, double alpha);
/// A rounded box inside a soft shadow, which together fill `box`. The corners follow from its size.
void draw_rounded_shadow_box(const Rect& box, Color color, double alpha);

enum class Side { Right, Top, Left, Bottom };

/// The drop shadow that a panel casts outward from one of its sides.
void drawDropShadow(const Rect& panel, Side side, double alpha = 1, double thickness = 1);
/// The fine shadow just outside one side of a card.
void drawCardShadow(const Rect& card, Side side, double thickness, double alpha);
/// The same all the way round.
void drawCardShadows(const Rect& card, double thickness, double alpha);

// These draw an opaque surface at (0, 0) only inside, or only outside, a mask image. They leave the
// target's alpha channel changed.
void scr_draw_surface_masked(const Surface& surface, Sprite mask, double x, double y, double scale);
void scr_draw_surface_masked_reverse(const Surface& surface, Sprite mask, double x, double y,
                                     double scale);

/// Three bars at time 0, a cross at time 1. Has the form of a button's icon script.
void scr_draw_close_animation(double x, double y, double scale, Color color, double alpha,
                              double time);

// Drawing into a surface, and back to the target before it: the screen layer, or the surface of a
// store screenshot.
void surf_set_target(const Surface& surface);
void surf_reset_target();

/// Makes the surface, unless it exists with this size already. False when it can't be made.
bool ensureSurface(Surface& surface, Size size);

}  // namespace kestrow
