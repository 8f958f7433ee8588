/*
 * Picks the next piece of missing data and requests it. Each helper reports whether it found
 * something to ask for, and the first that did ends the search and takes the lock. While the lock
 * is held, updates neither search nor count.
 */
#include "online/scheduler.h"

#include <algorithm>

#include "board/game_store.h"
#include "board/screen/game_control.h"
#include "foundation/account.h"
#include "online/chat/panel.h"
#include "online/senders.h"

namespace kestrow {
namespace {

constexpr int updatesBetweenChecks = 10;

// Each of these sends a request and gives true, or finds nothing missing.

bool requestBoard(const GamePtr& game) {
    if (!game || game->downloaded) return false;
    scr_network_send_game_board_data(game->identifier);
    return true;
}

bool requestHistory(const Chat* chat) {
    if (chat == nullptr || chat->reachedEnd || !chat->awaitsHistory) return false;
    scr_network_send_chat_messages_request(chat->otherUser);
    return true;
}

bool requestWhatIsShown() {
    const auto* screen = instance_find<oGameControl>();
    if (screen != nullptr && requestBoard(screen->activeGame)) return true;
    const auto* panel = instance_find<oMenuChat>();
    return panel != nullptr && requestHistory(panel->shownChat());
}

bool requestAnyBoard() {
    // Stops at the first board that is missing, so one call requests one board at most.
    return std::ranges::any_of(gameStore.all(), requestBoard);
}

bool requestAnyHistory() {
    return std::ranges::any_of(chats, [](auto& entry) { return requestHistory(&entry.second); });
}

bool requestPushRegistration() {
    if (account.pushIDConfirmed || account.pushNotificationID.empty()) return false;
    scr_network_send_push_id();
    return true;
}

}  // namespace

void DataRequests::update() {
    if (!account.signedIn || requestedData) return;
    // The old count is tested, so a timer at 0 searches at once, then again at 10 and 20.
    if (timer++ % updatesBetweenChecks == 0) scr_request_data();
}

void scr_request_data() {
    // The order is the priority, and short-circuiting keeps the later helpers from sending too.
    if (requestWhatIsShown() || requestAnyBoard() || requestAnyHistory() ||
        requestPushRegistration()) {
        dataRequests.requestedData = true;
    }
}

void scr_reset_data_requests() {
    dataRequests.requestedData = false;
}

}  // namespace kestrow
