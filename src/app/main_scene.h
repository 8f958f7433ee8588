#pragma once

namespace kestrow {

/// Places the objects of the scene in which the game is played, and joins them to one another.
void mainScene();

/// The same with the store-screenshot tool. The tool has a save area of its own, in which the
/// sign-in offer counts as shown, so that no picture shows it.
void screenshotToolScene();

}  // namespace kestrow
