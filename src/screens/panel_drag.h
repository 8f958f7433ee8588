#pragma once

#include <array>
#include <optional>

#include "ui/input_sampler.h"

namespace kestrow {

/// The sideways drag of a panel at the right edge. Let go slowly, the panel springs back; flung, it
/// keeps moving right, ever faster.
class PanelDrag {
public:
    /// One frame. A drag under way goes on even when no new one may start.
    void update(const oInput& input, bool mayStart);

    /// How far the panel has been moved to the right, in pixels.
    [[nodiscard]] double offset() const { return dragOffset; }
    /// The panel has been let go and is still moving.
    [[nodiscard]] bool coasting() const { return dragFinish; }
    /// True during a drag and shortly after it, so that letting go presses nothing.
    [[nodiscard]] bool blocksPresses() const { return dragCooldown > 0; }

private:
    void tryToStart(const oInput& input);
    void follow(const Touch& touch);
    void coast();

    std::optional<int> dragFinger;
    double dragStart = 0;  ///< The finger's x at which the offset is 0.
    double dragOffset = 0;
    double dragSpeed = 0;                ///< Pixels a frame.
    std::array<double, 6> dragSpeeds{};  ///< Newest first.
    bool dragFinish = false;
    double dragCooldown = 0;  ///< Seconds.
};

}  // namespace kestrow
