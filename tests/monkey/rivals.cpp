/*
 * Plays the server's other users by building real packages and handing them straight to the
 * server's request handler, without a connection. act() and actAs() both go through take(), which
 * finds a shared match, picks a weighted deed and gives its name for the diary; answer() goes
 * directly to playOn(). Matches are read from the shared server world, but changes to them are
 * left to the handler, so its rules apply to rivals as well.
 */
#include "monkey/rivals.h"

#include <algorithm>

#include "board/rules.h"
#include "board/screen/game_control.h"
#include "board/view/world.h"
#include "dev_server/dispatch.h"
#include "dev_server/request.h"
#include "foundation/guid.h"
#include "support/peer.h"

namespace kestrow::monkey {
namespace {

using server::byteOf;

// Compared in invite() with the number of all the actor's matches, whoever the opponent is.
constexpr std::size_t mostSharedMatches = 3;

/// The longest line that a piece of `slot` at the cell would join.
int lineThrough(const Grid& grid, Cell cell, Slot slot) {
    // Counts the equal pieces next to the cell in one direction, stopping at another slot or the
    // grid's edge. The cell itself isn't counted.
    const auto run = [&](int dx, int dy) {
        int length = 0;
        for (Cell at{cell.x + dx, cell.y + dy}; grid.contains(at) && grid[at] == slot; ++length) {
            at = {at.x + dx, at.y + dy};
        }
        return length;
    };
    int longest = 0;
    for (const auto [dx, dy] : lineDirections) {
        // Both directions together make one line. In X X _ X the gap gets 2 + 1 = 3, and a cell
        // without neighbours of that slot gets 0.
        longest = std::max(longest, run(dx, dy) + run(-dx, -dy));
    }
    return longest;
}

// Compares identifiers, since the server's match and the program's game are separate objects.
// Without a game control or an active game the answer is false.
bool isOnScreen(const server::Match* match) {
    const auto* screen = instance_find<oGameControl>();
    BufferReader id(match->id);
    return screen != nullptr && screen->activeGame &&
           screen->activeGame->identifier == buffer_read_guid(id);
}

}  // namespace

Cell chooseMove(const Grid& grid, const CellRect& area, Slot slot, Dice& dice) {
    const bool careless = dice.oneIn(6);
    Cell best{area.x0, area.y0};
    // Below any value a cell can get, so the first empty cell is accepted. If there is none, the
    // area's first corner is returned although it is taken.
    double bestValue = -1;
    // Clipped, because the area may reach beyond the grid, where grid[cell] must not be read.
    area.clipped(grid.bounds()).forEach([&](Cell cell) {
        if (grid[cell] != Slot::None) return;
        // The random part only settles near ties: a cell worth 3 gets 3 to 4 and beats one worth
        // 2, which gets 2 to 3. A careless move, one in six, has the random part alone.
        const double value = dice.real(0, 1) + (careless ? 0 : lineThrough(grid, cell, slot));
        if (value <= bestValue) return;
        best = cell;
        bestValue = value;
    });
    return best;
}

// The accounts must exist before Monkey::install() looks up the monkey's name.
Rivals::Rivals(server::World& world, Dice& dice) : world_(world), dice_(dice) {
    signedUp(monkeyName);
    for (const char* name : names) signedUp(name);
}

std::string_view Rivals::act(const server::Id& user) {
    return take(signedUp(dice_.pick(names)).id, user);
}

std::string_view Rivals::answer(const server::Id& user) {
    const std::vector<const server::Match*> matches = world_.matchesOf(user);
    const auto shown = std::ranges::find_if(matches, isOnScreen);
    if (shown == matches.end()) return "no one answers";
    // The opponent is the actor here, and playOn() decides from the match's state whether to
    // accept, move or begin again.
    playOn({(*shown)->opponentOf(user), user, *shown});
    return "the opponent answers";
}

std::string_view Rivals::actAs(const server::Id& user) {
    // The same deeds as in act() with the roles exchanged: the user acts, and a rival is the other
    // side.
    return take(user, signedUp(dice_.pick(names)).id);
}

// Finds or creates, so a rival whose account has been deleted comes back under the same name with
// a new id. The reference points into the world's own users and is valid only while that user
// remains.
server::User& Rivals::signedUp(const std::string& name) {
    if (server::User* user = world_.userNamed(name)) return *user;
    server::User user{.id = server::makeRandom<server::Id>(),
                      .name = name,
                      .email = name + "@example.org",
                      .language = "unknown"};
    user.proof = test::passwordProof(user.salt, test::Peer::usualPassword);
    return world_.users[user.id] = user;
}

std::string_view Rivals::take(const server::Id& actor, const server::Id& other) {
    struct Deed {
        int weight;
        std::string_view name;
        void (Rivals::*run)(const Turn&);
    };
    static constexpr Deed deeds[] = {
        {300, "a rival plays on", &Rivals::playOn},
        {30, "a rival chats", &Rivals::chat},
        {20, "a rival types", &Rivals::showTyping},
        {20, "a rival invites", &Rivals::invite},
        {8, "a rival changes style", &Rivals::changeStyle},
        {8, "a rival removes a match", &Rivals::removeMatch},
        {1, "a rival deletes the account", &Rivals::deleteAccount},
    };
    std::vector<const server::Match*> shared = world_.matchesOf(actor);
    // Leaves the matches in which both take part, as slotOf() gives None for someone who isn't in
    // the match.
    std::erase_if(shared, [&](const auto* match) { return match->slotOf(other) == Slot::None; });
    Turn turn{actor, other, shared.empty() ? nullptr : dice_.pick(shared)};
    const auto shown = std::ranges::find_if(shared, isOnScreen);
    // Three times in four the match on the screen is preferred, if they share it, so that the
    // monkey sees more of what happens.
    if (shown != shared.end() && !dice_.oneIn(4)) turn.match = *shown;

    // Playing on has 300 of 387 parts, about 78 in 100, so matches make progress. Deleting the
    // account has one.
    const Deed& deed = dice_.pickByWeight(deeds);
    (this->*deed.run)(turn);
    // Given even if the deed did nothing, as when removeMatch() has no match.
    return deed.name;
}

void Rivals::request(const Turn& turn, const BufferWriter& package) {
    // A session made for this one request, already logged in as the actor. Replies to the rival
    // are thrown away.
    server::Session session{.send = [](ByteView) {}, .user = turn.actor};
    server::handleRequest(world_, session, package.written());
}

void Rivals::invite(const Turn& turn) {
    // Keeps matches from piling up, as playOn() also ends here when the two share none.
    if (world_.matchesOf(turn.actor).size() >= mostSharedMatches) return;
    const auto size = static_cast<std::int8_t>(dice_.pick({11, 15, unlimitedSize}));
    const std::string& name = world_.users.at(turn.other).name;
    request(turn, package_create(MessageType::game_create).text(name).s8(size));
}

// The server refuses whatever is not this player's to do.
void Rivals::playOn(const Turn& turn) {
    if (turn.match == nullptr) return invite(turn);
    const server::Match& match = *turn.match;
    if (match.state == GameState::Invite) {
        request(turn, package_create(MessageType::accept_game).bytes(match.id));
    } else if (match.state == GameState::End) {
        request(turn, package_create(MessageType::game_restart).bytes(match.id));
    } else {
        // The choice is limited to a window around the pieces, so that moves on an unbounded board
        // stay close to the game.
        const CellRect shown =
            windowAroundPieces(match.grid, defaultWindow(match.grid, match.unbounded));
        // Chosen for the slot whose turn it is, which need not be the actor's.
        const Cell cell = chooseMove(match.grid, shown, match.turn, dice_);
        BufferWriter move = package_create(MessageType::game_piece_place).bytes(match.id);
        request(turn, move.u8(byteOf(cell.x)).u8(byteOf(cell.y)));
    }
}

void Rivals::removeMatch(const Turn& turn) {
    if (turn.match == nullptr) return;
    request(turn, package_create(MessageType::game_remove).bytes(turn.match->id));
}

void Rivals::chat(const Turn& turn) {
    // Addressed to a user and not to a match, so chatting works even when the two share none.
    BufferWriter message = package_create(MessageType::chat_message).bytes(turn.other);
    request(turn, message.u64(server::serverTime()).text(dice_.text()));
}

void Rivals::showTyping(const Turn& turn) {
    request(turn, package_create(MessageType::chat_typing).bytes(turn.other).flag(dice_.oneIn(2)));
}

void Rivals::changeStyle(const Turn& turn) {
    request(turn, package_create(MessageType::update_piece_type).u8(byteOf(dice_.between(0, 3))));
}

void Rivals::deleteAccount(const Turn& turn) {
    // Taken from the server's own record, so the request carries the proof that belongs to this
    // account, whoever the actor is.
    const Digest proof = world_.users.at(turn.actor).proof;
    request(turn, package_create(MessageType::account_delete).u8(1).bytes(proof));
}

}  // namespace kestrow::monkey
