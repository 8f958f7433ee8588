#pragma once

#include "platform/surface.h"
#include "screens/main_menu/match_list.h"

namespace kestrow {

class oGameControl;

/// Draws a row in its place in the list, as it fades in, stands or folds away. Its emoji are only
/// queued.
void drawRow(const MatchRow& row);

/// Draws a row that has turned into the game screen by `progress`, from 0 to 1: its header into the
/// title bar and its body into the players panel, while `menuPicture` opens around the board.
void drawRowChange(const MatchRow& row, const Surface& menuPicture, const oGameControl& screen,
                   double progress);

}  // namespace kestrow
