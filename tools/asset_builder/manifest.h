#pragma once

// The list of the atlas's images. assets/art/manifest.txt explains its own format.

#include <optional>
#include <string>
#include <vector>

namespace kestrow::assets {

struct PixelSize {
    int width = 0, height = 0;
};

/// How one image of the atlas is made.
struct Recipe {
    std::string name;
    std::string source;               ///< An SVG file, or "U+" and a code point of the icon font.
    std::vector<std::string> groups;  ///< One frame each; none for the whole drawing.
    double scale = 1;                 ///< Pixels to a unit of the drawing, in the largest copy.
    int copies = 1;                   ///< Each is half the size of the one before.
    std::optional<PixelSize> pixels;  ///< In place of `scale`, for images that are stretched.
    double blur = 0;
    double em = 0;
    bool trim = false;
    bool ink = false;
    bool levels = false;
};

[[nodiscard]] std::vector<Recipe> parseManifest(const std::string& text);

}  // namespace kestrow::assets
