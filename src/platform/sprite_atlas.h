#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/canvas.h"
#include "platform/draw_list.h"

namespace kestrow {

/// All sprites in one texture, as the asset builder packed them. Each frame is stored at several
/// resolutions, so that it is smooth at any scale and nothing bleeds in from its neighbours.
class SpriteAtlas {
public:
    struct Frame {
        Rect extent;               ///< Around the origin, at scale 1.
        std::vector<Rect> stored;  ///< In the texture, largest first.

        /// The smallest resolution that is sharp at this scale.
        [[nodiscard]] const Rect& sourceFor(Scale scale) const;
    };

    /// Throws when the folder holds no atlas.
    explicit SpriteAtlas(const std::filesystem::path& folder);

    /// Throws for a sprite or a frame that the atlas lacks.
    [[nodiscard]] const Frame& frame(Sprite sprite, int index) const;
    [[nodiscard]] const std::shared_ptr<Texture>& texture() const { return texture_; }

private:
    std::unordered_map<std::uint64_t, std::vector<Frame>> sprites_;
    std::shared_ptr<Texture> texture_;
};

}  // namespace kestrow
