#include "dev_server/matches.h"

#include "board/rules.h"
#include "dev_server/chat.h"
#include "foundation/grid_blob.h"
#include "foundation/strings.h"

namespace kestrow::server {
namespace {

constexpr int maxCountedMatches = 50;
constexpr std::array<int, 3> boardSizes{11, 15, unlimitedSize};
constexpr Cell noMove{255, 255};

std::uint64_t serverSeconds() {
    return serverTime() / 1000;
}

BufferWriter& writeCell(BufferWriter& package, Cell cell) {
    return package.u8(byteOf(cell.x)).u8(byteOf(cell.y));
}

void writeGameInfo(BufferWriter& package, const World& world, const Match& match, const Id& user) {
    const User& other = world.users.at(match.opponentOf(user));
    package.bytes(match.id).u8(byteOf(match.slotOf(user)));
    package.bytes(other.id).text(other.name).u8(byteOf(other.style));
    package.u8(byteOf(match.state)).u8(byteOf(match.turn)).s32(match.turnCount);
    package.s32(match.inviter.wins).s32(match.invited.wins).u64(match.lastPlaySeconds);
    writeCell(package, match.lastMove.value_or(noMove));
    package.u8(byteOf(match.grid.width())).flag(match.unbounded);
}

/// A package that holds the match as `user` sees it.
BufferWriter recordOf(MessageType type, const World& world, const Match& match, const Id& user) {
    BufferWriter package = package_create(type).u8(results::accepted);
    writeGameInfo(package, world, match, user);
    return package;
}

void notifyOfRecord(const World& world, const Match& match, const Id& user) {
    world.notify(user, recordOf(MessageType::game_info_reply, world, match, user));
}

/// Null unless the signed-in user plays in that match.
Match* ownMatch(const Request& request, const Id& id) {
    const auto match = std::ranges::find(request.world.matches, id, &Match::id);
    const std::optional<Id>& user = request.session.user;
    const bool own =
        user && match != request.world.matches.end() && match->slotOf(*user) != Slot::None;
    return own ? &*match : nullptr;
}

/// Invitations that a user has received don't count until they are accepted.
bool isAtMatchLimit(const World& world, const Id& user) {
    const auto counts = [&](const Match* match) {
        return match->state != GameState::Invite || match->inviter.user == user;
    };
    return std::ranges::count_if(world.matchesOf(user), counts) >= maxCountedMatches;
}

bool hasFullList(const World& world, const Id& user) {
    return world.matchesOf(user).size() >= maxListLength;
}

std::uint8_t judgeInvitation(const World& world, const User* user, const User* other, int size) {
    if (user == nullptr || std::ranges::count(boardSizes, size) == 0) return results::refused;
    if (other == nullptr) return results::noSuchPlayer;
    if (other == user) return results::notYourself;
    if (isAtMatchLimit(world, user->id) || hasFullList(world, user->id))
        return results::tooManyMatches;
    return hasFullList(world, other->id) ? results::refused : results::accepted;
}

void countTurn(Match& match) {
    ++match.turnCount;
    match.lastPlaySeconds = serverSeconds();
}

bool isLegalMove(const Match& match, const Id& user, Cell cell) {
    return match.state == GameState::Play && match.turn == match.slotOf(user) &&
           match.grid.contains(cell) && match.grid[cell] == Slot::None;
}

/// A winner keeps the turn; after any other move, also one that fills the board, it passes.
void playMove(Match& match, User& mover, User& other, Cell cell) {
    match.grid[cell] = match.turn;
    match.lastMove = cell;
    countTurn(match);
    if (scr_check_victory(match.grid, cell) != 0) {
        match.state = GameState::End;
        ++(match.turn == Slot::Cross ? match.inviter : match.invited).wins;
        ++mover.wins;
        ++other.losses;
        return;
    }
    match.turn = get_other_piece(match.turn);
    if (scr_check_full_board(match.grid)) match.state = GameState::End;
}

/// What both the reply to a move and the notice of it end with.
BufferWriter& writeOutcome(BufferWriter& package, const Match& match, const User& recipient) {
    package.u64(match.lastPlaySeconds).s32(match.turnCount).u8(byteOf(match.state));
    if (match.state == GameState::End) package.s32(recipient.wins).s32(recipient.losses);
    return package;
}

BufferWriter newRoundOf(MessageType type, const Match& match) {
    BufferWriter package = package_create(type).bytes(match.id);
    package.u8(byteOf(match.turn)).s32(match.turnCount).u64(match.lastPlaySeconds);
    return package.s32(match.inviter.wins).s32(match.invited.wins);
}

}  // namespace

void writeGamesInfo(BufferWriter& package, const World& world, const Id& user) {
    const std::vector<const Match*> matches = world.matchesOf(user);
    package.u8(byteOf(matches.size()));
    for (const Match* match : matches) writeGameInfo(package, world, *match, user);
}

void invite(Request& request) {
    World& world = request.world;
    const User* other = world.userNamed(string_trim(request.fields.text()));
    const int size = request.fields.s8();  // NOLINT(bugprone-signed-char-misuse): it is signed.
    const User* user = request.user();
    const std::uint8_t result = judgeInvitation(world, user, other, size);
    if (result != results::accepted) {
        return request.reply(package_create(MessageType::game_create_reply).u8(result));
    }

    const int side = size == unlimitedSize ? unlimitedGridSide : size;
    const Match& match = world.matches.emplace_back(Match{.id = makeRandom<Id>(),
                                                          .inviter = {user->id},
                                                          .invited = {other->id},
                                                          .grid = Grid(side, side),
                                                          .unbounded = size == unlimitedSize,
                                                          .lastPlaySeconds = serverSeconds()});
    openConversation(world, user->id, other->id);
    request.reply(recordOf(MessageType::game_create_reply, world, match, user->id));
    notifyOfRecord(world, match, other->id);
}

void acceptInvitation(Request& request) {
    const auto id = request.read<Id>();
    BufferWriter reply = package_create(MessageType::game_invite_accept_reply).bytes(id);
    Match* match = ownMatch(request, id);
    if (match == nullptr || match->state != GameState::Invite ||
        match->invited.user != request.session.user) {
        return request.reply(reply.u8(results::refused));
    }
    if (isAtMatchLimit(request.world, match->invited.user)) {
        return request.reply(reply.u8(results::tooManyMatches));
    }

    match->state = GameState::Play;
    countTurn(*match);
    request.reply(reply.u8(results::accepted));
    notifyOfRecord(request.world, *match, match->inviter.user);
}

void sendBoard(Request& request) {
    const auto id = request.read<Id>();
    BufferWriter reply = package_create(MessageType::game_board_data_reply).bytes(id);
    if (const Match* match = ownMatch(request, id)) {
        buffer_write_grid(reply.u8(byteOf(match->grid.width())), match->grid);
    } else if (request.user() != nullptr) {
        // The client was away when the match went, and would go on asking for its board.
        request.reply(package_create(MessageType::game_removed).bytes(id));
    }
    request.reply(reply);
}

void placePiece(Request& request) {
    const auto id = request.read<Id>();
    const Cell cell{request.fields.u8(), request.fields.u8()};
    BufferWriter reply = package_create(MessageType::game_piece_place_reply).bytes(id);
    Match* match = ownMatch(request, id);
    if (match == nullptr) return request.reply(reply.u8(results::moveRefused));
    User& mover = *request.user();
    // The client has shown the move already. The record tells it whose turn it is, and how many
    // turns there have been; the board that it then downloads settles the piece.
    if (!isLegalMove(*match, mover.id, cell)) {
        request.reply(reply.u8(results::moveRefused));
        return request.reply(
            recordOf(MessageType::game_info_reply, request.world, *match, mover.id));
    }

    User& other = request.world.users.at(match->opponentOf(mover.id));
    playMove(*match, mover, other, cell);
    request.reply(writeOutcome(reply.u8(results::moveAccepted), *match, mover));

    BufferWriter notice = package_create(MessageType::game_piece_placed).bytes(id);
    writeCell(notice, cell).u8(byteOf(match->grid[cell])).u8(byteOf(match->turn));
    request.world.notify(other.id, writeOutcome(notice, *match, other));
}

// The reply has no way to refuse, and the client has already cleared its board. So a refusal is the
// match's record, which puts the client right again.
void restartMatch(Request& request) {
    Match* match = ownMatch(request, request.read<Id>());
    if (match == nullptr) {
        return request.reply(package_create(MessageType::game_info_reply).u8(results::refused));
    }
    const Id& user = request.user()->id;
    if (match->state != GameState::End || match->turn == match->slotOf(user)) {
        return request.reply(recordOf(MessageType::game_info_reply, request.world, *match, user));
    }

    match->grid.fill(Slot::None);
    match->lastMove.reset();
    match->state = GameState::Play;
    match->turn = get_other_piece(match->turn);
    countTurn(*match);
    request.reply(newRoundOf(MessageType::game_restart_reply, *match));
    request.world.notify(match->opponentOf(user), newRoundOf(MessageType::game_restarted, *match));
}

void removeMatch(Request& request) {
    const auto id = request.read<Id>();
    BufferWriter reply = package_create(MessageType::game_remove_reply).bytes(id);
    const Match* match = ownMatch(request, id);
    if (match == nullptr) return request.reply(reply.u8(results::refused));

    request.world.notify(match->opponentOf(request.user()->id),
                         package_create(MessageType::game_removed).bytes(id));
    std::erase_if(request.world.matches, [&](const Match& any) { return any.id == id; });
    request.reply(reply.u8(results::accepted));
}

}  // namespace kestrow::server
