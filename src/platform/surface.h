#pragma once

#include <memory>

#include "platform/geometry.h"

namespace kestrow {

struct Texture;

/// An off-screen picture that can be drawn into and drawn from. The platform may lose it between
/// frames, so its owner checks `exists` and makes it again.
class Surface {
public:
    /// Makes the surface anew, transparent. An empty or oversized size leaves it not existing.
    void create(Size size);
    void free() { texture_.reset(); }

    [[nodiscard]] bool exists() const { return texture_ && generation_ == currentGeneration_; }
    [[nodiscard]] Size size() const;

    /// Every surface ceases to exist, as when a phone takes the graphics device away.
    static void loseAll() { ++currentGeneration_; }

private:
    friend class Canvas;

    static inline int currentGeneration_ = 0;
    std::shared_ptr<Texture> texture_;
    int generation_ = 0;
};

}  // namespace kestrow
