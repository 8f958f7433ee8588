#pragma once

#include "engine/object.h"
#include "foundation/theme.h"

namespace kestrow {

/// Cross-fades the applied colours to a theme in half a second of menu time, then ends. It takes
/// over a fade that is running from the colours that one has reached.
class oColorChanger final : public Object {
public:
    explicit oColorChanger(Theme target);

    void update() override;

private:
    Palette startColors;
    Theme targetColors;
    double time = 0;
};

void scr_fade_theme(const Theme& theme);

}  // namespace kestrow
