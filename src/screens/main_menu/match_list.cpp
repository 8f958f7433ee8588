/*
 * Keeps a row for each match and lays the rows out for the main menu. gamesMap owns the rows, and
 * buttonList points to them in display order, so a row has to leave both together. On each call
 * new matches get rows, the rows follow the state of their matches, those that have folded away
 * are dropped, and the rest are placed from top to bottom. Timers in the rows carry the movement
 * from one frame to the next.
 */
#include "screens/main_menu/match_list.h"

#include <algorithm>

#include "board/game_store.h"
#include "emoji/emoji_text.h"
#include "foundation/account.h"
#include "foundation/display.h"
#include "foundation/easing.h"
#include "foundation/frame_clock.h"
#include "foundation/numbers.h"

namespace kestrow {

namespace {

// In fractions of the menu.
constexpr double rowWidth = 0.9;
constexpr double rowGap = 0.05;
constexpr double roomBelowList = 0.2;
constexpr double subButtonWidth = 0.4 * rowWidth;
constexpr double subButtonOffset = 0.2;

// Heights as fractions of the width.
constexpr double matchAspect = 441.0 / 1060;
constexpr double invitationAspect = 300.0 / 1060;
constexpr double expandedAspect = 500.0 / 1060;
constexpr double subButtonAspect = 0.3;

// Halfway through the expansion an invitation is 400/1060 as tall as it is wide.
double aspectOf(const MatchRow& row) {
    if (row.expandTimer > 0)
        return ease_quadInOut(invitationAspect, expandedAspect, row.expandTimer, 1);
    return row.invite ? invitationAspect : matchAspect;
}

}  // namespace

double MatchList::scr_menu_main_update_buttons(double top, bool fadeNewRows,
                                               const std::string& held) {
    const std::size_t rowsBefore = gamesMap.size();
    for (const std::string& identifier : gameStore.activeGameList) {
        if (!gamesMap.contains(identifier)) addRow(gameStore.find(identifier), fadeNewRows);
    }
    // Sorted only when a row was added, so a move in a known match doesn't make the rows jump.
    if (gamesMap.size() > rowsBefore) sort();

    // Runs before place(), so that a new invitation has its buttons by the time they are laid out.
    for (MatchRow* row : buttonList) follow(*row, row->game->identifier == held);
    dropRowsIf([](const MatchRow& row) { return row.disappearTimer >= 1; });
    for (MatchRow* row : buttonList) top = place(*row, top);
    return top + roomBelowList;
}

MatchRow* MatchList::find(const std::string& identifier) {
    const auto found = gamesMap.find(identifier);
    return found == gamesMap.end() ? nullptr : &found->second;
}

MatchRow* MatchList::rowOf(const oMenuObject& button) const {
    for (MatchRow* row : buttonList) {
        for (const auto& own : {row->button, row->button0, row->button1}) {
            if (own.get() == &button) return row;
        }
    }
    return nullptr;
}

// The button gets no height here; place() sets it in the same call. A timer of 1 means already
// faded in.
void MatchList::addRow(const GamePtr& game, bool fadeIn) {
    scr_menu_set_button_settings(*menu_, HAlign::Centre, VAlign::Middle, fonts.light, rowWidth, 0);
    MatchRow& row = gamesMap[game->identifier];
    row = {.game = game,
           .button = scr_menu_create_button(*menu_, 0.5, 0.5, "", "", "game"),
           .drawEmoji =
               string_contains_emoji(game->player1Name) || string_contains_emoji(game->player2Name),
           .fadeTimer = fadeIn ? 0.0 : 1.0};
    // Adding to or erasing from a std::map doesn't move its other elements, so these pointers stay
    // valid until their own row is erased.
    buttonList.push_back(&row);
}

void MatchList::addInvitationButtons(MatchRow& row) const {
    scr_menu_set_button_settings(*menu_, HAlign::Centre, VAlign::Middle, fonts.medium,
                                 subButtonWidth, 0);
    const auto add = [&](const std::string& action) -> oMenuObjectButton& {
        oMenuObjectButton& button =
            scr_menu_create_button(*menu_, 0, 0, "menu_main", action, action, true);
        // place() enables the button once the row starts to expand.
        button.visible = button.enabled = false;
        button.textScale = 0.9;
        // Before the row that it lies on; only the floating new-game button comes earlier.
        scr_menu_push_button_to_index(*menu_, button, 1);
        return button;
    };
    // The invited player has the ring. The sender gets no accept button, and a button that
    // withdraws instead of declining.
    const bool received = row.game->myPiece == Slot::Ring;
    if (received) row.button0 = add("accept_game");
    row.button1 = add(received ? "decline_game" : "remove_game");
    row.invite = true;
}

void MatchList::removeInvitationButtons(MatchRow& row) const {
    scr_menu_remove_item(*menu_, row.button0);
    scr_menu_remove_item(*menu_, row.button1);
    row.invite = false;
}

// Drops rows without a stored match first, even half-folded ones, because the rebuilt list holds
// stored matches only and they would stay behind in the map. Each stored match must have a row by
// now, as the pointers are used without a null check.
void MatchList::sort() {
    dropRowsIf([](const MatchRow& row) { return !gameStore.find(row.game->identifier); });
    buttonList.clear();
    for (const GamePtr& game : scr_sort_games()) buttonList.push_back(find(game->identifier));
}

void MatchList::follow(MatchRow& row, bool held) const {
    const double dt = frameClock.deltaTimeInMenuS;
    if (const GamePtr stored = gameStore.find(row.game->identifier)) {
        // A match can come back, as when the user signs out and straight in again.
        row.game = stored;
        row.disappearTimer = 0;
        // An accepted invitation becomes one again when the server refuses the answer.
        const bool invite = stored->state == GameState::Invite;
        if (invite && !row.invite) addInvitationButtons(row);
        if (!invite && row.invite) removeInvitationButtons(row);
    } else if (!held) {
        // Takes about 0.77 of menu time to reach 1, when the row is dropped. A held row waits,
        // since the change from the game screen still needs it.
        row.disappearTimer += 1.3 * dt;
    }
    row.expandTimer = value_shift(row.expandTimer, row.expand ? 1 : 0, 3 * dt);
    row.fadeTimer = value_shift(row.fadeTimer, 1, 3 * dt);
}

void MatchList::dropRowsIf(bool (*gone)(const MatchRow&)) {
    // std::erase_if tests each pointer exactly once, so the clean-up can be done within the test.
    std::erase_if(buttonList, [&](MatchRow* row) {
        if (!gone(*row)) return false;
        removeInvitationButtons(*row);
        scr_menu_remove_item(*menu_, row->button);
        // Destroys the row, so it must not be used after this.
        gamesMap.erase(gamesMap.find(row->game->identifier));
        return true;
    });
}

double MatchList::place(MatchRow& row, double top) const {
    oMenuObjectButton& button = *row.button;
    button.height = heightFor(rowWidth, aspectOf(row));
    // y is the centre of the button, hence half the height.
    button.y = top + rowGap + button.height / 2;

    for (const auto& [sub, side] :
         {std::pair(row.button0.get(), -1), std::pair(row.button1.get(), 1)}) {
        if (sub == nullptr) continue;
        sub->enabled = row.expandTimer > 0;
        sub->x = button.x + side * subButtonOffset;
        sub->y = top + rowGap + subButtonOffset;
        sub->height = heightFor(sub->width, subButtonAspect);
        // The buttons begin to show when the row is half expanded, and at 0.75 their alpha is 0.5.
        // A disappearing row hides them quickly: a timer of 0.1 already takes off 0.6.
        sub->alpha = 2 * row.expandTimer - 1 - 6 * row.disappearTimer;
    }
    // The room shrinks together with its gap, to half at a timer of 0.5. It is zero when the row
    // is dropped, so the rows below don't jump.
    return top + (rowGap + button.height) * ease_quadInOut(1, 0, row.disappearTimer, 1);
}

double MatchList::heightFor(double width, double aspect) const {
    // On a screen half as wide as it is tall, which the menu fills, a width of 0.36 and an aspect
    // of 0.3 give 0.054.
    return aspect * width * menu_->width / menu_->height * display.guiRatio();
}

std::vector<GamePtr> scr_sort_games() {
    std::vector<GamePtr> games = gameStore.all();
    // Stable, so matches with equal times keep the order of the store.
    std::stable_sort(games.begin(), games.end(), [](const GamePtr& a, const GamePtr& b) {
        return a->lastPlayTime > b->lastPlayTime;
    });
    return games;
}

int scr_get_accepted_game_count() {
    const std::vector<GamePtr> games = gameStore.all();
    return static_cast<int>(std::count_if(games.begin(), games.end(), [](const GamePtr& game) {
        // player1 is the one who sent the invitation, so an invitation counts for its sender.
        // Matches of other types don't count.
        return game->type == GameType::Online &&
               (game->state != GameState::Invite || game->player1 == account.userID);
    }));
}

}  // namespace kestrow
