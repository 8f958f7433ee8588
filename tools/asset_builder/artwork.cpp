/*
 * Renders the source of a recipe at master size, reworks that master and averages it down into the
 * copies of each frame. A source that starts with the glyph prefix is drawn from the icon font,
 * while any other is read as an SVG file and gives one frame for each named group, or a single
 * frame without groups. Both routes end in `finish`, which needs its order of ink, trim and resize
 * so that the stored box matches the picture that the copies are made from.
 */
#include "artwork.h"

#include <cmath>
#include <stdexcept>

namespace kestrow::assets {
namespace {

/// Everything is rendered at this many pixels to a unit, and then averaged down.
constexpr int masterScale = 4;
constexpr int iconSize = 265;
constexpr std::string_view glyphPrefix = "U+";

struct Master {
    ViewBox box;
    Bitmap picture;
};

// Rounds up, so that a partly covered last pixel is kept: 10.3 units at 4 pixels each are 41.2 and
// become 42.
int wholePixels(double length) {
    return static_cast<int>(std::ceil(length));
}

Master glyphMaster(const Recipe& recipe, const Path& font) {
    const auto codePoint =
        static_cast<char32_t>(std::stoul(recipe.source.substr(glyphPrefix.size()), nullptr, 16));
    // The box puts the origin at the centre of the icon, from -132.5 to 132.5 on both axes, and
    // the picture is 1060 pixels square.
    return {
        {-iconSize / 2.0, -iconSize / 2.0, iconSize, iconSize},
        renderGlyph(font, codePoint, wholePixels(recipe.em * masterScale), iconSize * masterScale)};
}

Master svgMaster(const Recipe& recipe, const std::string& svg) {
    const ViewBox box = svgViewBox(svg);
    const auto render = [&](const std::string& document) {
        return renderSvg(document, wholePixels(box.width * masterScale),
                         wholePixels(box.height * masterScale));
    };
    if (recipe.blur <= 0) return {box, render(svg)};

    // The blur is given in units, so it grows with the master. The sharp group is drawn last and
    // stays crisp on top of the soft one.
    Bitmap picture = render(svgWithOnlyGroup(svg, "soft")).blurred(recipe.blur * masterScale);
    picture.draw(render(svgWithOnlyGroup(svg, "sharp")), 0, 0);
    return {box, std::move(picture)};
}

/// Makes a grey drawing white, and as opaque as it was dark.
void turnIntoInk(Bitmap& picture) {
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            Pixel& pixel = picture.at(x, y);
            // Colours are multiplied by alpha, so opaque black gives 1 - 0 = 1 and opaque white
            // gives 1 - 1 = 0. One channel is enough for a grey drawing.
            const double ink = pixel.alpha - pixel.green;
            pixel = {ink, ink, ink, ink};
        }
    }
}

/// Cuts the canvas down to what is drawn on it and one clear pixel of the smallest copy. The new
/// edges lie on that copy's pixel grid, so the parts of one drawing keep lining up with the whole.
Master trimmedMaster(const Master& master, double smallestScale) {
    // Master pixels to one pixel of the smallest copy. At a scale of 0.5 that is 8, so a drawing
    // over columns 19 to 28 is cut to 8 up to 40. A drawing at the very edge gives a negative
    // `left`, which the crop fills with clear pixels.
    const int grid = wholePixels(masterScale / smallestScale);
    const Area visible = master.picture.visibleArea();
    const int left = (visible.x / grid - 1) * grid;
    const int top = (visible.y / grid - 1) * grid;
    const int right = ((visible.x + visible.width - 1) / grid + 2) * grid;
    const int bottom = ((visible.y + visible.height - 1) / grid + 2) * grid;

    const auto units = [](int pixels) { return static_cast<double>(pixels) / masterScale; };
    return {{master.box.left + units(left), master.box.top + units(top), units(right - left),
             units(bottom - top)},
            master.picture.cropped({left, top, right - left, bottom - top})};
}

Artwork finish(const Recipe& recipe, Master master) {
    if (master.picture.visibleArea().width == 0) throw std::runtime_error("nothing is drawn");
    if (recipe.ink) turnIntoInk(master.picture);
    if (recipe.trim) master = trimmedMaster(master, std::ldexp(recipe.scale, 1 - recipe.copies));

    const PixelSize largest =
        recipe.pixels.value_or(PixelSize{wholePixels(master.box.width * recipe.scale),
                                         wholePixels(master.box.height * recipe.scale)});
    Artwork artwork{.box = master.box};
    for (int copy = 0; copy < recipe.copies; ++copy) {
        // Each copy is halved from the largest size and made from the master, so neither rounding
        // nor softness builds up: a width of 25 gives 25, 13 and 7.
        artwork.copies.push_back(
            master.picture.resized(wholePixels(std::ldexp(largest.width, -copy)),
                                   wholePixels(std::ldexp(largest.height, -copy))));
    }
    return artwork;
}

}  // namespace

std::vector<Artwork> makeArtwork(const Recipe& recipe, const ArtSources& sources) try {
    if (recipe.source.starts_with(glyphPrefix)) {
        return {finish(recipe, glyphMaster(recipe, sources.iconFont))};
    }
    const std::string svg = readFile(sources.folder / recipe.source);
    if (recipe.groups.empty()) return {finish(recipe, svgMaster(recipe, svg))};

    std::vector<Artwork> frames;
    frames.reserve(recipe.groups.size());
    for (const std::string& group : recipe.groups) {
        frames.push_back(finish(recipe, svgMaster(recipe, svgWithOnlyGroup(svg, group))));
    }
    return frames;
} catch (const std::exception& error) {
    throw std::runtime_error(recipe.name + ": " + error.what());
}

}  // namespace kestrow::assets
