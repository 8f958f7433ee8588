#pragma once

#include "platform/geometry.h"

namespace kestrow {

/// Draws the coloured top of the side navigation's panel: the user's name, connection state and
/// totals, or that nobody is signed in.
void drawSideHeader(const Rect& panel);

}  // namespace kestrow
