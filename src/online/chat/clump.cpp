#include "online/chat/clump.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "foundation/fonts.h"
#include "foundation/time_text.h"

namespace kestrow {
namespace {

// In units of `scaleMod`.
constexpr double nameLineHeight = 0.235;
constexpr double messageGap = 0.03;

/// The part of `chatWidth` that a line of text may take.
constexpr double textWidth = 0.85;

/// How many of the messages, from the first, make one clump.
std::size_t clumpLength(std::span<const SharedMessage> messages) {
    const ChatMessage& first = *messages.front();
    std::size_t length = 1;
    while (length < messages.size() && length < MenuChatClump::mostMessages &&
           messages[length]->sender == first.sender &&
           messages[length]->timestamp - first.timestamp <= MenuChatClump::longestSpan) {
        ++length;
    }
    return length;
}

}  // namespace

ChatMetrics ChatMetrics::of(double panelWidth, double screenHeight) {
    const double unit = 0.35 * screenHeight;
    return {.width = panelWidth,
            .scaleMod = unit,
            .scale = unit / 768,
            .chatWidth = panelWidth - screenHeight / 15};
}

double ChatMetrics::heightOf(const ChatMessage& message) const {
    return messageGap * scaleMod +
           static_cast<double>(message.formattedContent.size()) * lineHeight();
}

MenuChatClump::MenuChatClump(std::span<const SharedMessage> first, const ChatMetrics& panelMetrics)
    : metrics(panelMetrics), messages(first.begin(), first.end()) {
    CalculateContent();
    if (!messages.empty()) formattedTime = chat_formatted_date(messages.front()->timestamp);
}

void MenuChatClump::AddMessage(SharedMessage message) {
    messages.push_back(std::move(message));
    CalculateContent();
}

void MenuChatClump::CalculateContent() {
    const double lineWidth = textWidth * metrics.chatWidth / metrics.textScale();
    height = nameLineHeight * metrics.scaleMod;
    for (const SharedMessage& message : messages) {
        message->CalculateText(fonts.fontLightBigInput, lineWidth);
        height += metrics.heightOf(*message);
    }
}

bool MenuChatClump::takes(const ChatMessage& message) const {
    const ChatMessage& first = *messages.front();
    return messages.size() < mostMessages && message.sender == first.sender &&
           message.timestamp - first.timestamp < longestSpan;
}

std::vector<MenuChatClump> makeClumps(std::span<const SharedMessage> messages,
                                      const ChatMetrics& metrics) {
    std::vector<MenuChatClump> clumps;
    while (!messages.empty()) {
        const std::size_t length = clumpLength(messages);
        clumps.emplace_back(messages.first(length), metrics);
        messages = messages.subspan(length);
    }
    return clumps;
}

double removeFromClumps(std::vector<MenuChatClump>& clumps, const SharedMessage& message) {
    const auto holder = std::ranges::find_if(clumps, [&](const MenuChatClump& clump) {
        return std::ranges::find(clump.messages, message) != clump.messages.end();
    });
    if (holder == clumps.end()) return 0;

    // A full build makes each clump of what the one before it left, so the clumps before the holder
    // stay as they are, and so do all from the first that a new clump would begin with. Old clumps
    // are taken apart for as long as the next new clump may need their messages.
    double lower = 0;
    std::vector<SharedMessage> loose;  // Taken apart, and not in a new clump yet.
    auto next = holder;                // The first old clump not taken apart.
    const auto takeApart = [&] {
        lower += next->height;
        std::ranges::copy_if(next->messages, std::back_inserter(loose),
                             [&](const SharedMessage& held) { return held != message; });
        ++next;
    };
    takeApart();
    std::vector<MenuChatClump> made;
    while (!loose.empty()) {
        while (loose.size() < MenuChatClump::mostMessages && next != clumps.end()) takeApart();
        const std::size_t length = clumpLength(loose);
        lower -= made.emplace_back(std::span(loose).first(length), holder->metrics).height;
        loose.erase(loose.begin(), loose.begin() + static_cast<std::ptrdiff_t>(length));
    }
    const auto place = clumps.erase(holder, next);
    clumps.insert(place, std::make_move_iterator(made.begin()),
                  std::make_move_iterator(made.end()));
    return lower;
}

}  // namespace kestrow
