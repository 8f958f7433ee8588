#pragma once

#include <string>

#include "board/screen/game_screen_links.h"
#include "online/forms.h"
#include "screens/main_menu/match_list.h"
#include "ui/menu.h"
#include "ui/scrolling.h"

namespace kestrow {

/// How far the list is scrolled. It carries over from one main menu to the next.
inline double menuMainHeight = 0;

/// The screen that is up whenever no match is open: the title, a row for every match, and the ways
/// to a new game and to the side navigation. It ends when a match opens.
class oMenuMain final : public Object, public Scrollable, public SignInOffer {
public:
    /// The first main menu, which fades in from the background colour. Its menu goes directly
    /// above `above` on the input stack, or else on top.
    explicit oMenuMain(const Handle<oMenuControl>& above = {});
    /// A main menu for a player who has left the match with this identifier.
    oMenuMain(ExitMode mode, const std::string& leftIdentifier);

    void update() override;
    void afterUpdate() override;
    void overlayDraw() override;
    void offerSignIn() override;

    Handle<oMenuControl> menu;
    Handle<oMenuObjectButton> newGameButton;
    MatchList list;
    bool fadeOut = false;  ///< Turning into a match.

private:
    // main_menu.cpp
    void createItems();
    void sizeMenu();
    void updateRows();
    void showEmptyOrOffline();
    [[nodiscard]] bool advanceFades();
    void holdGameScreen() const;
    void placeItems() const;
    void pressRow(MatchRow& row, const std::string& tag);
    void acceptInvitation(MatchRow& row);
    void openMatch(const MatchRow& row);

    // main_menu_drawing.cpp
    void drawMenu() const;
    void drawHints() const;

    Handle<oMenuObjectLabel> nameLabel;
    Handle<oMenuObjectButton> sidenavButton;
    Handle<oMenuObjectSprite> mascotNormalSprite;
    Handle<oMenuObjectSprite> mascotDeadSprite;
    Handle<oMenuObjectLabel> mascotDeadLabel;
    bool drawNewGameArrow = false;
    bool drawSignInArrow = false;

    bool firstFrame = true;
    bool fadeIn = true;
    bool fadeInInit = true;  ///< The fade-in is the first of the run, from the background colour.
    double fadeInTimer = 0;
    /// How far a row has turned into the game screen, on the way there or back.
    double fadeOutTimer = 0;
    std::string fadeOutButton;  ///< The identifier of that row's match.
    Surface surf;               ///< The rest of the menu meanwhile.
};

}  // namespace kestrow
