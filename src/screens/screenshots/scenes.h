#pragma once

namespace kestrow {

/// Scenes 0 to 7 each apply a theme and add made-up matches and chats; scene 8 restarts the
/// program.
inline constexpr int screenshotSceneCount = 9;

/// Does nothing for a number that is no scene.
void stageScreenshotScene(int number);

}  // namespace kestrow
