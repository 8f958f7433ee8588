#pragma once

#include <filesystem>
#include <memory>

namespace kestrow {

enum class Sound { Place, FirstDing, LaterDing, SelectorTick };

/// Plays the program's sounds, several at a time.
class Speaker {
public:
    virtual ~Speaker() = default;

    /// Starts the sound once. Gain 1 and pitch 1 play it as recorded; a gain of 0 or less is
    /// silent.
    virtual void play(Sound sound, double gain, double pitch) = 0;
};

/// A speaker on the default sound device, silent where there is none.
[[nodiscard]] std::unique_ptr<Speaker> makeSystemSpeaker(const std::filesystem::path& soundFolder);

}  // namespace kestrow
