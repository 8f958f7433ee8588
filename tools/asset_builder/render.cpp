/*
 * Renders SVG text through SDL_image and font glyphs through FreeType, both into a `Bitmap`. The
 * two SVG helpers search the document as plain text, without an XML parser, so they depend on the
 * exact spelling of the attributes they look for. Objects of the C libraries are held by `owned`,
 * which frees them on the error paths as well.
 */
#include "render.h"

#include <SDL_image.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <memory>
#include <sstream>
#include <stdexcept>

namespace kestrow::assets {
namespace {

constexpr double fullByte = 255;

/// Hands a C library's object to its own function for freeing.
template <typename T, typename Free>
std::unique_ptr<T, Free> owned(T* object, Free free) {
    return {object, free};
}

}  // namespace

ViewBox svgViewBox(const std::string& svg) {
    // The first match in the text counts. The four numbers must be separated by white space, as in
    // "0 0 24 24"; with commas the reading stops early and the function throws.
    constexpr std::string_view attribute = "viewBox=\"";
    if (const size_t start = svg.find(attribute); start != std::string::npos) {
        std::istringstream numbers(svg.substr(start + attribute.size()));
        ViewBox box;
        if (numbers >> box.left >> box.top >> box.width >> box.height) return box;
    }
    throw std::runtime_error("the drawing has no viewBox");
}

std::string svgWithOnlyGroup(const std::string& svg, const std::string& id) {
    const std::string anyGroup = "<g id=\"";
    // The closing quote is part of the pattern, so that "leaf" does not also match "leaf2".
    const std::string wantedGroup = anyGroup + id + '"';
    if (svg.find(wantedGroup) == std::string::npos) throw std::runtime_error("no group " + id);

    std::string result = svg;
    for (size_t at = 0; (at = result.find(anyGroup, at)) != std::string::npos; ++at) {
        if (result.compare(at, wantedGroup.size(), wantedGroup) == 0) continue;
        // The new text no longer matches `anyGroup`, so the search moves on past it. Hiding a
        // group hides all it contains, so the wanted group must not lie inside another named one.
        result.replace(at, anyGroup.size(), "<g display=\"none\" id=\"");
    }
    return result;
}

Bitmap renderSvg(const std::string& svg, int width, int height) {
    const auto source =
        owned(SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())), SDL_RWclose);
    const auto surface = owned(IMG_LoadSizedSVG_RW(source.get(), width, height), SDL_FreeSurface);
    // In this format the bytes lie in memory as red, green, blue, alpha on any machine, which the
    // loop below relies on.
    if (!surface || surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        throw std::runtime_error(std::string("cannot render the drawing: ") + SDL_GetError());
    }

    // The renderer rounds its size up, and may deliver a pixel more than was asked for.
    Bitmap picture(width, height);
    for (int y = 0; y < std::min(height, surface->h); ++y) {
        // Rows are `pitch` bytes apart, which can be more than four times the width.
        const auto* bytes =
            static_cast<const Uint8*>(surface->pixels) + std::ptrdiff_t{y} * surface->pitch;
        for (int x = 0; x < std::min(width, surface->w); ++x, bytes += 4) {
            const Pixel opaque{bytes[0] / fullByte, bytes[1] / fullByte, bytes[2] / fullByte, 1};
            picture.at(x, y).add(opaque, bytes[3] / fullByte);
        }
    }
    return picture;
}

Bitmap renderGlyph(const Path& font, char32_t codePoint, int emSize, int canvasSize) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library)) throw std::runtime_error("cannot start FreeType");
    // `FT_Done_FreeType` also discards the faces opened from the library, so `face` needs no owner
    // of its own.
    const auto libraryAndFace = owned(library, FT_Done_FreeType);

    FT_Face face = nullptr;
    // The calls run in this order and stop at the first failure. Without the index check, a
    // missing character would be drawn as the font's replacement glyph.
    if (FT_New_Face(library, font.c_str(), 0, &face) || FT_Set_Pixel_Sizes(face, 0, emSize) ||
        FT_Get_Char_Index(face, codePoint) == 0 ||
        FT_Load_Char(face, codePoint, FT_LOAD_RENDER | FT_LOAD_NO_HINTING)) {
        throw std::runtime_error("no such glyph in " + font.string());
    }

    const FT_Bitmap& coverage = face->glyph->bitmap;
    Bitmap glyph(static_cast<int>(coverage.width), static_cast<int>(coverage.rows));
    for (int y = 0; y < glyph.height(); ++y) {
        for (int x = 0; x < glyph.width(); ++x) {
            glyph.at(x, y).add({1, 1, 1, 1}, coverage.buffer[y * coverage.pitch + x] / fullByte);
        }
    }

    // An icon's em square stands on the baseline.
    const int margin = (canvasSize - emSize) / 2;
    Bitmap canvas(canvasSize, canvasSize);
    // `bitmap_top` counts upward from the baseline, which lies at `margin + emSize`. With a canvas
    // of 32 and an em of 24 the margin is 4 and the baseline is at 28, so a glyph with a top of 22
    // starts at row 6.
    canvas.draw(glyph, margin + face->glyph->bitmap_left,
                margin + emSize - face->glyph->bitmap_top);
    return canvas;
}

}  // namespace kestrow::assets
