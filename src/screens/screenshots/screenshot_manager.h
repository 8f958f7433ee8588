#pragma once

#include <optional>

#include "engine/object.h"
#include "platform/number_dialog.h"
#include "screens/screenshots/capture.h"
#include "screens/screenshots/staged_texts.h"

namespace kestrow {

/// The store-screenshot tool. F1 to F9 stage a scene, as do a number typed after Backspace and a
/// finger lifted on a strip along the top of the screen; F10 photographs the screen.
class oScreenshotManager final : public Object {
public:
    oScreenshotManager();

    void betweenFrames() override;
    void update() override;
    void overlayBegin() override;
    void overlayDraw() override;
    void overlayEnd() override;

private:
    void followTouchStrip();

    std::optional<int> value;  ///< A scene that waits to be staged.
    /// The scene under the finger, while one is being chosen on the strip.
    std::optional<int> selecting_;
    NumberDialog dialog_;
    Capture capture_;
    StagedTexts texts_;
};

}  // namespace kestrow
