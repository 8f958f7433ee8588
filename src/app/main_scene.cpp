/*
 * Creates the main scene's objects and ties the game screen to the rest of the program. The game
 * screen knows only the `GameScreenLinks` interface; `Links` forwards its calls to the network
 * senders, the menus and the chat panel. The order of creation matters, since later objects build
 * on earlier ones.
 */
#include "app/main_scene.h"

#include <memory>

#include "app/control.h"
#include "board/screen/game_control.h"
#include "board/screen/game_screen_links.h"
#include "board/view/grid_control.h"
#include "engine/engine.h"
#include "foundation/settings.h"
#include "online/chat/panel.h"
#include "online/senders.h"
#include "screens/main_menu/main_menu.h"
#include "screens/screenshots/screenshot_manager.h"
#include "screens/side_navigation.h"

namespace kestrow {

namespace {

/// Leads the game screen's calls up to the server, the chat panel and the other screens.
class Links final : public GameScreenLinks {
public:
    // The qualified name reaches the free function; without it the method would call itself.
    [[nodiscard]] bool canSendMatchChanges() const override {
        return kestrow::canSendMatchChanges();
    }
    void sendMove(const Game& game, Cell cell) override {
        scr_network_send_game_piece_place(game.identifier, cell);
    }
    void sendRestart(const Game& game) override { scr_network_send_game_restart(game.identifier); }
    void sendRemoval(const Game& game) override { scr_network_send_game_remove(game.identifier); }

    // A menu that is fading out still exists, but no longer counts as up.
    [[nodiscard]] bool mainMenuIsUp() const override {
        const auto* menu = instance_find<oMenuMain>();
        return menu != nullptr && !menu->fadeOut;
    }
    void showMainMenu(ExitMode mode, const std::string& leftIdentifier) override {
        // An old menu may still be fading out; it goes first, so that two menus never stand side
        // by side.
        if (auto* leaving = instance_find<oMenuMain>()) leaving->destroy();
        instance_create<oMenuMain>(mode, leftIdentifier);
    }
    void openSideNavigation() override { instance_create<oMenuSidenav>(false); }

    void enableChat(double depth) override { chat->enable(depth); }
    void disableChat() override { chat->disable(); }
    void openChat() override { chat->open(); }

    // Empty until `mainScene` has created the panel, so the chat calls must wait for that.
    Handle<oMenuChat> chat;
};

}  // namespace

void mainScene() {
    instance_create<oControl>();
    // The board makes the input sampler, which every menu needs.
    auto& board = instance_create<oGridControl>();
    auto links = std::make_unique<Links>();
    // Taken before the links move into the game control. The move passes on only the pointer, so
    // the reference stays good and can be filled in once the panel exists.
    Handle<oMenuChat>& chat = links->chat;
    instance_create<oGameControl>(board, std::move(links));
    chat = instance_create<oMenuChat>();
    instance_create<oMenuMain>();
}

void screenshotToolScene() {
    // The start-up has loaded the settings by now, so loading can't undo this.
    settings.showedLogin = true;
    mainScene();
    instance_create<oScreenshotManager>();
}

}  // namespace kestrow
