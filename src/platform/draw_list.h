#pragma once

// What the canvas records and the renderer carries out. Two frames whose lists are equal look the
// same, which is how a still screen avoids being rendered again.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/bitmap.h"
#include "platform/blend.h"
#include "platform/geometry.h"

namespace kestrow {

/// Something that can be drawn from. The renderer keeps a copy on the graphics device for as long
/// as the texture lives.
struct Texture {
    enum class Kind {
        Picture,  ///< Fetched with `load` when first drawn from.
        Glyphs,   ///< `coverage`, filled from the top downward.
        Target,   ///< Drawn into; starts transparent.
    };

    Kind kind = Kind::Target;
    Size size;
    std::function<std::optional<Bitmap>()> load;
    Bytes coverage;
    /// Rows of `coverage` that have changed since the renderer last copied them.
    int changedTop = 0;
    int changedBottom = 0;
};

struct Vertex {
    float x = 0;  ///< Pixels of the target.
    float y = 0;
    float u = 0;  ///< Pixels of the texture.
    float v = 0;
    std::uint32_t tint =
        0;  ///< Premultiplied, with red in the lowest byte and alpha in the highest.
};

/// One draw call: quads that share all their state, or one clearing of the target.
struct Batch {
    std::shared_ptr<Texture> target;
    std::shared_ptr<Texture> texture;
    Blend blend;
    Channels channels = Channels::All;
    std::optional<std::uint32_t> clearTo;
    int quads = 0;

    bool operator==(const Batch&) const = default;
};

struct DrawList {
    std::vector<Batch> batches;
    std::vector<Vertex> vertices;  ///< Four for each quad, in the order of the batches.
};

}  // namespace kestrow
