#include "online/matches.h"

#include <algorithm>
#include <utility>

#include "board/game_store.h"
#include "board/rules.h"
#include "board/screen/match_flow.h"
#include "board/view/grid_control.h"
#include "foundation/account.h"
#include "foundation/log.h"
#include "online/limits.h"
#include "online/names.h"
#include "online/senders.h"

namespace kestrow {
namespace {

Game makeGame(const GameInfo& info) {
    const bool first = info.myPiece == Slot::Cross;
    Game game{.identifier = info.id,
              .player1 = first ? account.userID : info.otherID,
              .player1Name = first ? account.username : info.otherName,
              .player2 = first ? info.otherID : account.userID,
              .player2Name = first ? info.otherName : account.username,
              .type = GameType::Online,
              .myPiece = info.myPiece,
              .grid = Grid(info.side, info.side),
              .gridSize = info.unbounded ? unlimitedSize : info.side,
              .downloaded = false,
              .turn = info.turn,
              .turnCount = info.turnCount,
              .player1Wins = info.player1Wins,
              .player2Wins = info.player2Wins,
              .lastPlayTime = info.lastPlayTime,
              .lastPiece = info.lastPiece,
              .state = info.state,
              .originalOtherPiece = info.otherStyle};
    applyPieceStyles(game, first ? account.userPieceType : info.otherStyle,
                     first ? info.otherStyle : account.userPieceType);
    return game;
}

/// A new match needs room in the store.
bool hasRoomFor(const GameInfo& info) {
    if (gameStore.find(info.id)) return true;
    const auto online = std::ranges::count_if(
        gameStore.all(), [](const GamePtr& game) { return game->type == GameType::Online; });
    if (static_cast<std::size_t>(online) < maxOnlineMatches) return true;
    logDropped(Store::Matches);
    return false;
}

void dropLastMoveOffGrid(Game& game) {
    if (game.lastPiece && !game.grid.contains(*game.lastPiece)) game.lastPiece.reset();
}

/// A refused move waits for the board to tell whether it stands. Should it not, the match falls
/// back to this record, which holds what the server has.
void keepRefusedMove(const Game& stored, Game& received) {
    if (!stored.sentMove || !stored.sentMove->refused) return;
    rememberSentMove(received, stored.sentMove->cell);
    received.sentMove->refused = true;
}

/// Adds the match, or writes it over the stored one, which keeps its grid. The stored record stays
/// the same object, because the screens share it.
Game& merge(const GameInfo& info) {
    Game received = makeGame(info);
    scr_fetch_names(received);
    GamePtr stored = gameStore.find(info.id);
    if (stored) {
        received.grid = std::move(stored->grid);
        keepRefusedMove(*stored, received);
        *stored = std::move(received);
        dropLastMoveOffGrid(*stored);
    } else {
        stored = gamedata_create(std::move(received));
        gameStore.add(stored);
    }
    return *stored;
}

}  // namespace

void storeMatch(const GameInfo& info) {
    if (!hasRoomFor(info)) return;
    // The pieces of a board of the record's size stay in view until its download, so that a record
    // that follows a refusal takes back no more than the refused move. A board downloaded at the
    // record's turn count is the record's already.
    const GamePtr stored = gameStore.find(info.id);
    const bool sameSide = stored && stored->grid.width() == info.side;
    const bool holdsRecord = sameSide && stored->downloaded && stored->turnCount == info.turnCount;
    Game& game = merge(info);
    game.lastPiece = info.lastPiece;
    game.downloaded = holdsRecord;
    replaceBoard(game, sameSide ? game.grid : Grid(info.side, info.side));
}

void storeListedMatch(const GameInfo& info) {
    if (!hasRoomFor(info)) return;
    const GamePtr stored = gameStore.find(info.id);
    const bool outOfSync = stored && stored->turnCount != info.turnCount;
    merge(info);
    if (outOfSync) {
        scr_network_send_game_board_data(info.id);
        log("Board out of sync, requested a redownload");
    }
}

void takeBackAcceptance(Game& game) {
    // Any other match gets its state with its next record.
    if (!isCurrentGame(game)) return;
    game.state = GameState::Invite;
    scr_gamecontrol_exit(ExitMode::AtOnce);
    boardView().enabled = false;
}

void replaceBoard(Game& game, Grid grid) {
    game.grid = std::move(grid);
    dropLastMoveOffGrid(game);
    if (isCurrentGame(game)) boardView().showReplacedBoard();
}

}  // namespace kestrow
