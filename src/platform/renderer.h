#pragma once

#include <map>
#include <memory>

#include "platform/draw_list.h"

namespace kestrow {

/// Carries out draw lists with OpenGL ES 2. A context must be current for as long as it lives, and
/// takes the renderer's objects with it when it ends.
class Renderer {
public:
    /// Throws when the shaders are refused.
    Renderer();

    void render(const DrawList& list);
    [[nodiscard]] Bitmap readPixels(const std::shared_ptr<Texture>& target);
    /// Stretches a target over the window's back buffer.
    void copyToWindow(const std::shared_ptr<Texture>& screen, Size window);

private:
    /// A texture's copy on the graphics device.
    struct Resident {
        unsigned texture = 0;
        unsigned framebuffer = 0;
        Size size;
    };

    const Resident& residentOf(const std::shared_ptr<Texture>& texture);
    void bindTarget(const Resident& target) const;
    void drawQuads(const Resident& texture, const Vertex* vertices, int quads) const;
    void releaseUnused();

    std::map<std::weak_ptr<Texture>, Resident, std::owner_less<>> residents_;
    int toClipSpace_ = 0;
    int perTexel_ = 0;
};

}  // namespace kestrow
