#pragma once

#include <array>

#include "board/game.h"
#include "online/forms.h"
#include "ui/menu.h"
#include "ui/scrolling.h"
#include "ui/title_bar.h"

namespace kestrow {

/// Where a match is set up: online, against the computer or on this device. It grows out of the
/// main menu's round button.
class oMenuNewGame final : public Object, public Scrollable, public NewGameForm {
public:
    oMenuNewGame();

    void update() override;
    void afterUpdate() override;
    void overlayDraw() override;

    [[nodiscard]] Handle<oMenuControl> formMenu() const override { return menu; }
    void closeForm() override;
    [[nodiscard]] std::string opponentName() const override;

    Handle<oMenuControl> menu;
    Handle<oMenuObjectTextBox> textBoxOpponentName;
    Handle<oMenuObjectSelector> difficultySelection;
    Handle<oMenuObjectSelector> sizeSelection;
    Handle<oMenuObjectButton> playButton;

private:
    struct Mode {
        GameType type;
        Handle<oMenuObjectButton> button;
        double colorStrength;  ///< Of the band behind the button.
    };

    // new_game_screen.cpp
    void createModeButtons();
    void createControls();
    void placeMenu();
    void blendModeControls();
    [[nodiscard]] bool advanceFade();
    void refreshPlayButton();
    void markSelectedMode();
    void play();
    void invite(int size);

    // new_game_drawing.cpp
    void drawPage() const;
    void drawInsideCircle() const;
    void drawAroundHole() const;

    Handle<oMenuTitlebar> titlebar;
    Handle<oMenuObjectButton> exitButton;
    Handle<oMenuObjectLabel> labelOpponentName;
    Handle<oMenuObjectLabel> labelDifficulty;
    Handle<oMenuObjectLabel> labelSelection;
    Handle<oMenuObjectLabel> labelOfflineWarning;

    std::array<Mode, 3> modes_{};
    GameType selectedMode = GameType::Online;
    // How far the controls of the two modes that have any are shown.
    double onlineTimer = 1;
    double aiTimer = 0;
    double selectionBarY = 0;
    double selectionBarSize = 1;  ///< The marker bar stretches while it travels.

    bool fadeIn = true;  ///< Also set when it shrinks back into the button.
    bool fadeOut = false;
    double fadeTimer = 0;
    Surface surf;  ///< The page, while it comes or goes.
};

}  // namespace kestrow
