/*
 * Works out what one main menu row says, where and in which colours, and draws those pieces on
 * request. A caller first gets a card from cardOf, which measures the row's button, and passes it
 * to scr_main_menu_button_positions to get a filled RowContent. It then hands the texts and
 * markers to drawRowText and drawWinMarkers with an alpha of its own. Nothing is kept between
 * calls, so the time line follows the frame clock whenever the content is built again. Distances
 * are fractions of the card's size and scales are multiples of its unit, so a row keeps its
 * proportions at any width.
 */
#include "screens/main_menu/row_content.h"

#include "board/symbols.h"
#include "foundation/frame_clock.h"
#include "foundation/localization.h"
#include "foundation/sprites.h"
#include "foundation/strings.h"
#include "foundation/time_text.h"
#include "ui/drawing.h"

namespace kestrow {

namespace {

constexpr std::string_view section = "game_data";
constexpr Color sentInvitationGrey{0x888888};

// Seconds.
constexpr double day = 86400;
constexpr double endedMatchKept = 90 * day;
// An ended match mentions its expiry only when less than this is left, which is from 60 days after
// the last play.
constexpr double expiryWarning = 30 * day;
constexpr double justNow = 90;

/// A wording, and its size and its distance below the body's top in row widths.
struct Line {
    // Empty when there is nothing to say about time; the action line then takes a lower place.
    std::string text;
    double scale = 1;
    double y = 0;
};

bool usersTurn(const Game& game) {
    return game.turn == game.myPiece;
}

// Means something only while the game is an invitation: the user who holds Ring received it, and
// otherwise the user sent it.
bool invited(const Game& game) {
    return game.myPiece == Slot::Ring;
}

std::string withTime(std::string_view key, double seconds) {
    return localize_format(section, key, "%TIME%", scr_formatted_time_left(seconds));
}

std::string_view headerKey(const Game& game) {
    // Tested before the type, so that an invitation is headed by its direction and not by
    // "online".
    if (game.state == GameState::Invite) return invited(game) ? "in_invite" : "out_invite";
    switch (game.type) {
        case GameType::Local: return "local";
        case GameType::Computer: return "computer";
        case GameType::Online: return "online";
    }
    return "unknown";
}

Color headerColor(const Game& game) {
    if (game.state != GameState::Invite) return colors.primaryColor;
    return invited(game) ? colors.secondaryColor : sentInvitationGrey;
}

// The order of the tests matters. Local and computer games return before the state is looked at,
// so even when ended they show their round or their difficulty, and "won" or "lost" is left to
// online games. A local game with a roundCount of 0 reads as round 1.
std::string actionText(const Game& game) {
    if (game.type == GameType::Local)
        return localize_format(section, "round", "%NUM%", numberText(game.roundCount + 1.0));
    if (game.type == GameType::Computer) {
        if (game.aiDifficulty == Difficulty::Hard) return localize(section, "ai_hard");
        return localize(section, game.aiDifficulty == Difficulty::Normal ? "ai_normal" : "ai_easy");
    }
    // The turn of an ended round stays with its winner.
    if (game.state == GameState::End) return localize(section, usersTurn(game) ? "won" : "lost");
    return localize(section, usersTurn(game) ? "your_turn" : "their_turn");
}

// Games that aren't online tell how long ago they were played. Online games count down instead,
// either to the end of the turn or, once ended, to their expiry.
Line timeLine(const Game& game) {
    const double idle = frameClock.currentTimeStamp - game.lastPlayTime;
    if (game.type != GameType::Online) {
        return {idle > justNow ? withTime("last", idle) : localize(section, "last_now"), 0.9,
                0.185};
    }

    constexpr double y = 0.182;
    const bool urgent = usersTurn(game);
    // After 50 idle days 40 are left, which is no less than the warning span, so the line stays
    // empty. After 70 days it tells of the 20 that remain, and past 90 days the negative rest
    // becomes the "expiring" text instead of a time. Here usersTurn picks the wording by who won.
    if (game.state == GameState::End) {
        const double left = endedMatchKept - idle;
        if (left >= expiryWarning) return {"", 0, y};
        return {left < 0 ? localize(section, "expiring")
                         : withTime(urgent ? "expires_srs" : "expires", left),
                0.8, y};
    }
    const double left = game.turnLength - idle;
    // A negative rest never reaches withTime; a rest of exactly 0 is still shown as a time.
    if (left < 0) return {localize(section, urgent ? "no_left_srs" : "no_left"), 1, y};
    return {withTime(urgent ? "left_srs" : "left", left), 1, y};
}

// Up to mostWinPieces wins get a piece each, and at exactly that number the pieces are a little
// smaller and closer together. Beyond it, one piece stands beside a text such as "x12". With no
// wins both the pieces and the count stay empty, so nothing is drawn.
WinMarkers winMarkers(int wins, const RowCard& card, double y) {
    const double s = card.size;
    const double first = card.box.centre().x - 0.02 * s;
    const double scale = (wins == mostWinPieces ? 0.75 : 0.8) * card.unit();
    if (wins > mostWinPieces) {
        return {{{first, y, scale}},
                RowText{"x" + std::to_string(wins),
                        {first + 0.04 * s, y + 0.002 * s, scale},
                        0.45 * s,
                        fonts.medium}};
    }
    const double step = (wins == mostWinPieces ? 0.065 : 0.07) * s;
    WinMarkers markers;
    // On a card of size 1000, three wins, if below mostWinPieces, stand at -20, 50 and 120 from
    // the card's centre.
    for (int win = 0; win < wins; ++win) markers.pieces.push_back({first + win * step, y, scale});
    return markers;
}

std::array<RowText, 2> names(const Game& game, const RowCard& card) {
    const double s = card.size;
    const Point centre = card.box.centre();
    // One win of either player lifts both names, so they stay 0.12 of the width apart, the same
    // distance as between the two rows of markers.
    const double lift = game.player1Wins > 0 || game.player2Wins > 0 ? 0.02 : 0;
    // An online player's name is shown as it came, even if it looks like an inline key.
    const bool lookUp = game.type != GameType::Online || game.screenshotGame;
    const auto name = [&](const std::string& stored, double y) {
        return RowText{lookUp ? localize_inline(stored) : stored,
                       {centre.x - 0.05 * s, centre.y + (y - lift) * s, 1.15 * card.unit()},
                       0.52 * s,
                       fonts.fontLightInput};
    };
    return {name(game.player1Name, 0), name(game.player2Name, 0.12)};
}

}  // namespace

// The size is the button's width, not that of the box, which is slightly wider. It has to be set
// first, because unit() divides it: a button 500 wide gives a unit of 0.5, a box 502 wide and a
// header 63.5 high.
RowCard cardOf(const MatchRow& row, double drop) {
    const Rect button = row.button->pixelBox();
    RowCard card{.size = button.width()};
    card.box = Rect::around({button.centre().x, button.centre().y + drop}, 1004 * card.unit(),
                            button.height());
    card.headerBottom = card.box.y0 + 127 * card.unit();
    return card;
}

// Only the action, the time and the win markers follow bodyTop. The header, the names and the
// invitation are placed from the card's box and stay where they are when the caller passes another
// bodyTop.
RowContent scr_main_menu_button_positions(const Game& game, const RowCard& card, double bodyTop) {
    const double s = card.size;
    const double u = card.unit();
    const double margin = card.box.centre().x - 0.46 * s;
    const Line time = timeLine(game);
    const bool calling =
        game.type == GameType::Online && game.state != GameState::End && usersTurn(game);
    // Without a time line below it, the action moves down from 0.1 to 0.14 of the width.
    const double actionY = bodyTop + (time.text.empty() ? 0.14 : 0.1) * s;
    // Built for every game, whether or not it is an invitation; the caller decides if it is shown.
    const std::string invitation = localize_format(
        "menu_main", invited(game) ? "invited" : "invited_me", "%NAME%", game_other_player(game));

    return {
        .headerColor = headerColor(game),
        .header = {localize(section, headerKey(game)),
                   {margin - 0.02 * s, card.box.y0 + 0.07 * s, u},
                   0.96 * s,
                   fonts.medium},
        .action = {actionText(game),
                   {margin, actionY, calling ? u * 5 / 3 : u},
                   0.38 * s,
                   calling ? fonts.accent : fonts.medium},
        .time = {time.text, {margin, bodyTop + time.y * s, time.scale * u}, 0.33 * s, fonts.light},
        .wins = {winMarkers(game.player1Wins, card, bodyTop + 0.12 * s),
                 winMarkers(game.player2Wins, card, bodyTop + 0.24 * s)},
        .names = names(game, card),
        .invitation = {invitation,
                       {margin, card.box.y0 + 0.21 * s, 1.3 * u},
                       0.9 * card.box.width(),
                       fonts.fontLightInput},
    };
}

// Callers may pass an alpha that a fade has carried below zero; such a line is skipped, so they
// needn't limit it first.
void drawRowText(const RowText& line, Color color, double alpha, bool withEmoji) {
    if (alpha <= 0) return;  // Emoji would be drawn opaque all the same.
    canvas.setFont(line.font);
    canvas.setAlign(HAlign::Left, VAlign::Middle);
    const auto draw =
        withEmoji ? draw_text_scaled_colored_emoji_batched_fit : draw_text_scaled_colored_fit;
    draw(line.place.x, line.place.y, line.text, line.place.scale, color, alpha, line.maxWidth);
}

// Any slot but Cross takes the second player's symbol. The count, if there is one, is drawn in the
// text colour and not in the player's.
void drawWinMarkers(const WinMarkers& markers, const Game& game, Slot slot, int frame,
                    double alpha) {
    const SlotColors player = slotColors(slot);
    const Sprite symbol =
        symbolData(slot == Slot::Cross ? game.player1PieceType : game.player2PieceType)
            .pieceTypeSprite;
    for (const PiecePlace& piece : markers.pieces) {
        // The cell comes first, so that the symbol lies on top of it.
        for (const auto& [image, color] :
             {std::pair(sCell, player.back), std::pair(symbol, player.piece)}) {
            canvas.drawSprite(
                image, {piece.x, piece.y},
                {.frame = frame, .scale = piece.scale, .color = color, .alpha = alpha});
        }
    }
    if (markers.count) drawRowText(*markers.count, colors.textColor, alpha);
}

}  // namespace kestrow
