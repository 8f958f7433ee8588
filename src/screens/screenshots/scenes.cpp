/*
 * Fills the program with made-up matches and chats to be photographed. A scene number picks a row
 * of a table, whose theme is applied before its function adds matches to the game store and
 * adjusts what the match description has no field for, such as the difficulty or an ended state.
 * Most texts are given as inline keys; the two chat scenes hand theirs to the staged texts, which
 * look them up again when the language changes. Staging adds to what is there already and removes
 * nothing, so a scene staged twice leaves two sets of matches.
 */
#include "screens/screenshots/scenes.h"

#include <array>
#include <memory>

#include "engine/engine.h"
#include "foundation/account.h"
#include "foundation/frame_clock.h"
#include "foundation/theme.h"
#include "online/chat/chat.h"
#include "screens/screenshots/staged_match.h"

namespace kestrow {
namespace {

// Inline keys, not finished names: a mark, the section, a semicolon and the key. They must keep
// this form to be looked up in the language files.
constexpr const char* localPlayer1 = "¤game_data;player_1";
constexpr const char* localPlayer2 = "¤game_data;player_2";
constexpr const char* normalComputer = "¤game_data;name_normal";
constexpr const char* hardComputer = "¤game_data;name_hard";

// The same number gives the same name in every scene, so 3 is name_3 both in the list of matches
// and in the lost match. The ids behind a name are still new for each match.
std::string madeUpName(int number) {
    return "¤store_screenies;name_" + std::to_string(number);
}

// The text is shown as given and is not looked up again after a change of language, unlike one
// added through the staged texts. The age is in milliseconds, while the ages of matches are in
// seconds.
void addMessage(const Game& game, const std::string& sender, double millisecondsAgo,
                std::string text) {
    scr_chat_add_message(
        game_other_id(game),
        std::make_shared<ChatMessage>(sender, frameClock.currentTimeStampMS - millisecondsAgo,
                                      std::move(text), true));
}

// A running match with 14 pieces on each side, which fits player 1 being next to move. The last
// move is a cell of the whole grid and not of the rows, which are centred on it: two more rows
// would move the block up by one cell, and the marked cell would then lie on a different
// character. Rows and last move therefore have to be changed together.
void onlineMatch(StagedTexts& /*texts*/) {
    script_make_game_for_screenshot({.player1Name = madeUpName(1),
                                     .player2Name = madeUpName(2),
                                     .type = GameType::Online,
                                     .player1Wins = 3,
                                     .player2Wins = 6,
                                     .age = 3600,
                                     .lastMove = Cell{35, 35},
                                     .rows = {
                                         ".o......o",  //
                                         ".oxooo.x.",  //
                                         "oxxxxox..",  //
                                         "..oxxxxo.",  //
                                         "....xo...",  //
                                         "...ooxx..",  //
                                         "......o..",  //
                                     }});
}

// Three matches without rows, so their boards stay empty and only names, scores and ages matter.
// The ages are 10 hours, 12 hours and 23.1 hours, all less than a day.
void listOfMatches(StagedTexts& /*texts*/) {
    script_make_game_for_screenshot({.player1Name = madeUpName(1),
                                     .player2Name = madeUpName(3),
                                     .type = GameType::Online,
                                     .player1Wins = 5,
                                     .player2Wins = 6,
                                     .age = 36000});
    Game& game = script_make_game_for_screenshot({.player1Name = madeUpName(1),
                                                  .player2Name = hardComputer,
                                                  .type = GameType::Computer,
                                                  .player1Wins = 3,
                                                  .player2Wins = 12,
                                                  .age = 43200});
    // The name of the opponent is only a text. The difficulty has to be set to agree with it, as
    // it does not follow from the name.
    game.aiDifficulty = Difficulty::Hard;
    script_make_game_for_screenshot({.player1Name = madeUpName(1),
                                     .player2Name = madeUpName(4),
                                     .type = GameType::Online,
                                     .player1Wins = 5,
                                     .player2Wins = 6,
                                     .age = 83160});
}

// Another running match with equal sides, 17 pieces each. Replacing a single piece would upset
// that balance, so changes to the rows are best made in pairs.
void normalComputerMatch(StagedTexts& /*texts*/) {
    Game& game = script_make_game_for_screenshot({.player1Name = madeUpName(5),
                                                  .player2Name = normalComputer,
                                                  .type = GameType::Computer,
                                                  .player1Wins = 11,
                                                  .player2Wins = 3,
                                                  .age = 3600,
                                                  .lastMove = Cell{31, 33},
                                                  .rows = {
                                                      ".xoooxo..",  //
                                                      "ox.xxo...",  //
                                                      ".x.oxxxo.",  //
                                                      ".o.oxxxox",  //
                                                      "....oxox.",  //
                                                      ".....xo.o",  //
                                                      ".....ox..",  //
                                                      ".......o.",  //
                                                  }});
    game.aiDifficulty = Difficulty::Normal;
}

// The rows hold 15 crosses and 14 rings, so the crosses moved last. Five of them form the winning
// diagonal, from the second column of the third row down to the sixth column of the seventh. The
// state is set by hand, because writing the rows into the grid does not end a match.
void chatAfterAWin(StagedTexts& texts) {
    Game& game = script_make_game_for_screenshot({.player1Name = madeUpName(6),
                                                  .player2Name = madeUpName(7),
                                                  .type = GameType::Online,
                                                  .player1Wins = 7,
                                                  .player2Wins = 4,
                                                  .age = 50,
                                                  .symbols = {Symbol::Cross, Symbol::Cat},
                                                  .lastMove = Cell{31, 32},
                                                  .rows = {
                                                      ".....o...",  //
                                                      "..o.x....",  //
                                                      ".x.xo....",  //
                                                      "..xoxxoxo",  //
                                                      ".xoxxxox.",  //
                                                      "o...xoxo.",  //
                                                      ".....x.o.",  //
                                                      "....o.o..",  //
                                                  }});
    game.state = GameState::End;
    // Makes the user player 1, the side with the crosses, so the picture shows a win and the lines
    // of player 1 are the user's own.
    account.userID = game.player1;
    // Needed after the match is made, since it takes the keys from the name fields and puts the
    // localized names in their place.
    texts.players(game);

    // The counter ties the order of the calls to the keys: the third call posts chat_3, sent by
    // player 1 and dated 40 seconds, or 40,000 milliseconds, ago. The calls run from the oldest
    // line to the newest. With the last move 50 seconds old, two lines come before it and four
    // after.
    int line = 0;
    const auto say = [&](const std::string& sender, double secondsAgo) {
        texts.message(game_other_id(game), sender,
                      frameClock.currentTimeStampMS - 1000 * secondsAgo,
                      "¤store_screenies;chat_" + std::to_string(++line));
    };
    say(game.player2, 80);
    say(game.player2, 70);
    say(game.player1, 40);
    say(game.player2, 30);
    say(game.player2, 20);
    say(game.player1, 1);
}

// Here the five in a row are crosses as well, from the first column of the fourth row down to the
// fifth column of the eighth, but the user holds the rings and so has lost.
void unreadChatAfterALoss(StagedTexts& texts) {
    Game& game = script_make_game_for_screenshot({.player1Name = madeUpName(8),
                                                  .player2Name = madeUpName(3),
                                                  .type = GameType::Online,
                                                  .player1Wins = 4,
                                                  .player2Wins = 7,
                                                  .age = 3600,
                                                  .symbols = {Symbol::Cross, Symbol::Cat},
                                                  .lastMove = Cell{30, 33},
                                                  .rows = {
                                                      "......o..",  //
                                                      ".....xxox",  //
                                                      "...ox..o.",  //
                                                      "xoox..o..",  //
                                                      "oxxxooox.",  //
                                                      ".oxxoxx..",  //
                                                      ".oxxxoo..",  //
                                                      "...oxx...",  //
                                                      ".....oo..",  //
                                                  }});
    game.state = GameState::End;
    // Must come before the messages are added: with the user on the side of player 2, the other
    // player is player 1, under whose id the chat is looked up below.
    game.myPiece = Slot::Ring;
    texts.players(game);

    // The messages are 3 milliseconds old and the read mark below is 5 seconds old, so all three
    // count as newer than what was read.
    for (int i = 0; i < 3; ++i) addMessage(game, game.player1, 3, "read me pls");
    // The chat exists by now because the messages were added to it.
    Chat& chat = chats.at(game.player1);
    chat.readTimeStamp = frameClock.currentTimeStampMS - 5000;
    // Ten million seconds are about 115 days, so the typing time lies ahead for as long as a
    // capture can take.
    chat.otherUserTypingTime = RunClock::now() + RunSeconds(10'000'000);
}

// Both names are keys for the players of a shared device. The board has 11 pieces on each side and
// is 6 columns wide, narrower than the others.
void localMatch(StagedTexts& /*texts*/) {
    Game& game = script_make_game_for_screenshot({.player1Name = localPlayer1,
                                                  .player2Name = localPlayer2,
                                                  .type = GameType::Local,
                                                  .player1Wins = 3,
                                                  .player2Wins = 4,
                                                  .age = 3600,
                                                  .lastMove = Cell{35, 35},
                                                  .rows = {
                                                      "o.....",  //
                                                      ".xoo..",  //
                                                      "..x.x.",  //
                                                      "oxxxxo",  //
                                                      "x.xox.",  //
                                                      ".oxooo",  //
                                                      "..o...",  //
                                                      "......",  //
                                                  }});
    // The rounds have to agree with the scores: 3 wins and 4 wins make 7.
    game.roundCount = 7;
}

// Two matches with empty boards, the online one 23.1 hours old and the local one 4 hours old.
void onlineAndLocalMatch(StagedTexts& /*texts*/) {
    script_make_game_for_screenshot({.player1Name = madeUpName(4),
                                     .player2Name = madeUpName(5),
                                     .type = GameType::Online,
                                     .player1Wins = 7,
                                     .player2Wins = 8,
                                     .age = 83160});
    Game& game = script_make_game_for_screenshot({.player1Name = localPlayer1,
                                                  .player2Name = localPlayer2,
                                                  .type = GameType::Local,
                                                  .player1Wins = 26,
                                                  .player2Wins = 20,
                                                  .age = 14400});
    // Again the sum of the wins, 26 and 20.
    game.roundCount = 46;
}

// A running match with 15 pieces on each side. The difficulty is set below to agree with the name
// of the opponent.
void hardComputerMatch(StagedTexts& /*texts*/) {
    Game& game = script_make_game_for_screenshot({.player1Name = madeUpName(2),
                                                  .player2Name = hardComputer,
                                                  .type = GameType::Computer,
                                                  .player1Wins = 3,
                                                  .player2Wins = 16,
                                                  .age = 3600,
                                                  .lastMove = Cell{32, 32},
                                                  .rows = {
                                                      "o......",  //
                                                      ".x.o...",  //
                                                      ".oxxxxo",  //
                                                      ".ooxox.",  //
                                                      ".oxxxo.",  //
                                                      ".oxx.o.",  //
                                                      ".xxo...",  //
                                                      "oox....",  //
                                                      "..o....",  //
                                                  }});
    game.aiDifficulty = Difficulty::Hard;
}

// One row of the table. The function is a plain pointer, so a lambda can stand in its place only
// if it captures nothing.
struct StagedScene {
    const char* theme;  ///< Null keeps the current one.
    void (*stage)(StagedTexts& texts);
};

// The position is the scene number, and so also the function key: the first row is scene 0 on F1.
// Moving a row renumbers the scenes. A new one needs the count in the header raised, and a count
// raised without a row would leave a null function that staging would call. The restart has to
// stay last, as the touch strip offers only the first eight.
constexpr std::array<StagedScene, screenshotSceneCount> scenes{{
    {"¤themes;default", onlineMatch},
    {"¤themes;default", listOfMatches},
    {"¤themes;pastel", normalComputerMatch},
    {"¤themes;default", chatAfterAWin},
    {"¤themes;dark", localMatch},
    {"¤themes;dark", onlineAndLocalMatch},
    {"¤themes;default", unreadChatAfterALoss},
    {"¤themes;default", hardComputerMatch},
    {nullptr, [](StagedTexts& /*texts*/) { engine.restart(); }},
}};

}  // namespace

void stageScreenshotScene(int number, StagedTexts& texts) {
    // The number may have been typed freely, so it is checked before it is used as an index.
    if (number < 0 || number >= screenshotSceneCount) return;
    const StagedScene& scene = scenes.at(number);
    if (scene.theme != nullptr) scr_theme_apply(scene.theme);
    scene.stage(texts);
}

}  // namespace kestrow
