// The input is a script of what the server and the user do to a signed-in client. Ann begins on the
// main menu, with a match and a chat with Bob, an invitation from Cleo, and a local match.
//
//   p PACKAGE   the package arrives, and a frame runs
//   q PACKAGE   the package arrives with the next frame
//   w TIME      a frame of that many hundredths of a second
//   h           the server hangs up, and takes the next connection
//   a           the animations go off, or on again
//   o MATCH     the user taps a match's row
//   t X Y       the user taps a cell
//   b BUTTON    the user taps one of `buttonTags`
//   s TEXT      the user types into the top menu's last text box, and presses Enter
//   f FORM      one of `forms` opens, and is filled in
//
// In a package, "$" and a letter stand for bytes that no fuzzer would guess: see `shorthand`.

#include <algorithm>
#include <array>

#include "board/game_store.h"
#include "board/screen/game_control.h"
#include "foundation/account.h"
#include "foundation/buffer.h"
#include "foundation/frame_clock.h"
#include "foundation/guid.h"
#include "foundation/settings.h"
#include "fuzz/harness.h"
#include "fuzz/targets.h"
#include "online/chat/chat.h"
#include "online/connection.h"
#include "platform/utf8.h"
#include "screens/account/account_screen.h"
#include "screens/account/change_password_screen.h"
#include "screens/account/delete_account_screen.h"
#include "screens/account/forgot_password_popup.h"
#include "screens/account/login_popup.h"
#include "screens/account/login_screen.h"
#include "screens/account/sign_up_screen.h"
#include "screens/main_menu/main_menu.h"
#include "support/board_steps.h"
#include "support/scripted_server.h"
#include "ui/input_stack.h"

namespace kestrow::fuzz {
namespace {

using test::Driver;

constexpr std::string_view localMatch = R"([{"id":"l","board_size":5,"state":"play"}])";

constexpr std::string_view opening[] = {
    "04 01 '$t' '$aAnn' 00 00 01 'ann@example.org' 00 07000000 03000000 'en-US' 00 02"
    "'$m' 01 '$bBob' 00 00 01 01 02000000 00000000 00000000 0000000000000000 0505 0B 00"
    "'$n' 02 '$cCleo' 00 03 00 01 00000000 00000000 00000000 0000000000000000 FFFF 15 01"
    "01 '$b' 0000000000000000",
    // Ann and Bob each have four in a row, from (1, 4) and from (1, 5).
    "4C '$m' 0B 01 0800 0104 0105 0204 0205 0304 0305 0404 0405",
};

constexpr std::array buttonTags{"back",        "chat",         "close", "again",
                                "accept_game", "decline_game", "more",  "remove_game",
                                "ok",          "confirm",      "nav",   "logout"};

template <class Screen>
void openForm(Driver& driver) {
    if (instance_find<Screen>() != nullptr) return;
    const Handle<Screen> screen = show<Screen>(driver);
    if (!screen) return;
    for (const auto& box : screen->menu->textboxes) box->setInput("tawny-Owl-58");
}

/// The user reaches it only from the main menu.
void openNewGame(Driver& driver) {
    tapIfThere(driver, "newGame");
    settle(driver);
}

constexpr std::array forms{openNewGame,
                           openForm<oMenuLogin>,
                           openForm<oMenuLoginPopup>,
                           openForm<oMenuSignUp>,
                           openForm<oMenuForgotPasswordPopup>,
                           openForm<oMenuAccount>,
                           openForm<oMenuChangePassword>,
                           openForm<oMenuDeleteAccount>};

std::string stampBytes(double milliseconds) {
    BufferWriter stamp;
    buffer_write_u64(stamp, milliseconds);
    return std::string(asText(stamp.written()));
}

double unconfirmedStamp() {
    for (const auto& [id, chat] : chats) {
        for (const SharedMessage& message : chat.messages) {
            if (!message->confirmed) return message->timestamp;
        }
    }
    return 0;
}

/// "$t" is the server's time, "$u" the stamp of a chat message that awaits its reply, and "$s" a
/// salt or half a token. Any other letter is an id: "$a", "$b" and "$c" are Ann, Bob and Cleo, "$m"
/// is the match and "$n" the invitation.
std::string shorthand(char letter) {
    constexpr std::size_t idSize = 16;
    if (letter == 't') return stampBytes(frameClock.currentTimeStampMS);
    if (letter == 'u') return stampBytes(unconfirmedStamp());
    return std::string(letter == 's' ? saltSize : idSize, letter);
}

std::string spelledOut(std::string_view package) {
    std::string bytes;
    for (std::size_t at = 0; at < package.size(); ++at) {
        const char next = at + 1 < package.size() ? package[at + 1] : '\0';
        if (package[at] == '$' && next >= 'a' && next <= 'z') {
            bytes += shorthand(package[++at]);
        } else {
            bytes += package[at];
        }
    }
    return bytes.substr(0, maxPackageFromServer);
}

std::string matchID(char letter) {
    if (letter == 'l') return "l";
    const std::string bytes = shorthand(letter) + shorthand('s');
    BufferReader reader(asBytes(bytes));
    return buffer_read_guid(reader);
}

void requireSoundStore() {
    require(gameStore.activeGames.size() == gameStore.activeGameList.size(),
            "every match is listed once");
    for (const GamePtr& game : gameStore.all()) {
        require(game->grid.width() > 0, "a stored match has a board");
        require(!game->lastPiece || game->grid.contains(*game->lastPiece),
                "the last move is on the board");
        require(game->turn != Slot::None, "it is someone's turn");
    }
}

void requireSoundScreen() {
    const GamePtr& game = gameScreen().activeGame;
    const oGridControl& board = boardView();
    require(instance_find<oMenuMain>() != nullptr || (game && board.enabled),
            "the main menu or a match is shown");
    if (!game) return;
    require(gameStore.find(game->identifier) == game, "the open match is a stored one");
    require(!board.enabled || board.resetting || board.cells.pieceTypeGrid == game->grid,
            "the board shows the match");
}

class Session {
public:
    Session() {
        driver_.writeSaved("save.json", R"({"showed_login":true})");
        driver_.writeSaved("games.json", localMatch);
        launch(driver_);
        account.token.emplace();
        for (const std::string_view package : opening) queue(asText(test::bytesOf(package)));
        settle(driver_);
        require(account.signedIn && gameStore.all().size() == 3, "the script can begin");
    }

    void take(const Step& step) {
        switch (step.letter) {
            case 'q': queue(step.bytes); return;
            case 'p': deliver(step.bytes); break;
            case 'w': driver_.frame(step.byte(0) / 100.0); break;
            case 'h': server_.hangUp(); break;
            case 'a': settings.tweenMenuEnabled = settings.tweenEnabled ^= true; break;
            case 'o': open(static_cast<char>(step.byte(0))); break;
            case 't': driver_.tap(test::cellPoint({step.byte(0), step.byte(1)})); break;
            case 'b': tapIfThere(driver_, buttonTags[step.byte(0) % buttonTags.size()]); break;
            case 's': say(step.bytes); break;
            case 'f': forms[step.byte(0) % forms.size()](driver_); break;
            default: return;
        }
        server_.takeSent();  // Throws for a frame that is not well formed.
        requireSoundStore();
        requireSoundScreen();
    }

    void finish() {
        settle(driver_);
        requireSoundStore();
        requireSoundScreen();
    }

private:
    void queue(std::string_view package) {
        if (!isConnected()) {
            if (!instance_find<oNetworkConnection>()->connecting) return;  // It has given up.
            server_.accept();
        }
        const Bytes frame = test::ScriptedServer::frameOf(asBytes(spelledOut(package)));
        server_.link().events.push_back({SocketEvent::Kind::Data, frame});
    }

    void deliver(std::string_view package) {
        queue(package);
        driver_.frame();
    }

    void open(char match) {
        tapRow(driver_, matchID(match));
        settle(driver_);
    }

    void say(std::string_view text) {
        pruneInputStackTop();
        const oMenuControl* menu = input_stack_top();
        if (menu == nullptr || menu->textboxes.empty()) return;
        driver_.tap(*menu->textboxes.back());
        driver_.type(repairUtf8(text));
        driver_.key(Key::Enter);
    }

    Driver& driver_ = cleanMachine();
    test::ScriptedServer server_{driver_};
};

}  // namespace

void fuzzPackages(std::string_view input) {
    Session session;
    for (const Step& step : stepsOf(input)) session.take(step);
    session.finish();
}

}  // namespace kestrow::fuzz
