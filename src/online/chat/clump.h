#pragma once

#include <span>
#include <string>
#include <vector>

#include "online/chat/chat.h"
#include "platform/color.h"
#include "platform/geometry.h"

namespace kestrow {

/// The sizes that everything in the chat panel follows from, in screen-layer pixels.
struct ChatMetrics {
    [[nodiscard]] static ChatMetrics of(double panelWidth, double screenHeight);

    /// Of the messages.
    [[nodiscard]] double textScale() const { return 0.95 * scale; }
    [[nodiscard]] double lineHeight() const { return 74 * textScale(); }
    /// With the gap below it.
    [[nodiscard]] double heightOf(const ChatMessage& message) const;
    bool operator==(const ChatMetrics&) const = default;

    double width = 0;
    double scaleMod = 0;   ///< The unit of the panel's distances.
    double scale = 0;      ///< Of its texts and images.
    double chatWidth = 0;  ///< The width without the margins.
};

/// Consecutive messages of one sender, shown under one name line.
struct MenuChatClump {
    static constexpr std::size_t mostMessages = 7;
    /// Milliseconds from a clump's first message to its last.
    static constexpr double longestSpan = 600000;

    MenuChatClump(std::span<const SharedMessage> first, const ChatMetrics& panelMetrics);

    void AddMessage(SharedMessage message);
    /// Breaks the messages into lines, and works out the height.
    void CalculateContent();

    /// Whether a message that has just arrived belongs at the end of this clump, which has some.
    [[nodiscard]] bool takes(const ChatMessage& message) const;

    ChatMetrics metrics;
    std::vector<SharedMessage> messages;
    double height = 0;
    std::string formattedTime;  ///< Of the first message.
};

/// All clumps of a chat's messages, oldest first.
[[nodiscard]] std::vector<MenuChatClump> makeClumps(std::span<const SharedMessage> messages,
                                                    const ChatMetrics& metrics);
/// Takes any message out of the clumps that `makeClumps` made, and leaves what it would make of the
/// messages that remain: the same clumps, with the same heights and times. Clumps are made anew
/// from the one that held the message, or from the one before it when the message was the holder's
/// first, and only until a new clump ends just before an old clump's first message; the old clumps
/// from there on stay. Returns how much lower the clumps are together, in pixels.
double removeFromClumps(std::vector<MenuChatClump>& clumps, const SharedMessage& message);

// These draw a clump whose top-left corner is `at`, leaving out what lies outside `visible`.

/// The name line and the messages. The emoji are only queued.
void scr_chat_clump_draw(const MenuChatClump& clump, Point at, const Rect& visible);
/// The bar beside the messages.
void scr_chat_clump_draw_line(const MenuChatClump& clump, Point at, const Rect& visible,
                              Color senderColor);

}  // namespace kestrow
