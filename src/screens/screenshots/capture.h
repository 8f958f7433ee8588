#pragma once

#include <cstddef>
#include <string>

#include "platform/geometry.h"

namespace kestrow {

/// Photographs the screen once in every language, at the size that the stores ask for, into
/// "screenies/" in the save area.
class Capture {
public:
    static constexpr Size size{1080, 1920};

    /// Begins with the first language, also when a capture is running.
    void start();
    void update();

    // All drawing between these two goes into the picture.
    static void beginDrawing();
    static void endDrawing();

private:
    void showLanguage(std::size_t index);
    void finish();

    int screenshotTimer = 0;  ///< Frames in the present language; 0 while idle.
    std::size_t languageIndex = 0;
    std::string startLanguage;
};

}  // namespace kestrow
