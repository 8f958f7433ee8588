#pragma once

#include <array>
#include <memory>
#include <string>

#include "board/game.h"
#include "board/screen/game_screen_links.h"
#include "board/screen/layout.h"
#include "board/view/grid_control.h"
#include "ui/drop_down_list.h"
#include "ui/popup.h"
#include "ui/title_bar.h"

namespace kestrow {

/// Where a match was opened from, which decides how the game screen comes in.
enum class Entrance { FromNewGame, FromRow };

/// The game screen around the board: title bar, players panel and continue bar. It also plays the
/// computer's moves. It lives as long as the main scene, and shows while the board is enabled.
class oGameControl final : public Object {
public:
    oGameControl(oGridControl& boardView, std::unique_ptr<GameScreenLinks> screenLinks);

    void betweenFrames() override;
    void update() override;
    void afterUpdate() override;
    void overlayDraw() override;

    /// Shows the match on the board. Screens use `enable_grid`.
    void open(const GamePtr& game);
    /// Puts the entrance at its start.
    void startEntrance(Entrance entrance);
    /// Closes the drop-down list and the remove confirmation.
    void closeDialogs();
    /// Whether an online match may change now, that is whether the server would hear of it; if
    /// not, a popup tells the user.
    bool mayChangeOnline();

    /// The match opened last. It stays set after the player has left, until the match is removed.
    GamePtr activeGame;

    Handle<oGridControl> board;
    std::unique_ptr<GameScreenLinks> links;

    Handle<oMenuControl> menu;
    Handle<oMenuTitlebar> titlebar;
    Handle<oMenuObjectButton> buttonChat;  ///< Placed and drawn by the chat panel.

    Layout layout = Layout::Portrait;
    GameGeometry geometry;
    // The names as they are shown.
    std::string player1Name;
    std::string player2Name;

    bool fadeIn = true;
    Entrance fadeInType = Entrance::FromNewGame;
    double fadeTimer = 1;  ///< The entrance's progress, from 0 to 1.
    bool drawBox = true;   ///< False while the main menu draws the players panel.
    /// The next update moves every eased value to its target at once.
    bool snapAnimations = false;

private:
    // game_control.cpp
    void show(bool shown);
    void advanceEntrance();
    void easeCounters(double seconds);
    void updateContinueBar(double seconds);
    void updateComputerTurn();
    void playComputerMove();
    void resolveNames();
    void layOut();
    void playAgain();
    void toggleList();
    void askToRemove();

    // game_hud.cpp
    void drawContinueBand() const;
    void drawPanel() const;
    void drawNames() const;
    void drawWins(Slot slot) const;
    void scr_game_control_draw_continue_bar() const;

    Handle<oMenuObjectButton> exitButton;
    Handle<oMenuObjectButton> buttonMore;
    Handle<oMenuObjectButton> continueBarButton;
    Handle<oMenuList> listMore;
    Handle<oMenuConfirmPopup> removeConfirmation_;

    double barSide = 0;       ///< The turn bar: 0 under player 1, 1 under player 2.
    double victoryDelay = 5;  ///< Seconds before the continue bar may come up.
    double continueBarTimer = 0;
    bool continueBarMe = true;  ///< This device's user decides on the next round.
    std::array<double, 2> playerWinsTimer{};
    double aiProgressAlpha = 0;
};

/// The main scene's game screen. Throws when there is none.
[[nodiscard]] oGameControl& gameScreen();

}  // namespace kestrow
