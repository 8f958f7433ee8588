#pragma once

#include <map>
#include <string>
#include <vector>

#include "board/game.h"
#include "ui/menu.h"

namespace kestrow {

/// One match in the main menu.
struct MatchRow {
    /// Still here after the match has left the store, so that the row can be drawn as it
    /// disappears.
    GamePtr game;
    Handle<oMenuObjectButton> button;   ///< The whole row; it shows only its ripple.
    Handle<oMenuObjectButton> button0;  ///< Accepts an invitation.
    Handle<oMenuObjectButton> button1;  ///< Declines or withdraws one.
    bool invite = false;
    bool expand = false;
    bool drawEmoji = false;
    double expandTimer = 0;
    double fadeTimer = 0;
    double disappearTimer = 0;
};

/// The main menu's rows. They follow the store: a new match fades in and re-sorts the list, and a
/// removed one folds away.
class MatchList {
public:
    explicit MatchList(oMenuControl& menu) : menu_(menu) {}

    /// Adds the rows of new matches and lays all rows out, starting at `top`. The row of the match
    /// `held` stays even if its match is gone. Returns where the list ends, in menu heights.
    double scr_menu_main_update_buttons(double top, bool fadeNewRows, const std::string& held);

    /// In display order.
    [[nodiscard]] const std::vector<MatchRow*>& rows() const { return buttonList; }
    // Null when there is no such row.
    [[nodiscard]] MatchRow* find(const std::string& identifier);
    [[nodiscard]] MatchRow* rowOf(const oMenuObject& button) const;

private:
    void addRow(const GamePtr& game, bool fadeIn);
    void addInvitationButtons(MatchRow& row) const;
    void removeInvitationButtons(MatchRow& row) const;
    void sort();
    void follow(MatchRow& row, bool held) const;
    void dropRowsIf(bool (*gone)(const MatchRow&));
    [[nodiscard]] double place(MatchRow& row, double top) const;
    /// The height, in menu heights, of something that is `aspect` times as tall as it is wide.
    [[nodiscard]] double heightFor(double width, double aspect) const;

    Handle<oMenuControl> menu_;
    std::map<std::string, MatchRow> gamesMap;
    std::vector<MatchRow*> buttonList;
};

/// All matches, the one played last first.
[[nodiscard]] std::vector<GamePtr> scr_sort_games();

/// The online matches that count against the limit: all but the invitations received.
[[nodiscard]] int scr_get_accepted_game_count();

}  // namespace kestrow
