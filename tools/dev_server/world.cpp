/*
 * Searches the server's in-memory state by linear scans and hands out pointers into its
 * containers, not copies. Both user lookups share one search that ignores case, and `matchesOf`
 * relies on `slotOf`.
 */
#include "dev_server/world.h"

#include <algorithm>
#include <cctype>
#include <chrono>

namespace kestrow::server {
namespace {

User* findUser(std::map<Id, User>& users, std::string User::*field, std::string_view wanted) {
    // Taken as unsigned because `std::tolower` is undefined for most negative values, which UTF-8
    // bytes can be as plain `char`.
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    for (auto& [id, user] : users) {
        if (std::ranges::equal(user.*field, wanted, {}, lower, lower)) return &user;
    }
    return nullptr;
}

}  // namespace

Slot Match::slotOf(const Id& user) const {
    if (user == inviter.user) return Slot::Cross;
    return user == invited.user ? Slot::Ring : Slot::None;
}

const Id& Match::opponentOf(const Id& user) const {
    // Someone who plays in neither slot gets the inviter, so `slotOf` must rule that out first.
    return user == inviter.user ? invited.user : inviter.user;
}

User* World::userNamed(std::string_view name) {
    return findUser(users, &User::name, name);
}

User* World::userWithEmail(std::string_view email) {
    return findUser(users, &User::email, email);
}

std::vector<const Match*> World::matchesOf(const Id& user) const {
    // These pointers may dangle once a match is added or removed.
    std::vector<const Match*> found;
    for (const Match& match : matches) {
        if (match.slotOf(user) != Slot::None) found.push_back(&match);
    }
    return found;
}

void World::notify(const Id& user, const BufferWriter& package) const {
    for (const Session* session : sessions) {
        // An empty `user` never equals an id, so clients not signed in are skipped.
        if (session->user == user) session->send(package.written());
    }
}

std::pair<Id, Id> pairOf(const Id& a, const Id& b) {
    // Ids that start with 9 and 4 give (4, 9) in either call order.
    return std::minmax(a, b);
}

std::uint64_t systemTime() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
}

}  // namespace kestrow::server
