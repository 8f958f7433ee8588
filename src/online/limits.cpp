/*
 * Keeps one flag per store, so that however many drops follow, each store logs one line until the
 * flags are reset.
 */
#include "online/limits.h"

#include <array>

#include "foundation/log.h"

namespace kestrow {
namespace {

// Indexed by the value of Store: with a fourth enumerator and this size, `at` would throw.
std::array<bool, 3> logged{};

}  // namespace

void logDropped(Store store) {
    bool& done = logged.at(static_cast<std::size_t>(store));
    if (done) return;
    done = true;
    switch (store) {
        case Store::Matches: log("Dropped a match past the limit of ", maxOnlineMatches); break;
        case Store::Chats: log("Dropped a chat past the limit of ", maxChats); break;
        case Store::Messages:
            log("Dropped a chat message past the limit of ", maxMessagesPerChat, " in a chat");
            break;
    }
}

void resetDropLog() {
    logged = {};
}

}  // namespace kestrow
