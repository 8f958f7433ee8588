/*
 * Reads a text table of sprite frames and finds them by the hash of their name. A frame can have
 * several stored copies in one shared image, and sourceFor() picks among them by drawn size. The
 * image is loaded later, but its absence is reported at once.
 */
#include "platform/sprite_atlas.h"

#include <cmath>
#include <sstream>
#include <stdexcept>

#include "platform/files.h"

namespace kestrow {

// Searches from the last copy back and takes the first that is big enough, which is the smallest
// fit when copies are listed from large to small. A width of 100 at scale 0.5 needs 50 / 1.05 =
// 47.6, so 48 will do.
const Rect& SpriteAtlas::Frame::sourceFor(Scale scale) const {
    constexpr double unnoticedEnlargement = 1.05;
    const double width = std::abs(extent.width() * scale.x) / unnoticedEnlargement;
    const double height = std::abs(extent.height() * scale.y) / unnoticedEnlargement;
    for (auto source = stored.rbegin(); source != stored.rend(); ++source) {
        if (source->width() >= width && source->height() >= height) return *source;
    }
    return stored.front();
}

SpriteAtlas::SpriteAtlas(const std::filesystem::path& folder) {
    std::istringstream table(readFile(folder / "atlas.txt").value_or(""));
    std::string name;
    std::size_t index = 0;
    Point size;
    Point origin;
    Point at;
    Point stored;
    while (table >> name >> index >> size.x >> size.y >> origin.x >> origin.y >> at.x >> at.y >>
           stored.x >> stored.y) {
        std::vector<Frame>& frames = sprites_[Sprite(name).key()];
        // A new index adds a frame, a repeated one another copy; skipping an index makes at()
        // throw. Size 40 by 20 with origin 10, 5 gives extent -10, -5, 30, 15.
        if (index == frames.size()) {
            frames.push_back(
                {.extent = {-origin.x, -origin.y, size.x - origin.x, size.y - origin.y}});
        }
        frames.at(index).stored.push_back({at.x, at.y, at.x + stored.x, at.y + stored.y});
    }

    const std::filesystem::path image = folder / "atlas.png";
    if (sprites_.empty() || !fileExists(image)) {
        throw std::runtime_error("The images in " + folder.string() + " are missing.");
    }
    texture_ = std::make_shared<Texture>(
        Texture{.kind = Texture::Kind::Picture, .load = [image] { return loadPng(image); }});
}

const SpriteAtlas::Frame& SpriteAtlas::frame(Sprite sprite, int index) const {
    const auto found = sprites_.find(sprite.key());
    // A negative index turns into a huge unsigned value and is refused too.
    if (found == sprites_.end() || static_cast<std::size_t>(index) >= found->second.size()) {
        throw std::runtime_error("The image '" + std::string(sprite.name()) + "' lacks frame " +
                                 std::to_string(index) + ".");
    }
    return found->second[index];
}

}  // namespace kestrow
