// The messages about online matches. The server is the judge: wherever the client's copy disagrees
// with it, the board is downloaded again.

#include <algorithm>

#include "board/game_store.h"
#include "board/rules.h"
#include "board/screen/match_flow.h"
#include "board/view/grid_control.h"
#include "foundation/grid_blob.h"
#include "foundation/guid.h"
#include "foundation/localization.h"
#include "foundation/log.h"
#include "online/forms.h"
#include "online/ledger.h"
#include "online/matches.h"
#include "online/messages/handlers.h"
#include "online/senders.h"
#include "ui/popup.h"

namespace kestrow {
namespace {

/// Where a match stands after a move of either player.
struct MoveOutcome {
    double playTime = 0;
    int turnCount = 0;
    GameState state = GameState::Play;
    std::optional<Totals> totals;  ///< When the round has ended.
};

struct OpponentMove {
    Cell cell;
    Slot slot = Slot::None;
    Slot nextTurn = Slot::None;
    MoveOutcome outcome;
};

/// Where a match stands at the start of a round.
struct Restart {
    Slot turn = Slot::None;
    int turnCount = 0;
    double playTime = 0;
    int player1Wins = 0;
    int player2Wins = 0;
};

/// Null for a match that is not stored.
GamePtr readMatch(BufferReader& package) {
    return gameStore.find(buffer_read_guid(package));
}

MoveOutcome readMoveOutcome(BufferReader& package) {
    MoveOutcome outcome{.playTime = buffer_read_u64(package),
                        .turnCount = package.s32(),
                        .state = readState(package)};
    if (outcome.state == GameState::End) outcome.totals = readTotals(package);
    return outcome;
}

OpponentMove readOpponentMove(BufferReader& package) {
    return {.cell = readCell(package),
            .slot = readSlot(package),
            .nextTurn = readSlot(package),
            .outcome = readMoveOutcome(package)};
}

Restart readRestart(BufferReader& package) {
    return {.turn = readSlot(package),
            .turnCount = package.s32(),
            .playTime = buffer_read_u64(package),
            .player1Wins = package.s32(),
            .player2Wins = package.s32()};
}

/// Takes everything but the turn count.
void applyOutcome(Game& game, const MoveOutcome& outcome) {
    game.lastPlayTime = outcome.playTime;
    game.state = outcome.state;
    game.sentMove.reset();
    if (outcome.totals) {
        account.userWins = outcome.totals->wins;
        account.userLosses = outcome.totals->losses;
    }
}

void applyRestart(Game& game, const Restart& restart) {
    game.state = GameState::Play;
    game.turn = restart.turn;
    game.turnCount = restart.turnCount;
    game.lastPlayTime = restart.playTime;
    game.player1Wins = restart.player1Wins;
    game.player2Wins = restart.player2Wins;
}

/// A refused move that the board holds was made after all, as when it reached the server twice; the
/// count and the turn stand, as the client has them or as a record since has told. One that the
/// board lacks is taken back, and the user is told.
void settleRefusedMove(Game& game, const Grid& board) {
    if (!game.sentMove || !game.sentMove->refused) return;
    const SentMove move = *std::exchange(game.sentMove, std::nullopt);
    if (board.contains(move.cell) && board[move.cell] == game.myPiece) return;
    restoreBeforeMove(game, move);
    scr_menu_create_popup(localize("menu_game", "move_refused"));
}

/// A board that was under way while the user's new round or move went out may predate them. While
/// the new round waits for its answer, a board is the ended round's, sent before the server took
/// the new one, or the new round's, which is empty but for the user's move: the round shows empty.
/// The move, which waits for its answer, stays where the board has room for it.
void keepPendingChanges(const Game& game, Grid& board) {
    if (changeWaiting(MatchChange::Restart, game.identifier)) board.fill(Slot::None);
    if (!game.sentMove || game.sentMove->refused) return;
    const Cell cell = game.sentMove->cell;
    if (board.contains(cell) && board[cell] == Slot::None) board[cell] = game.myPiece;
}

// Where a board that crossed the user's move or new round could not keep it, the board is asked for
// again once the answer has come.

bool lacksSentMove(const Game& game) {
    if (!game.sentMove) return false;
    const Cell cell = game.sentMove->cell;
    return !game.grid.contains(cell) || game.grid[cell] != game.myPiece;
}

bool holdsLastRound(const Game& game) {
    const auto pieces =
        std::ranges::count_if(game.grid, [](Slot slot) { return slot != Slot::None; });
    return pieces > (game.sentMove ? 1 : 0);
}

/// Whether the move can be laid on the board as the client has it.
bool followsOn(const Game& game, const OpponentMove& move) {
    if (move.outcome.turnCount != countedUp(game.turnCount)) {
        log("Game new turn count incorrect! Redownloading grid\nMy num is: ", game.turnCount,
            "   server is: ", move.outcome.turnCount);
        return false;
    }
    if (!game.grid.contains(move.cell)) {
        log("The move lies off the grid. Redownloading grid");
        return false;
    }
    return true;
}

/// A record of the invitation of a match that has been accepted since is behind it: only the
/// acceptance's refusal undoes it.
bool behindAcceptance(const GameInfo& info) {
    const GamePtr game = gameStore.find(info.id);
    return game && info.state == GameState::Invite && game->state != GameState::Invite;
}

/// Only the current match counts a win here; any other gets its counts with its next record.
void showOpponentMove(Game& game, const OpponentMove& move) {
    const bool endsRound = move.outcome.state == GameState::End;
    const bool madeLine = boardView().showOpponentMove(move.cell, move.slot, endsRound);
    if (!endsRound) return;
    game.lastPiece.reset();
    // A board that is out of date may lack the line that won.
    if (madeLine || !scr_check_full_board(game.grid)) awardRound(game);
}

}  // namespace

void scr_network_game_create_reply(BufferReader& package) {
    // Also after a sign-out, which forgets what waited: the match would be nobody's.
    if (!requestAnswered(FormRequest::Invitation)) return;
    auto* form = instance_find<NewGameForm>();
    if (form == nullptr) return;

    const int code = package.u8();
    if (code != results::accepted) {
        showAbove(form, resultText(code, "menu_new_game",
                                   {{results::noSuchPlayer, "response_no_player"},
                                    {results::tooManyMatches, "response_max_games"},
                                    {results::notYourself, "response_not_yourself"}},
                                   "response_fail"));
        return;
    }
    const GameInfo invitation = scr_network_read_game_info(package);
    form->closeForm();
    storeMatch(invitation);
}

void scr_network_game_info_reply(BufferReader& package) {
    if (!account.signedIn) return;  // It was under way when the user signed out.
    if (package.u8() != results::accepted) return;
    const GameInfo info = scr_network_read_game_info(package);
    if (behindAcceptance(info)) return;
    // The server answers a restart that it can't take with the match's record.
    changeAnswered(MatchChange::Restart, info.id);
    storeMatch(info);
}

void scr_network_game_board_data_reply(BufferReader& package) {
    const std::string matchID = buffer_read_guid(package);
    dataAnswered(DataRequest::Board, matchID);
    const GamePtr game = gameStore.find(matchID);
    if (!game) {
        log("The requested game data could not be found");
        return;
    }
    const int side = readBoardSide(package);
    Grid grid = game->grid.width() == side ? game->grid : Grid(side, side);
    buffer_read_grid(package, grid);
    game->downloaded = true;
    settleRefusedMove(*game, grid);
    keepPendingChanges(*game, grid);
    replaceBoard(*game, std::move(grid));
}

void scr_network_game_invite_accept_reply(BufferReader& package) {
    const std::string matchID = buffer_read_guid(package);
    const int code = package.u8();
    if (!changeAnswered(MatchChange::Accept, matchID)) {
        log("Dropped the answer to an acceptance that was not asked for");
        return;
    }
    if (code == results::accepted) return;

    if (const GamePtr game = gameStore.find(matchID)) takeBackAcceptance(*game);
    // After the main menu has been made, so as to be in front of it.
    scr_menu_create_popup(resultText(
        code, "menu_main", {{results::tooManyMatches, "too_many_games_smol"}}, "accept_issue"));
}

void scr_network_game_piece_place_reply(BufferReader& package) {
    const std::string matchID = buffer_read_guid(package);
    changeAnswered(MatchChange::Move, matchID);
    const GamePtr game = gameStore.find(matchID);
    if (package.u8() != results::moveAccepted || !game) {
        log("Placement was incorrect. Downloading grid again");
        // The piece stays in view until the board tells whether it stands.
        if (game && game->sentMove) game->sentMove->refused = true;
        scr_network_send_game_board_data(matchID);
        return;
    }
    const MoveOutcome outcome = readMoveOutcome(package);
    if (outcome.turnCount != game->turnCount) {
        log("Wrong turncount. Downloading grid. My turncount is: ", game->turnCount,
            "   server is: ", outcome.turnCount);
        scr_network_send_game_board_data(matchID);
    } else if (lacksSentMove(*game)) {
        scr_network_send_game_board_data(matchID);
    }
    applyOutcome(*game, outcome);
}

void scr_network_game_piece_placed(BufferReader& package) {
    const GamePtr game = readMatch(package);
    if (!game) return;
    const OpponentMove move = readOpponentMove(package);

    if (!followsOn(*game, move)) {
        scr_network_send_game_board_data(game->identifier);
        // The match shows this move, or moves made since: the notice is behind it.
        if (move.outcome.turnCount <= game->turnCount) return;
    }
    game->turnCount = move.outcome.turnCount;
    applyOutcome(*game, move.outcome);
    // The view takes the mark off the move before, so it is told ahead of the record.
    const bool current = isCurrentGame(*game);
    if (current) showOpponentMove(*game, move);
    scr_set_piece(move.cell, move.slot, *game);
    if (!game->grid.contains(move.cell)) {
        game->lastPiece.reset();
    } else if (!current) {
        game->lastPiece = move.cell;
    }
    game->turn = move.nextTurn;
}

void scr_network_game_restart_reply(BufferReader& package) {
    // The game screen cleared the board when it sent the request.
    const std::string matchID = buffer_read_guid(package);
    changeAnswered(MatchChange::Restart, matchID);
    const GamePtr game = gameStore.find(matchID);
    if (!game) return;
    Restart restart = readRestart(package);
    if (game->sentMove && game->sentMove->before.turnCount == restart.turnCount) {
        // The user has been quicker than this reply, and has made the round's first move.
        restart.turn = game->turn;
        restart.turnCount = game->turnCount;
    }
    applyRestart(*game, restart);
    if (holdsLastRound(*game)) scr_network_send_game_board_data(game->identifier);
}

void scr_network_game_restarted(BufferReader& package) {
    const GamePtr game = readMatch(package);
    if (!game) return;
    const Restart restart = readRestart(package);
    // The match shows this round already, as the records of a resumed session may, or moves made
    // in it since.
    if (game->turnCount >= restart.turnCount) return;
    applyRestart(*game, restart);
    game->lastPiece.reset();
    game->grid.fill(Slot::None);
    if (isCurrentGame(*game)) boardView().startReset();
}

void scr_network_game_remove_reply(BufferReader& package) {
    const std::string matchID = buffer_read_guid(package);
    changeAnswered(MatchChange::Removal, matchID);
    if (package.u8() == results::accepted) {
        scr_remove_game(matchID);
    } else {
        log("Error when removing game from server");
    }
}

void scr_network_game_removed(BufferReader& package) {
    scr_remove_game(buffer_read_guid(package));
}

void scr_network_updated_piece_type(BufferReader& package) {
    const std::string userID = buffer_read_guid(package);
    const auto style = static_cast<PieceStyle>(package.s8());
    for (const GamePtr& game : gameStore.all()) {
        if (game_other_id(*game) == userID) game->originalOtherPiece = style;
    }
    scr_update_piecetype(userID, style);
}

}  // namespace kestrow
