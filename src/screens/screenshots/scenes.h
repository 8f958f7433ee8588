#pragma once

#include "screens/screenshots/staged_texts.h"

namespace kestrow {

/// Scenes 0 to 7 each apply a theme and add made-up matches and chats; scene 8 restarts the
/// program.
inline constexpr int screenshotSceneCount = 9;

/// Does nothing for a number that is no scene. What the scene shows as it stands goes into `texts`.
void stageScreenshotScene(int number, StagedTexts& texts);

}  // namespace kestrow
