#pragma once

// Texts whose emoji are drawn as images. Their characters are drawn at once, in the canvas's
// current font; their emoji are queued, and appear at the next `draw_emoji_batched`.

#include <optional>
#include <string>
#include <string_view>

#include "platform/color.h"

namespace kestrow {

/// U+FE0F, which asks for the character before it to be shown as an emoji. It is never drawn.
inline constexpr char32_t variationSelector = 0xFE0F;

struct EmojiMatch {
    int index = 0;   ///< In the catalogue.
    int length = 0;  ///< Code points.

    bool operator==(const EmojiMatch&) const = default;
};

/// The emoji that starts at a position, counted from 1. The longest path through the catalogue
/// decides: if that ends in the middle of a sequence, there is none.
[[nodiscard]] std::optional<EmojiMatch> string_char_at_emoji_data(std::u32string_view text,
                                                                  int position);

[[nodiscard]] bool string_contains_emoji(std::string_view text);

/// The width at scale 1 in the current font.
[[nodiscard]] double string_width_emoji(std::string_view text);

/// The text without its first U+FE0F.
[[nodiscard]] std::string scr_string_strip_emoji_char(std::string_view text);

/// Draws one line that begins at `x` and is centred on `y`, under left and middle alignment. The
/// colour and the alpha apply to its characters only.
void draw_text_scaled_colored_emoji_batched(double x, double y, std::string_view text, double scale,
                                            Color color, double alpha);

/// Draws an emoji now: a square of 0.9 times `size`, centred a tenth of `size` above the point.
void scr_emoji_draw_emoji(int index, double x, double y, double size);
void scr_emoji_queue_emoji(int index, double x, double y, double size);

/// Draws the queued emoji sheet by sheet, and empties the queues.
void draw_emoji_batched();

}  // namespace kestrow
