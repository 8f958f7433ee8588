#pragma once

// Turns vector art, SVG documents and the glyphs of the icon font, into pixels.

#include <string>

#include "bitmap.h"

namespace kestrow::assets {

/// A rectangle in a drawing's own units. The drawing's (0, 0) is the image's origin.
struct ViewBox {
    double left = 0, top = 0, width = 0, height = 0;
};

[[nodiscard]] ViewBox svgViewBox(const std::string& svg);

/// The document with every named group hidden but the one called `id`.
[[nodiscard]] std::string svgWithOnlyGroup(const std::string& svg, const std::string& id);

/// The size must have the proportions of the document's view box.
[[nodiscard]] Bitmap renderSvg(const std::string& svg, int width, int height);

/// A white glyph whose em square is `emSize` pixels, in the middle of a square canvas.
[[nodiscard]] Bitmap renderGlyph(const Path& font, char32_t codePoint, int emSize, int canvasSize);

}  // namespace kestrow::assets
