/*
 * Reads one font file through FreeType. Measures are taken in the font's own units and divided by
 * its em, so they hold at any size, while images are rendered at the pixel size asked for. A
 * typeface must come from load, since the constructor alone opens no font. Advances are kept after
 * the first request; images are made afresh on each call.
 */
#include "platform/typeface.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>

namespace kestrow {

namespace {

/// FreeType counts in sixty-fourths of a pixel.
FT_Pos toFixed(double pixels) {
    return std::lround(pixels * 64);
}

/// Controls, joiners, the keycap mark, variation selectors and tags take no room, and never show as
/// a missing glyph.
bool isInvisible(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c < 0xA0) || (c >= 0x200B && c <= 0x200F) || c == 0x20E3 ||
           (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xE0000 && c <= 0xE007F);
}

int nextId() {
    static int count = 0;
    return count++;
}

}  // namespace

struct Typeface::Face {
    FT_Library library = nullptr;
    FT_Face face = nullptr;

    [[nodiscard]] double inEms(FT_Pos units) const {
        return static_cast<double>(units) / face->units_per_EM;
    }
    [[nodiscard]] FT_Glyph_Metrics measure(char32_t character) const {
        // Unscaled metrics come in font units. A character that fails to load measures zero.
        const bool loaded = FT_Load_Char(face, character, FT_LOAD_NO_SCALE) == 0;
        return loaded ? face->glyph->metrics : FT_Glyph_Metrics{};
    }
};

Typeface::Typeface() : face_(std::make_unique<Face>()), id_(nextId()) {}

Typeface::~Typeface() {
    // Closing the library also closes the face opened from it. A typeface whose load failed is
    // cleaned up here too.
    if (face_->library != nullptr) FT_Done_FreeType(face_->library);
}

std::shared_ptr<Typeface> Typeface::load(const std::filesystem::path& file) {
    auto typeface = std::make_shared<Typeface>();
    Face& face = *typeface->face_;
    if (FT_Init_FreeType(&face.library) != 0 ||
        FT_New_Face(face.library, file.c_str(), 0, &face.face) != 0 || !FT_IS_SCALABLE(face.face)) {
        return nullptr;
    }
    typeface->lineHeight_ = face.inEms(face.face->height);
    typeface->xHeight_ = face.inEms(face.measure(U'x').height);
    return typeface;
}

double Typeface::advance(char32_t character) {
    // An invisible character keeps the 0 it is entered with.
    const auto [entry, isNew] = advances_.try_emplace(character, 0);
    if (isNew && !isInvisible(character)) {
        entry->second = face_->inEms(face_->measure(character).horiAdvance);
    }
    return entry->second;
}

GlyphImage Typeface::rasterise(char32_t character, double em, double shift) {
    // A point is 1/72 inch, so at 72 dots per inch an em in points equals an em in pixels.
    constexpr FT_UInt pointsArePixels = 72;
    FT_Face face = face_->face;
    // A shift of 0.25 becomes 16 sixty-fourths, which renders the glyph a quarter pixel further
    // right.
    FT_Vector pen{toFixed(shift), 0};
    FT_Set_Transform(face, nullptr, &pen);
    if (isInvisible(character) ||
        FT_Set_Char_Size(face, 0, toFixed(em), pointsArePixels, pointsArePixels) != 0 ||
        FT_Load_Char(face, character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP | FT_LOAD_RENDER) !=
            0) {
        return {};
    }

    const FT_Bitmap& bitmap = face->glyph->bitmap;
    GlyphImage image{.size = {static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows)},
                     .left = face->glyph->bitmap_left,
                     .top = -face->glyph->bitmap_top};
    // FreeType may pad its rows, so each starts a whole pitch after the last but only the image's
    // width is copied.
    for (std::ptrdiff_t row = 0; row < image.size.height; ++row) {
        const std::uint8_t* first = bitmap.buffer + row * bitmap.pitch;
        image.coverage.insert(image.coverage.end(), first, first + bitmap.width);
    }
    return image;
}

}  // namespace kestrow
