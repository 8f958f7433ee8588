/*
 * Looks glyphs up by typeface, character, size and pen shift, and rasterises a missing one into
 * the current texture. Glyphs fill shelves from left to right, and a new shelf starts below the
 * tallest glyph of the last. When the height runs out, texture and map are replaced together, so a
 * caller must take `texture()` after its `find` and before the next one.
 */
#include "platform/glyph_cache.h"

#include <algorithm>

namespace kestrow {

namespace {

constexpr int textureSide = 1024;
/// An empty border keeps the edges smooth when a glyph is turned, and its neighbours out of it.
constexpr int border = 1;

}  // namespace

GlyphCache::Glyph GlyphCache::find(Typeface& typeface, char32_t character, int em, int shift) {
    const auto field = [](auto value, int firstBit) {
        return static_cast<std::uint64_t>(value) << firstBit;
    };
    // The character has the low 21 bits, enough for all of Unicode, then come 3 bits of shift, 16
    // of size and the typeface's id. A shift of 8 would run into the size.
    const std::uint64_t key =
        field(typeface.id(), 40) | field(em, 24) | field(shift, 21) | character;
    if (const auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;

    constexpr double step = 1.0 / stepsPerPixel;
    const Glyph glyph = add(typeface.rasterise(character, em * step, shift * step));
    glyphs_.emplace(key, glyph);
    return glyph;
}

void GlyphCache::startOver() {
    texture_ = std::make_shared<Texture>(
        Texture{.kind = Texture::Kind::Glyphs,
                .size = {textureSide, textureSide},
                .coverage = Bytes(std::size_t{textureSide} * textureSide)});
    glyphs_.clear();
    shelfX_ = shelfY_ = shelfHeight_ = 0;
}

GlyphCache::Glyph GlyphCache::add(const GlyphImage& image) {
    const int width = image.size.width + 2 * border;
    const int height = image.size.height + 2 * border;
    // An image that is empty or too large gives empty rectangles, and `find` caches those too.
    if (image.size.empty() || width > textureSide || height > textureSide) return {};

    if (shelfX_ + width > textureSide) {
        shelfY_ += shelfHeight_;
        shelfX_ = shelfHeight_ = 0;
    }
    if (!texture_ || shelfY_ + height > textureSide) startOver();

    Texture& texture = *texture_;
    for (std::ptrdiff_t row = 0; row < image.size.height; ++row) {
        std::copy_n(
            image.coverage.begin() + row * image.size.width, image.size.width,
            texture.coverage.begin() + (shelfY_ + border + row) * textureSide + shelfX_ + border);
    }
    // A bottom of 0 means that no rows are marked as changed. Otherwise the earlier top stands,
    // since shelves only move down within a texture.
    if (texture.changedBottom == 0) texture.changedTop = shelfY_;
    // Filtering also reads the row below, which holds anything at all on the device until copied.
    texture.changedBottom =
        std::max(texture.changedBottom, std::min(shelfY_ + height + 1, textureSide));

    const auto rectAt = [&](double x, double y) { return Rect{x, y, x + width, y + height}; };
    const Glyph glyph{rectAt(shelfX_, shelfY_), rectAt(image.left - border, image.top - border)};
    shelfX_ += width;
    shelfHeight_ = std::max(shelfHeight_, height);
    return glyph;
}

}  // namespace kestrow
