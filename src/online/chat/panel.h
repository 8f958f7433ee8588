#pragma once

#include <optional>
#include <string>
#include <vector>

#include "board/game.h"
#include "online/chat/clump.h"
#include "ui/menu.h"
#include "ui/scrolling.h"

namespace kestrow {

/// The chat with the opponent of the open online match. Folded, it is a bar along the bottom of the
/// game screen; open, it covers the board. It lives as long as the main scene.
class oMenuChat final : public Object, public Scrollable {
public:
    /// The badge counts up to here, and shows this many as "9+".
    static constexpr int mostUnread = 10;

    oMenuChat();

    void update() override;
    void afterUpdate() override;
    void overlayDraw() override;

    // For the game screen.
    void enable(double atDepth);
    /// Also folds the panel at once, and gives up the input.
    void disable();
    /// Pulls the panel up, scrolled to the newest message, and takes the input.
    void open();
    /// For a sign-out: the next user finds none of the words that were typed and not sent.
    void forgetTypedText();

    // For the store of chats, so that the clumps always belong to the shown chat.
    void messageAdded(const std::string& chatID, SharedMessage message);
    /// For a message that gave way to a newer one in a full chat.
    void messageRemoved(const std::string& chatID, const SharedMessage& message);
    void dropClumpsOf(const std::string& chatID);
    void chatRemoved(const std::string& chatID);
    /// The server refused a message that the user sent from this box: its words come back, before
    /// whatever has been typed since.
    void messageRefused(const std::string& chatID, const ChatMessage& message);

    /// Null while there is no chat with that user.
    [[nodiscard]] Chat* shownChat() const;

    Handle<oMenuControl> menu;
    Handle<oMenuObjectButton> buttonClose;  ///< The bar, while the panel is open.
    Handle<oMenuObjectTextBox> textBoxInput;
    Handle<oMenuObjectButton> buttonSend;

    bool enabled = false;
    bool folded = false;   ///< True while the panel is folded out, over the board.
    double foldTimer = 0;  ///< Follows `folded`: 0 is the bar alone, 1 fully open.
    std::optional<std::string> activeChatID;  ///< Stays while the panel is disabled.
    std::vector<MenuChatClump> chatClumps;    ///< Built only while the panel is open.
    double menuTargetHeight = 1;              ///< Of the content, in screen heights.
    int unreadCount = 0;

private:
    // panel.cpp
    void showChat(std::optional<std::string> chatID);
    void placePanel();
    void placeItems();
    void updateIndicators();
    void scr_menu_chat_calculate_clumps();
    void markAsRead();
    void scroll();
    void selectByKeys();
    void sendTypingNotice();
    void sendMessage();
    void close();

    // panel_drawing.cpp
    void drawContent(const Chat& chat, const Game& game) const;
    void drawTypingLine(Point at) const;
    void drawInputBar() const;
    void drawBar(const Game& game) const;
    void drawTypingDots(Point centre) const;
    void drawUnreadBadge(Point centre, const Game& game) const;

    ChatMetrics metrics_;
    Rect bar_;      ///< Screen-layer pixels. Its top is the panel's.
    double y2 = 0;  ///< The top of the input bar.

    bool justActivated = false;
    bool recalculateClumps = true;
    double menuActualHeight = 0;  ///< Eases toward `menuTargetHeight`.
    double preKeyHeight = 0;      ///< The on-screen keyboard in the last update, in screen heights.

    // How strongly the two indicators show, from 0 to 1.
    double typingStrength = 0;
    double unreadStrength = 0;

    std::string oldString;
    bool sentTypingLastState = false;
    RunTime sentTypingLastSendTime;
};

}  // namespace kestrow
