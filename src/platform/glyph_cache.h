#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/draw_list.h"
#include "platform/typeface.h"

namespace kestrow {

/// Characters rasterised at the sizes at which they are drawn, packed into one texture. When that
/// is full the cache starts over on a new one; what is already recorded keeps the old one alive.
class GlyphCache {
public:
    /// Sizes and pen positions are told apart in these fractions of a pixel.
    static constexpr int stepsPerPixel = 4;
    static constexpr int largestEm = 256;

    struct Glyph {
        Rect source;  ///< In `texture`.
        Rect place;   ///< Around the pen.
    };

    /// `em` and `shift` are in steps.
    [[nodiscard]] Glyph find(Typeface& typeface, char32_t character, int em, int shift);
    /// Holds the glyph that was found last.
    [[nodiscard]] const std::shared_ptr<Texture>& texture() const { return texture_; }

private:
    void startOver();
    [[nodiscard]] Glyph add(const GlyphImage& image);

    std::shared_ptr<Texture> texture_;
    std::unordered_map<std::uint64_t, Glyph> glyphs_;
    int shelfX_ = 0;
    int shelfY_ = 0;
    int shelfHeight_ = 0;
};

}  // namespace kestrow
