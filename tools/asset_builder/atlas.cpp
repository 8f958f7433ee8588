/*
 * Packs the artwork of a whole manifest into one texture and writes a text table of where each
 * picture lies in it. The packer works on pointers to the tiles inside the image list, so the
 * positions that it finds are the ones that the table later reads. The list must therefore be
 * complete before the pointers are taken, and packing must come before drawing and listing.
 */
#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

#include "artwork.h"
#include "steps.h"

namespace kestrow::assets {
namespace {

/// Every device that the game runs on can hold a texture of this size.
constexpr int atlasWidth = 2048;
constexpr int greatestAtlasHeight = 1024;
/// Each picture is surrounded by its own edge, so that filtering never reaches a neighbour.
constexpr int border = 1;
constexpr int detailLevels = 4;

struct Tile {
    Bitmap picture;  ///< With its border.
    // The top left corner of the bordered picture in the atlas, set by `pack`.
    int x = 0, y = 0;
};

struct Frame {
    ViewBox box;
    std::vector<Tile> tiles;
};

struct Image {
    Recipe recipe;
    std::vector<Frame> frames;
};

Image makeImage(const Recipe& recipe, const ArtSources& sources) {
    Image image{recipe};
    for (const Artwork& artwork : makeArtwork(recipe, sources)) {
        Frame& frame = image.frames.emplace_back(Frame{artwork.box});
        for (const Bitmap& copy : artwork.copies) frame.tiles.push_back({copy.extruded(border)});
    }
    return image;
}

// The pointers hold only as long as none of the vectors in `images` grows or moves its elements.
std::vector<Tile*> tilesTallestFirst(std::vector<Image>& images) {
    std::vector<Tile*> tiles;
    for (Image& image : images) {
        for (Frame& frame : image.frames) {
            for (Tile& tile : frame.tiles) tiles.push_back(&tile);
        }
    }
    // A stable sort keeps tiles of equal height in manifest order, so the same input gives the
    // same atlas.
    std::ranges::stable_sort(tiles, std::greater{},
                             [](const Tile* tile) { return tile->picture.height(); });
    return tiles;
}

/// Puts each tile as far up as it will go, and returns the height that they take.
int pack(const std::vector<Tile*>& tiles) {
    std::vector<int> filledTo(atlasWidth);  // For each column of pixels.
    for (Tile* tile : tiles) {
        const int width = tile->picture.width();
        // The limit stands for "no place yet". A tile that is too wide, or finds no column range
        // below the limit, keeps it and fails the height check further down.
        tile->y = greatestAtlasHeight;
        for (int x = 0; x + width <= atlasWidth; ++x) {
            const int y = *std::max_element(filledTo.begin() + x, filledTo.begin() + x + width);
            // A tie keeps the leftmost place. With columns filled to 10, 10, 4, 4, 4, a tile 3
            // wide goes to x = 2, y = 4.
            if (y >= tile->y) continue;
            tile->x = x;
            tile->y = y;
        }
        const int bottom = tile->y + tile->picture.height();
        if (bottom > greatestAtlasHeight) throw std::runtime_error("the atlas is full");
        // The tile raises all its columns to its own bottom, so gaps left above it are not used
        // again.
        std::fill_n(filledTo.begin() + tile->x, width, bottom);
    }
    return std::ranges::max(filledTo);
}

void listFrame(std::ostream& table, const std::string& name, size_t number, const Frame& frame,
               double magnification) {
    const ViewBox& box = frame.box;
    for (const Tile& tile : frame.tiles) {
        table << name << ' ' << number;
        // Subtracting from 0 instead of negating keeps a zero offset from being printed as "-0".
        for (const double length : {box.width, box.height, 0 - box.left, 0 - box.top}) {
            table << ' ' << length * magnification;
        }
        // The table names the picture without its border: a 12 x 12 tile at (0, 0) is listed as 1
        // 1 10 10.
        table << ' ' << tile.x + border << ' ' << tile.y + border << ' '
              << tile.picture.width() - 2 * border << ' ' << tile.picture.height() - 2 * border
              << '\n';
    }
}

void listFrames(std::ostream& table, const std::string& name, const Image& image,
                double magnification) {
    for (size_t number = 0; number < image.frames.size(); ++number) {
        listFrame(table, name, number, image.frames[number], magnification);
    }
}

/// Detail levels differ only in their size at scale 1, and share their tiles.
void listImage(std::ostream& table, const Image& image) {
    const std::string& name = image.recipe.name;
    if (!image.recipe.levels) return listFrames(table, name, image, 1);

    for (int level = 0; level < detailLevels; ++level) {
        // The levels give 2, 1, 0.5 and 0.25.
        const double magnification = std::ldexp(2, -level);
        // Without groups there is just one frame, so the level takes the place of the frame
        // number. With groups the numbers are needed for the frames, and the level goes into the
        // name.
        if (image.recipe.groups.empty()) {
            listFrame(table, name, level, image.frames.front(), magnification);
        } else {
            listFrames(table, name + '_' + std::to_string(level), image, magnification);
        }
    }
}

}  // namespace

void buildAtlas(const Path& manifest, const Path& iconFont, const Path& outputFolder) {
    std::vector<Image> images;
    for (const Recipe& recipe : parseManifest(readFile(manifest))) {
        images.push_back(makeImage(recipe, {manifest.parent_path(), iconFont}));
    }

    const std::vector<Tile*> tiles = tilesTallestFirst(images);
    Bitmap atlas(atlasWidth, pack(tiles));
    for (const Tile* tile : tiles) atlas.draw(tile->picture, tile->x, tile->y);
    atlas.savePng(outputFolder / "atlas.png");

    std::ostringstream table;
    for (const Image& image : images) listImage(table, image);
    writeFile(outputFolder / "atlas.txt", table.view());
}

}  // namespace kestrow::assets
