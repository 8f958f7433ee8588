/*
 * Gives a surface its texture and stamps it with the current generation, so that a later loseAll
 * makes it count as lost without touching it.
 */
#include "platform/surface.h"

#include "platform/draw_list.h"

namespace kestrow {

void Surface::create(Size size) {
    constexpr int largestSide = 16384;
    texture_.reset();
    if (size.empty() || size.width > largestSide || size.height > largestSide) return;
    texture_ = std::make_shared<Texture>(Texture{.kind = Texture::Kind::Target, .size = size});
    generation_ = currentGeneration_;
}

Size Surface::size() const {
    return texture_ ? texture_->size : Size{};
}

}  // namespace kestrow
