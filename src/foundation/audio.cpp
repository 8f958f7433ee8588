/*
 * Hands sounds to the speaker, unless the volume setting is below 0.05, whatever the factor.
 */
#include "foundation/audio.h"

#include "foundation/settings.h"
#include "platform/host.h"

namespace kestrow {

bool audio_play(Sound sound, double factor, double pitch) {
    constexpr double lowestAudibleVolume = 0.05;
    if (settings.audioVolume < lowestAudibleVolume) return false;
    // A setting of 0.5 and a factor of 0.5 play at 0.25.
    host.speaker->play(sound, factor * settings.audioVolume, pitch);
    return true;
}

}  // namespace kestrow
