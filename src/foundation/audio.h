#pragma once

#include "platform/speaker.h"

namespace kestrow {

/// Plays a sound at the settings' volume times `factor`. False, and silent, while sound is off.
bool audio_play(Sound sound, double factor = 1, double pitch = 1);

}  // namespace kestrow
