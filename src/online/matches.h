#pragma once

// How the server's match records enter the store of matches. A record never brings its board, so
// each of these leaves the match waiting for a download.

#include "online/messages/records.h"

namespace kestrow {

/// Adds a match that arrived on its own, or replaces the stored one. Its board stays in view until
/// the download, unless the record gives the board another size.
void storeMatch(const GameInfo& info);

/// The same for a match of a sign-in's list, except that a stored board stays in view. If it is out
/// of date, the download is asked for at once.
void storeListedMatch(const GameInfo& info);

/// Gives a match another board, which the board view then shows if this is its match.
void replaceBoard(Game& game, Grid grid);

/// Makes an accepted match that is open an invitation again, and leaves it.
void takeBackAcceptance(Game& game);

}  // namespace kestrow
