/*
 * Runs the chat panel, which slides up from a bar at the bottom of the screen and shows the chat
 * with the active game's opponent. Each update picks the chat, places the panel and its items,
 * and, while the panel is at least partly open, brings the clumps up to date, scrolls, and sends
 * read and typing notices. The clumps are a copy of the chat's messages laid out for the current
 * metrics: single additions and removals amend them, and anything else sets recalculateClumps,
 * which the next update of an open panel acts on. Distances that scrolling uses are in screen
 * heights.
 */
#include "online/chat/panel.h"

#include <algorithm>
#include <utility>

#include "board/screen/game_control.h"
#include "foundation/account.h"
#include "foundation/display.h"
#include "foundation/easing.h"
#include "foundation/frame_clock.h"
#include "foundation/localization.h"
#include "foundation/numbers.h"
#include "online/connection.h"
#include "online/ledger.h"
#include "online/senders.h"
#include "ui/native_text_box.h"
#include "ui/popup.h"

namespace kestrow {
namespace {

// Progress a second.
constexpr double foldRate = 2.8;
constexpr double indicatorRate = 3;

// Screen heights.
constexpr double inputBarHeight = 0.1;
constexpr double contentMargins = 0.25;  ///< The two bars, and room for the typing line.
// Takes up rounding in the sums of heights; it is far less than a pixel.
constexpr double atBottomTolerance = 1e-6;

constexpr RunSeconds typingRepeatAfter{3};

double keyboardHeight() {
    return get_virtual_keyboard_height() / display.guiHeight;
}

}  // namespace

oMenuChat::oMenuChat() : sentTypingLastSendTime(RunClock::now()) {
    // The store is shared by the whole program, so a new panel starts by emptying it.
    chats.clear();
    menu = scr_menu_create(0, 1, 1, 1, *this);
    menu->handlesDraw = false;
    menu->isDepthSorted = false;
    input_stack_pushtoend(*menu);
    scr_scrollable_init(menuTargetHeight);

    buttonClose = scr_menu_create_button(*menu, 0.5, 0, "", "", "close");
    buttonClose->visible = false;
    buttonSend = scr_menu_create_button(*menu, 1, 1, "", "", "send");
    buttonSend->preventsTextboxUnfocus = true;

    scr_menu_set_button_settings(*menu, HAlign::Centre, VAlign::Middle, fonts.fontLightInput, 0.85,
                                 0.08);
    textBoxInput = scr_menu_create_textbox(*menu, 0.42, 0.92, "");
    textBoxInput->keyboardType = KeyboardType::Chat;
    textBoxInput->textScale = 0.8;
}

void oMenuChat::enable(double atDepth) {
    enabled = true;
    depth = atDepth;
    menu->depth = atDepth - 1;
}

void oMenuChat::disable() {
    if (!enabled) return;
    enabled = false;
    if (folded) close();
    // The panel shuts at once, since update() does nothing while disabled and could not finish the
    // folding.
    foldTimer = 0;
    menu->handlesDraw = false;
    menu->y = 1;
}

void oMenuChat::open() {
    // Only the goal is set here: update() moves foldTimer towards it, and scroll() takes
    // justActivated as the order to jump to the newest message.
    folded = justActivated = true;
    input_stack_pushtofront(*menu);
}

void oMenuChat::forgetTypedText() {
    scr_textbox_reset(*textBoxInput);
    // Cleared along with the box, so that sendTypingNotice sees no change and sends nothing about
    // the emptied text.
    oldString.clear();
    sentTypingLastState = false;
}

void oMenuChat::close() {
    folded = false;
    input_stack_pushtoend(*menu);
    textBoxInput->unfocus();
    virtual_keyboard_hide();
}

// Looked up anew each time, as a chat may leave the store between calls. Null also when the active
// opponent has no stored chat yet.
Chat* oMenuChat::shownChat() const {
    return activeChatID ? findChat(*activeChatID) : nullptr;
}

void oMenuChat::update() {
    if (!enabled) return;
    const GamePtr& game = gameScreen().activeGame;
    showChat(game ? std::optional(game_other_id(*game)) : std::nullopt);
    placePanel();
    placeItems();
    updateIndicators();

    menu->handlesDraw = foldTimer > 0;
    if (foldTimer > 0) {
        // Comes after placePanel, which settles the metrics, and before scroll, which needs the
        // new target height.
        if (recalculateClumps) scr_menu_chat_calculate_clumps();
        // A chat counts as read only when the panel is fully open, not while it is still sliding.
        if (foldTimer == 1) markAsRead();
        scroll();
        selectByKeys();
        sendTypingNotice();
    }
    // Moved last, so that all steps of one update work with the same value. Folding takes 1 / 2.8,
    // or about 0.36 seconds.
    foldTimer = value_shift(foldTimer, folded ? 1 : 0, foldRate * frameClock.deltaTimeInMenuS);
}

void oMenuChat::afterUpdate() {
    if (!enabled) return;
    const std::string tag = selectedTag(*menu);
    if (tag == "close") close();
    if (tag == "send") sendMessage();
}

void oMenuChat::showChat(std::optional<std::string> chatID) {
    if (chatID == activeChatID) return;
    // Must come before the id changes, because dropClumpsOf passes over a chat that is not the
    // active one.
    if (activeChatID) dropClumpsOf(*activeChatID);
    activeChatID = std::move(chatID);
    typingStrength = unreadStrength = 0;
}

void oMenuChat::placePanel() {
    const oGameControl& screen = gameScreen();
    const double screenHeight = display.guiHeight;
    // In landscape the panel is as wide as the players panel, and slides in with it.
    const bool landscape = screen.layout == Layout::Landscape;
    // The final width is used even while the panel slides in: a width that changed with each frame
    // would change the metrics, and so have all clumps made anew each time.
    const double width = std::max(landscape ? screen.geometry.x2Final : display.guiWidth, 1.0);
    const double right = landscape ? screen.geometry.x2 : width;

    const ChatMetrics metrics = ChatMetrics::of(width, screenHeight);
    if (metrics != std::exchange(metrics_, metrics)) recalculateClumps = true;

    // With a screen 1000 pixels high, scaleMod is 350, and the bar grows from 59.5 pixels when
    // folded to 77 when open.
    const double barHeight = metrics.scaleMod * (0.17 + 0.05 * foldTimer);
    double top = screenHeight - barHeight;
    if (screen.fadeIn) top = ease_quadIn(screenHeight, top, screen.fadeTimer, 1);
    top = ease_quadInOut(top, 0, foldTimer, 1);
    bar_ = {right - width, top, right, top + barHeight};
    // The top of the input bar. On an open panel 1000 pixels high it is at 900, or at 500 with a
    // keyboard that takes 0.4 of the screen.
    y2 = top + screenHeight * (1 - inputBarHeight - keyboardHeight());

    menu->x = bar_.x0 / display.guiWidth;
    menu->y = top / screenHeight;
    menu->width = width / display.guiWidth;
}

void oMenuChat::placeItems() {
    // A press on the bar goes to whichever of the two menus is on top.
    gameScreen().buttonChat->setPixelBox(bar_);
    buttonClose->setPixelBox(bar_);

    const double side = inputBarHeight * display.guiHeight;
    buttonSend->setPixelBox({bar_.x1 - side, y2, bar_.x1, y2 + side});
    // Read after the button has been given its new box, so that the two stay level in the same
    // frame.
    textBoxInput->y = buttonSend->y;
}

void oMenuChat::updateIndicators() {
    const Chat* chat = shownChat();
    const bool typing = chat != nullptr && chat->otherUserTyping();
    const int unread = chat != nullptr ? chat->countUnread(mostUnread) : 0;
    if (unread > 0) unreadCount = unread;  // A badge that fades out keeps its number.

    const double step = indicatorRate * frameClock.deltaTimeGameS;
    typingStrength = value_shift(typingStrength, typing ? 1 : 0, step);
    unreadStrength = value_shift(unreadStrength, unread > 0 ? 1 : 0, step);
}

void oMenuChat::scr_menu_chat_calculate_clumps() {
    recalculateClumps = false;
    const Chat* chat = shownChat();
    chatClumps.clear();
    if (chat != nullptr) chatClumps = makeClumps(chat->messages, metrics_);
    // Two clumps of 200 and 100 pixels on a screen of 1000 give 0.25 + 0.2 + 0.1 = 0.55.
    menuTargetHeight = contentMargins;
    for (const MenuChatClump& clump : chatClumps) {
        menuTargetHeight += clump.height / display.guiHeight;
    }
}

void oMenuChat::messageAdded(const std::string& chatID, SharedMessage message) {
    if (chatID != activeChatID) return;
    // A message can be appended only to clumps that are up to date and end no later than it.
    // Otherwise all are made anew, at the next update with the panel open.
    if (!enabled || recalculateClumps || chatClumps.empty() ||
        chatClumps.back().messages.back()->timestamp > message->timestamp) {
        recalculateClumps = true;
        return;
    }
    double growth = 0;
    if (MenuChatClump& last = chatClumps.back(); last.takes(*message)) {
        const double before = last.height;
        last.AddMessage(std::move(message));
        growth = last.height - before;
    } else {
        growth = chatClumps.emplace_back(std::span(&message, 1), metrics_).height;
    }
    // Only the growth is added, which spares a new layout of the whole chat.
    menuTargetHeight += growth / display.guiHeight;
}

void oMenuChat::messageRemoved(const std::string& chatID, const SharedMessage& message) {
    if (chatID != activeChatID) return;
    // The oldest message stands at the top, above what is shown: the shown part moves up with the
    // content, so that it stays where it is on the screen, and at the bottom while it was there.
    const double shrink = removeFromClumps(chatClumps, message) / display.guiHeight;
    menuTargetHeight -= shrink;
    menuActualHeight = std::max(menuActualHeight - shrink, 0.0);
    menuScrollOffsetY = std::max(menuScrollOffsetY - shrink, 0.0);
}

void oMenuChat::dropClumpsOf(const std::string& chatID) {
    if (chatID != activeChatID) return;
    chatClumps.clear();
    recalculateClumps = true;
}

void oMenuChat::chatRemoved(const std::string& chatID) {
    if (chatID != activeChatID) return;
    // While the game stays active the next update names this chat again, but shownChat then finds
    // none until a message starts it anew.
    showChat(std::nullopt);
    if (folded) close();
}

void oMenuChat::messageRefused(const std::string& chatID, const ChatMessage& message) {
    // The box belongs to the shown chat: words for another would go to the wrong user.
    if (chatID != activeChatID) return;
    const std::string typedSince = textBoxInput->input();
    // The refused words go in front, as they were written first: "hello" and a later "there"
    // become "hello there".
    textBoxInput->setInput(typedSince.empty() ? message.content
                                              : message.content + " " + typedSince);
}

void oMenuChat::markAsRead() {
    Chat* chat = shownChat();
    // This runs on every frame of an open panel. Moving the read stamp makes the next count zero,
    // so one notice is sent for each batch, and a count above zero also proves that there is a
    // last message.
    if (chat == nullptr || chat->countUnread(1) == 0) return;
    chat->readTimeStamp = chat->messages.back()->timestamp;
    scr_network_send_chat_read(chat->otherUser);
}

void oMenuChat::scroll() {
    const double keyboard = keyboardHeight();
    // A keyboard that rises by 0.4 moves the content up by 0.4, so the same messages stay above
    // the input bar.
    menuScrollOffsetY += keyboard - std::exchange(preKeyHeight, keyboard);
    const auto bottom = [&] { return std::max(menuActualHeight + keyboard - menu->height, 0.0); };

    // Judged by the old height, before the content grows. In a menu one screen high without a
    // keyboard, content of 1.8 has its bottom at 0.8; a view that stood there follows to 0.9 when
    // the content reaches 1.9, while one further up stays put.
    const bool atBottom = justActivated || menuScrollOffsetY >= bottom() - atBottomTolerance;
    menuActualHeight =
        std::exchange(justActivated, false)
            ? menuTargetHeight
            : lerp_time(menuActualHeight, menuTargetHeight, 0.9, 2 * frameClock.deltaTimeInMenuS);
    if (atBottom) menuScrollOffsetY = bottom();
    menuHeight = menuActualHeight + keyboard;
    scr_scrollable_update(*menu, false);
}

void oMenuChat::selectByKeys() {
    // With the keyboard up, the back key is not taken as a wish to close the panel.
    if (keyboardHeight() == 0 && menu_check_back(*menu)) menu->selected = buttonClose;
    if (textBoxInput->activated) menu->selected = buttonSend;
}

void oMenuChat::sendTypingNotice() {
    if (textBoxInput->input() == oldString) return;
    oldString = textBoxInput->input();
    const bool typing = !oldString.empty();
    const RunTime now = RunClock::now();
    // A change between empty and not empty is told at once, further typing only after the pause.
    // Letters at 0, 1, 2 and 3.5 seconds send notices at 0 and 3.5.
    const bool due = typing != sentTypingLastState ||
                     (typing && now - sentTypingLastSendTime > typingRepeatAfter);
    if (!due || shownChat() == nullptr) return;
    scr_network_send_chat_typing(*activeChatID, typing);
    sentTypingLastState = typing;
    sentTypingLastSendTime = now;
}

void oMenuChat::sendMessage() {
    if (textBoxInput->input().empty() || !activeChatID) return;
    if (!isConnected() || !account.signedIn) {
        scr_menu_create_popup(localize("menu_main", "no_connection"));
        return;
    }
    const auto message = std::make_shared<ChatMessage>(
        account.userID, frameClock.currentTimeStampMS, textBoxInput->input(), false);
    // The text stays in the box on each early return, so that the user can change it or try again.
    if (!scr_network_send_chat_message(*activeChatID, *message)) {
        scr_menu_create_popup(localize("menu_chat", "message_too_long"));
        return;
    }
    messageSent(*activeChatID, message);  // Before it stands in the chat, whose history it counts.
    scr_chat_add_message(*activeChatID, message);
    // The chat exists here even if it did not before, since adding the message has started it.
    // Whoever answers has read what came before.
    shownChat()->readTimeStamp = message->timestamp;
    // Here oldString keeps the sent text, so the next sendTypingNotice sees the box change to
    // empty and reports that typing has ended.
    scr_textbox_reset(*textBoxInput);
}

}  // namespace kestrow
