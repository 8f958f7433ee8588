#pragma once

#include "platform/font.h"

namespace kestrow {

struct Fonts {
    // The packaged menu fonts. The first four are the font slots 0 to 3.
    Font title;
    Font medium;
    Font accent;
    Font light;
    Font bold;

    // For names and typed text.
    Font fontLightBigInput;
    Font fontLightInput;
    Font fontMediumBigInput;
};

inline Fonts fonts;

/// Loads `fonts` from the data folder. An input font that can't be loaded is replaced by a packaged
/// one; a missing packaged font throws.
void loadFonts();

}  // namespace kestrow
