// Input with a purpose, which takes the monkey deeper than chance would.

#include <algorithm>

#include "board/screen/game_control.h"
#include "foundation/build_settings.h"
#include "foundation/display.h"
#include "monkey/checks.h"
#include "monkey/monkey.h"
#include "screens/main_menu/main_menu.h"
#include "support/board_steps.h"
#include "support/peer.h"
#include "ui/native_text_box.h"

namespace kestrow::monkey {
namespace {

/// The buttons that lead back toward the main menu, and those that send a form.
constexpr std::string_view waysBack[] = {"ok", "decline", "close", "back"};
constexpr std::string_view waysOn[] = {"login", "create", "change", "delete_account",
                                       "send",  "apply",  "play"};

/// The top menu's items that take touches and can be seen.
std::vector<const oMenuObject*> itemsInReach() {
    std::vector<const oMenuObject*> items;
    const oMenuControl* menu = input_stack_top();
    if (menu == nullptr) return items;
    const auto gather = [&](const auto& list) {
        for (const auto& item : list) {
            const bool seen = display.screen().contains(item->pixelBox().centre());
            if (seen && item->takesTouches()) items.push_back(item.get());
        }
    };
    gather(menu->buttons);
    gather(menu->toggles);
    gather(menu->selectors);
    gather(menu->textboxes);
    return items;
}

}  // namespace

/// Leans toward what has been tried least. Null when there is nothing to tap.
const oMenuObject* Monkey::chooseItem() {
    const std::vector<const oMenuObject*> items = itemsInReach();
    if (items.empty()) return nullptr;
    const std::string screen = topScreen();
    const oMenuObject* first = dice_.pick(items);
    const oMenuObject* second = dice_.pick(items);
    const oMenuObject* item =
        tried_[screen + first->tag] <= tried_[screen + second->tag] ? first : second;
    ++tried_[screen + item->tag];
    return item;
}

bool Monkey::tapTag(std::string_view tag) {
    const std::vector<const oMenuObject*> items = itemsInReach();
    const auto item = std::ranges::find(items, tag, &oMenuObject::tag);
    if (item == items.end()) return false;
    note(tag);
    tap((*item)->pixelBox().centre());
    return true;
}

void Monkey::tapItem() {
    if (!dice_.oneIn(3)) letGo();
    const oMenuObject* item = chooseItem();
    if (item == nullptr) return;
    note(item->tag);
    tap(item->pixelBox().centre());
}

void Monkey::doWhatTheScreenIsFor() {
    letGo();
    const std::string screen = topScreen();
    if (screen.empty()) return;
    if (screen == "game screen") {
        playMoves();
    } else if (screen == "new game") {
        setUpMatch();
    } else if (screen == "main menu") {
        if (dice_.oneIn(4) || !openOnlineMatch()) tapTag(dice_.pick({"game", "game", "newGame"}));
    } else if (!input_stack_top()->textboxes.empty()) {
        fillForm();
    } else {
        std::ranges::any_of(waysBack, [&](std::string_view tag) { return tapTag(tag); });
    }
}

/// Accepts it first if need be. False when none is in view.
bool Monkey::openOnlineMatch() {
    std::vector<Point> places;
    for (const MatchRow* row : instance_find<oMenuMain>()->list.rows()) {
        const Point place = row->button->pixelBox().centre();
        if (row->game->type == GameType::Online && display.screen().contains(place))
            places.push_back(place);
    }
    if (places.empty()) return false;
    tap(dice_.pick(places));
    frame(0.4);
    tapTag("accept_game");
    frame(0.4);
    playMoves();
    return true;
}

void Monkey::playMoves() {
    for (int left = dice_.between(1, 50); left > 0 && topScreen() == "game screen"; --left) {
        const GamePtr game = gameScreen().activeGame;
        if (!game) return;
        if (!userMayMove(*game)) {
            if (!tapTag("again")) frame(0.3);
            if (wire_.user() && dice_.oneIn(2)) note(rivals_.answer(server::Id(*wire_.user())));
            wait(3);
            continue;
        }
        const Point at =
            test::cellPoint(chooseMove(game->grid, boardView().window, game->turn, dice_));
        if (boardView().camera->covers(at)) {
            tap(at);
        } else {
            host.input.turnWheel(-1);
            frame();
        }
    }
}

void Monkey::setUpMatch() {
    tapTag(dice_.pick({"local", "ai", "online"}));
    frame(0.5);
    fillForm();
}

/// The form can close at any moment, so its items are held by handles.
void Monkey::fillForm() {
    if (input_stack_top() == nullptr) return;
    const auto boxes = input_stack_top()->textboxes;
    const auto toggles = input_stack_top()->toggles;
    for (const auto& box : boxes) {
        if (box && box->takesTouches()) fill(box, answerFor(*box));
    }
    for (const auto& toggle : toggles) {
        if (toggle && !toggle->checked) tap(toggle->pixelBox().centre());
    }
    frame();
    std::ranges::any_of(waysOn, [&](std::string_view tag) { return tapTag(tag); });
}

void Monkey::fill(const Handle<oMenuObjectTextBox>& box, std::string_view text) {
    tap(box->pixelBox().centre());
    if (!box) return;
    if (host.device.onPhone()) {
        native_textbox_set_text(box->externalTextbox, "");
    } else {
        host.input.keyDown(Key::Control);
        pressKey(Key::A);
        host.input.keyUp(Key::Control);
        frame();
    }
    type(text);
    frame();
}

std::string Monkey::answerFor(const oMenuObjectTextBox& box) {
    if (box.keyboardType == KeyboardType::Chat || dice_.oneIn(12)) return dice_.text();
    if (box.keyboardType == KeyboardType::Password) return test::Peer::usualPassword;
    const std::string screen = topScreen();
    if (screen == "new game") return dice_.pick(Rivals::names);
    if (dice_.oneIn(12)) return std::string(build::developerCode);

    std::string name = Rivals::monkeyName;
    if (screen == "sign-up" && world_.userNamed(name) != nullptr) name += std::to_string(frames_);
    return box.keyboardType == KeyboardType::Email ? name + "@example.org" : name;
}

/// From wherever the monkey has got to, plain taps in a usual window must lead to the main menu.
void Monkey::goHome() {
    constexpr int mostTaps = 60;
    undisturbed_ = true;
    driver_.window.resize(driver_.window.displaySize());
    for (int taps = 0; !settle() || topScreen() != "main menu"; ++taps) {
        require(taps < mostTaps, "the main menu can't be reached from: " + topScreen());
        if (topScreen() == "main menu") continue;
        if (std::ranges::any_of(waysBack, [&](auto tag) { return tapTag(tag); })) continue;
        tap({1, 1});  // Puts the keyboard away, which may have lifted the way back out of sight.
    }
    checkAtRest();
    if (honestServer_ && wire_.user()) checkAgainst(world_, *wire_.user());
    tally_.count("found the way home");
    undisturbed_ = false;
}

/// Lets fades end and the server's answers arrive. False when another screen came up meanwhile.
bool Monkey::settle() {
    constexpr int quietFrames = 12;  // Longer than the scheduler rests between two requests.
    constexpr int patience = 600;
    letGo();
    const std::string before = topScreen();
    for (int quiet = 0, waited = 0; quiet < quietFrames && waited < patience; ++waited) {
        frame(0.1);
        quiet = wire_.idle() || !honestServer_ ? quiet + 1 : 0;
    }
    return topScreen() == before;
}

}  // namespace kestrow::monkey
