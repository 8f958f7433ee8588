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

/// Whether a clump of a full build that begins with `first` and holds `held` messages takes `next`
/// after them.
bool reaches(const ChatMessage& first, std::size_t held, const ChatMessage& next) {
    return held < MenuChatClump::mostMessages && next.sender == first.sender &&
           next.timestamp - first.timestamp <= MenuChatClump::longestSpan;
}

/// How many of the messages, from the first, make one clump.
std::size_t clumpLength(std::span<const SharedMessage> messages) {
    std::size_t length = 1;
    while (length < messages.size() && reaches(*messages.front(), length, *messages[length])) {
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

    // A full build makes each clump of what the one before it left, and a clump ends only at a
    // message that it does not take. So the clumps before the holder stay as they are, but for the
    // one that ended at the message: that one may now take in what follows.
    const bool endedAtIt = holder != clumps.begin() && holder->messages.front() == message;
    const auto first = endedAtIt ? std::prev(holder) : holder;

    double lower = 0;
    std::vector<SharedMessage> loose;  // Taken apart, and not in a new clump yet.
    auto next = first;                 // The first old clump not taken apart.
    const auto takeApart = [&] {
        lower += next->height;
        std::ranges::copy_if(next->messages, std::back_inserter(loose),
                             [&](const SharedMessage& held) { return held != message; });
        ++next;
    };
    while (next != std::next(holder)) takeApart();

    // An old clump is taken apart only when the new clump that has taken all that is loose takes
    // its first message too. Once nothing is loose, the next old clump begins where a full build
    // would begin one, and it and all after it stay.
    std::vector<MenuChatClump> made;
    while (!loose.empty()) {
        std::size_t length = clumpLength(loose);
        while (length == loose.size() && next != clumps.end() &&
               reaches(*loose.front(), length, *next->messages.front())) {
            takeApart();
            length = clumpLength(loose);
        }
        lower -= made.emplace_back(std::span(loose).first(length), holder->metrics).height;
        loose.erase(loose.begin(), loose.begin() + static_cast<std::ptrdiff_t>(length));
    }
    const auto place = clumps.erase(first, next);
    clumps.insert(place, std::make_move_iterator(made.begin()),
                  std::make_move_iterator(made.end()));
    return lower;
}

}  // namespace kestrow
