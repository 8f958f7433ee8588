#pragma once

namespace kestrow {

/// Places the objects of the scene in which the game is played, and joins them to one another.
void mainScene();

}  // namespace kestrow
