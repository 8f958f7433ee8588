#pragma once

#include "engine/engine.h"
#include "platform/geometry.h"

namespace kestrow {

/// The window that a desktop starts with, as far as its display allows.
inline constexpr Size desktopWindow{540, 960};

/// The start-up, and the only object of the first scene. Its creation builds all shared state anew,
/// so a restart begins clean; after a few frames, in which the window settles, it moves on.
class oInit final : public Object {
public:
    explicit oInit(Scene mainScene);

    void update() override;
    void overlayDraw() override;

private:
    Scene mainScene_;
    int timer = 0;
};

/// The scene that holds the start-up.
[[nodiscard]] Scene firstScene(Scene mainScene);

}  // namespace kestrow
