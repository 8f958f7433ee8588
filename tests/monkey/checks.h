#pragma once

// What must hold whatever the monkey does. Each check throws `std::runtime_error` with what is
// wrong.

#include <string_view>
#include <vector>

#include "dev_server/world.h"

namespace kestrow::monkey {

void require(bool holds, std::string_view complaint);

/// After every frame of the main scene: every place and size is a number, there is one main menu or
/// an open match, the board shows that match, and nothing piles up.
void checkFrame();

/// At the main menu, once everything else has had time to go: nothing is left behind.
void checkAtRest();

/// After a restart: no move of a local or computer match is lost.
void checkKept(const std::vector<GamePtr>& before);

/// With nothing under way to or from an honest server: the user's matches are as it has them.
void checkAgainst(const server::World& world, const server::Id& user);

}  // namespace kestrow::monkey
