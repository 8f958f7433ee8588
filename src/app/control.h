#pragma once

#include "engine/object.h"

namespace kestrow {

/// The heartbeat of the main scene: it advances the frame clock, tidies the input stack, opens the
/// connection, runs the data requests and takes push events. It is created first, so that every
/// other object finds the frame's times ready.
class oControl final : public Object {
public:
    void sceneStart() override;
    void betweenFrames() override;
    void beforeUpdate() override;
    void update() override;
    void overlayBegin() override;
    void overlayDraw() override;

private:
    /// The first frames of a scene are long, and don't count as time since boot.
    int firstFrames = 2;
};

}  // namespace kestrow
