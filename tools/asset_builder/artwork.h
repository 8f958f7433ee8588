#pragma once

#include <vector>

#include "manifest.h"
#include "render.h"

namespace kestrow::assets {

/// One finished frame of an image.
struct Artwork {
    ViewBox box;
    std::vector<Bitmap> copies;  ///< Largest first; each covers the whole of `box`.
};

struct ArtSources {
    Path folder;  ///< Holds the SVG files.
    Path iconFont;
};

/// The frames that `recipe` describes, in order.
[[nodiscard]] std::vector<Artwork> makeArtwork(const Recipe& recipe, const ArtSources& sources);

}  // namespace kestrow::assets
