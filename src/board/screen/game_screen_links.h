#pragma once

#include <string>

#include "board/game.h"

namespace kestrow {

/// How the main menu appears when the game screen is left.
enum class ExitMode {
    IntoRow,  ///< The players panel shrinks back into the match's row; the menu ends the board.
    AtOnce,   ///< No entrance. Whoever leaves this way disables the board.
};

/// All that the game screen needs from the server and from other screens.
class GameScreenLinks {
public:
    virtual ~GameScreenLinks() = default;

    /// Whether a change to an online match would reach the server now: somebody is signed in and
    /// the connection is confirmed. The screen makes no change that it can't send.
    [[nodiscard]] virtual bool canSendMatchChanges() const = 0;
    virtual void sendMove(const Game& game, Cell cell) = 0;
    virtual void sendRestart(const Game& game) = 0;
    virtual void sendRemoval(const Game& game) = 0;

    /// Whether a main menu exists that is not turning into a match.
    [[nodiscard]] virtual bool mainMenuIsUp() const = 0;
    /// Creates a main menu without its start-up veil, in place of one that is turning into a match.
    virtual void showMainMenu(ExitMode mode, const std::string& leftIdentifier) = 0;

    virtual void openSideNavigation() = 0;

    // One of these two is called in every update of the game screen.
    /// Enables the chat panel at this depth, with its menu one step in front of it.
    virtual void enableChat(double depth) = 0;
    virtual void disableChat() = 0;
    /// Pulls the panel up and gives it the input.
    virtual void openChat() = 0;
};

}  // namespace kestrow
