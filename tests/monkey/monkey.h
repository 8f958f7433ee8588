#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "monkey/dice.h"
#include "monkey/rivals.h"
#include "monkey/tally.h"
#include "monkey/wire.h"
#include "support/driver.h"

namespace kestrow::monkey {

/// One visit to a freshly installed program. The seed decides everything: the machine, the
/// settings, whether the server is honest, and all that the monkey and the other users do.
class Monkey {
public:
    Monkey(std::uint64_t seed, Tally& tally);

    /// Acts for at least that many frames, and checks each. Throws at the first fault.
    void run(int frames);

    [[nodiscard]] int frames() const { return frames_; }
    [[nodiscard]] std::string setting() const;
    /// All that was done, with the program's log in between.
    [[nodiscard]] const std::string& diary() const { return diary_; }
    [[nodiscard]] Bitmap picture() { return driver_.picture(); }

private:
    // monkey.cpp: time, and what comes over the program from outside.
    void install();
    void start();
    void act();
    void frame(double seconds = test::Driver::frameSeconds);
    void wait(int frames);
    void disturb();
    void readLog();
    void note(std::string_view what);
    void linger();
    void resize();
    void loseSurfaces();
    void render();
    void restart();
    void breakLine();
    void registerForPush();

    // gestures.cpp: input without a purpose.
    [[nodiscard]] Point anywhere();
    [[nodiscard]] Point somewhereLikely();
    [[nodiscard]] int anyFinger();
    void tap(Point at, int finger = 0);
    void pressKey(Key key);
    void type(std::string_view text);
    void letGo();
    void tapAnywhere();
    void tapTwoThings();
    void moveOneFinger();
    void drag();
    void pinch();
    void turnWheel();
    void hitKey();
    void typeNonsense();
    void paste();

    // errands.cpp: input with one.
    [[nodiscard]] const oMenuObject* chooseItem();
    bool tapTag(std::string_view tag);
    void tapItem();
    void doWhatTheScreenIsFor();
    [[nodiscard]] bool openOnlineMatch();
    void playMoves();
    void setUpMatch();
    void fillForm();
    void fill(const Handle<oMenuObjectTextBox>& box, std::string_view text);
    [[nodiscard]] std::string answerFor(const oMenuObjectTextBox& box);
    void goHome();
    [[nodiscard]] bool settle();

    std::uint64_t seed_;
    Tally& tally_;
    Dice dice_;
    test::Driver driver_;
    server::World world_;
    Wire wire_;
    Rivals rivals_;
    bool honestServer_;
    bool undisturbed_ = false;
    int frames_ = 0;
    int resetFrames_ = 0;               ///< For how long the board has been clearing.
    std::map<std::string, int> tried_;  ///< Taps on each screen's tags.
    std::string diary_;
};

}  // namespace kestrow::monkey
