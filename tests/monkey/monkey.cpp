/*
 * Runs one seeded visit: builds a machine and a server world, installs settings and perhaps an
 * account, then picks weighted actions until enough frames have passed. Actions let time pass
 * through frame(), which steps the wire, lets rivals or a lying server interfere, advances the
 * program, and then checks its log and state. A failed require() leaves run() as an exception, and
 * the diary written by note() tells what came before. For a seed to repeat, random choices must
 * come from dice_ or another generator seeded from it, and their order matters.
 */
#include "monkey/monkey.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <thread>

#include "board/game_store.h"
#include "board/screen/game_control.h"
#include "foundation/random.h"
#include "foundation/settings.h"
#include "monkey/checks.h"
#include "opponent/opponent.h"
#include "platform/files.h"

namespace {

// Stands in for OpenSSL's randomness. makeMachine() seeds it, so tokens and ids drawn through
// RAND_bytes repeat with the seed.
std::mt19937 secretsGenerator;  // NOLINT(cert-msc51-cpp)

}  // namespace

// NOLINTNEXTLINE(bugprone-reserved-identifier): the linker puts this in place of OpenSSL's own.
extern "C" int __wrap_RAND_bytes(unsigned char* bytes, int count) {
    // generate_n takes its generator by value. Without std::ref a copy would advance instead, and
    // each call would give the same bytes again.
    std::generate_n(bytes, count, std::ref(secretsGenerator));
    return 1;
}

namespace kestrow::monkey {
namespace {

constexpr int longestReset = 1500;  ///< Frames.

struct System {
    OperatingSystem system;
    const char* name;
};
constexpr std::array<System, 4> systems{{{OperatingSystem::Linux, "Linux"},
                                         {OperatingSystem::Android, "Android"},
                                         {OperatingSystem::Windows, "Windows"},
                                         {OperatingSystem::IOS, "iOS"}}};

const System& systemFor(std::uint64_t seed) {
    // Consecutive seeds go through the systems in turn: seed 6 gives 6 % 4 = 2, which is Windows.
    // setting() relies on getting the same answer for the same seed.
    return systems.at(seed % systems.size());
}

test::Machine makeMachine(std::uint64_t seed, Dice& dice) {
    secretsGenerator.seed(seed);
    // The server reads the program's scripted clock, in milliseconds, so both agree on the time
    // and it repeats with the seed.
    server::serverTime = [] { return static_cast<std::uint64_t>(host.clock->utcSeconds()) * 1000; };
    test::Machine machine = test::machineWith(systemFor(seed).system);
    machine.device.language = dice.pick({"en", "sv", "it", "fi"});
    machine.device.iPad = machine.device.system == OperatingSystem::IOS && dice.oneIn(2);
    if (machine.device.onPhone()) machine.dpi = dice.pick({160.0, 320.0});
    return machine;
}

/// The solver's thread keeps no scripted time, so its answer is awaited.
void awaitSolver() {
    // Real time, not scripted time, because the solver runs on a real thread. The limit turns a
    // hanging solver into a reported fault.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    for (takeSolverAnswers(); opponent.solver; takeSolverAnswers()) {
        require(std::chrono::steady_clock::now() < limit, "the solver never answers");
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

}  // namespace

// The order of the members matters: dice_ must exist before makeMachine() draws from it, and
// world_ before the wire and the rivals refer to it. Every third seed gets a lying server. As 3
// and 4 share no factor, any 12 consecutive seeds pair each system with both an honest server two
// times and a lying one once.
Monkey::Monkey(std::uint64_t seed, Tally& tally)
    : seed_(seed),
      tally_(tally),
      dice_(seed),
      driver_(makeMachine(seed, dice_)),
      wire_(driver_, world_, dice_),
      rivals_(world_, dice_),
      honestServer_(seed % 3 != 0) {
    install();
}

void Monkey::install() {
    settings = {.tweenEnabled = !dice_.oneIn(3),
                .tweenMenuEnabled = !dice_.oneIn(3),
                .developerMode = dice_.oneIn(2)};
    scr_save_save();
    driver_.credentials.available = !dice_.oneIn(4);
    // Time passes while the built-in search works, so that it takes several frames.
    driver_.clock.perReading = 500;
    // One visit in three starts without an account, so the program has to deal with a user who
    // isn't logged in.
    if (dice_.oneIn(3)) return;

    // Not null, because the constructor of rivals_ has already signed this name up. The same token
    // goes to the server's user and to the program's account, so that the two match.
    server::User& user = *world_.userNamed(Rivals::monkeyName);
    account = {.token = user.tokens.emplace_back(server::makeRandom<SessionToken>())};
    scr_save_account();
}

// Reads the live settings, so it describes the start of the visit only when called before run(),
// as main does.
std::string Monkey::setting() const {
    const auto onOrOff = [](bool on) { return on ? "on" : "off"; };
    return std::string(systemFor(seed_).name) + ", board animations " +
           onOrOff(settings.tweenEnabled) + ", menu animations " +
           onOrOff(settings.tweenMenuEnabled) + (honestServer_ ? ", honest" : ", lying") +
           " server";
}

// The count is compared between actions, and an action may take many frames, so the visit usually
// runs somewhat past `frames`.
void Monkey::run(int frames) {
    start();
    while (frames_ < frames) act();
    goHome();
}

void Monkey::start() {
    // No phone starts a program in a window without a size.
    if (driver_.window.size().empty()) driver_.window.resize(driver_.window.displaySize());
    driver_.start();
    // This file would mean that the program set aside its own saved games as unreadable. Checking
    // at each start also covers restarts.
    require(!fileExists(host.saveArea / "games.json.damaged"),
            "the program can't read its own file");
}

void Monkey::act() {
    struct Action {
        int weight;
        std::string_view name;
        void (Monkey::*run)();
    };
    static constexpr Action actions[] = {
        {300, "tap an item", &Monkey::tapItem},
        {150, "do what the screen is for", &Monkey::doWhatTheScreenIsFor},
        {50, "tap anywhere", &Monkey::tapAnywhere},
        {25, "tap two things at once", &Monkey::tapTwoThings},
        {25, "move one finger", &Monkey::moveOneFinger},
        {50, "drag", &Monkey::drag},
        {20, "pinch", &Monkey::pinch},
        {20, "turn the wheel", &Monkey::turnWheel},
        {40, "hit a key", &Monkey::hitKey},
        {20, "type nonsense", &Monkey::typeNonsense},
        {20, "paste", &Monkey::paste},
        {30, "linger", &Monkey::linger},
        {20, "resize", &Monkey::resize},
        {10, "lose the surfaces", &Monkey::loseSurfaces},
        {8, "break the line", &Monkey::breakLine},
        {6, "go home", &Monkey::goHome},
        {2, "register for push messages", &Monkey::registerForPush},
        {2, "restart", &Monkey::restart},
        {1, "render", &Monkey::render},
    };
    // The weights add up to 799, so an item is tapped in about 38 of 100 actions and a picture is
    // rendered in about one of 800.
    const Action& action = dice_.pickByWeight(actions);
    // Noted before it runs, so that the diary names the action in which a fault was thrown.
    note(action.name);
    (this->*action.run)();
    // Mostly in the middle of whatever that has set moving.
    wait(dice_.between(0, dice_.pick({0, 3, 25})));
}

void Monkey::frame(double seconds) {
    if (undisturbed_) {
        wire_.stepPromptly();
    } else {
        disturb();
        // Now and then a frame takes no time at all, or as much as a minute, as after a program
        // has been suspended.
        if (dice_.oneIn(150)) seconds = dice_.pick({0.0, 0.1, 0.5, 0.99, 3.0, 0.2, 0.3, 60.0});
        wire_.step();
    }
    driver_.frame(seconds);
    ++frames_;
    if (!engine.running()) {
        note("the program has ended, and is started again");
        start();
    }
    // The developer options restart the program, which then draws a seed of its own.
    if (instance_find<oGameControl>() == nullptr) {
        require(driver_.waitUntil(instance_find<oGameControl>), "start-up never ends");
        // Seeded again from the visit's own numbers, or whatever the program draws after its
        // restart would differ between runs.
        seedRandom(seed_ + frames_);
    }
    // Awaited before the checks, so that the frame in which an answer arrives doesn't depend on
    // the speed of the real machine.
    awaitSolver();

    readLog();
    checkFrame();
    // Counts resetting frames in a row; a single frame without a reset sets it back to 0.
    resetFrames_ = boardView().enabled && boardView().resetting ? resetFrames_ + 1 : 0;
    require(resetFrames_ < longestReset, "a reset never ends");
    tally_.look();
}

void Monkey::readLog() {
    // The exchange empties the log as it is read, so each line is handled once.
    for (const std::string& line : std::exchange(driver_.desktop.log, {})) {
        if (line.ends_with("Updated depth") || line.find("AI val") != line.npos) continue;
        note("log: " + line);
        require(line.find("GRIDS DO NOT MATCH") == line.npos, "the board has lost its grid");
        // Damaged packets are a fault only with an honest server, since wire_.forge() may cause
        // them otherwise.
        require(line.find("damaged packet") == line.npos || !honestServer_,
                "the program can't read an honest server's package");
    }
}

void Monkey::wait(int frames) {
    for (; frames > 0; --frames) frame();
}

void Monkey::disturb() {
    // Without a user on the wire there is no one to act upon. On average a rival acts once in 12
    // frames.
    if (wire_.user() && dice_.oneIn(12)) note(rivals_.act(server::Id(*wire_.user())));
    if (honestServer_) return;
    // Kept to lying servers, because the program isn't told of these deeds and its picture of the
    // world may then be wrong.
    if (wire_.user() && dice_.oneIn(150)) note(rivals_.actAs(server::Id(*wire_.user())));
    if (dice_.oneIn(100)) {
        note("the server lies");
        wire_.forge();
    }
}

void Monkey::note(std::string_view what) {
    diary_ += std::to_string(frames_) + " [" + topScreen() + "] " + std::string(what) + '\n';
}

void Monkey::linger() {
    // Up to 30 frames of 0.15 seconds, thus at most 4.5 seconds unless frame() changes a length.
    for (int count = dice_.between(1, 30); count > 0; --count) frame(0.15);
}

void Monkey::resize() {
    const auto side = [&] { return dice_.pick({0, 1, 2, dice_.between(3, 60), 500, 4000}); };
    const Size usual = dice_.pick<Size>({{540, 960}, {360, 800}, {768, 1024}, {1280, 720}});
    // Braces evaluate from left to right, so width and height take their dice in a fixed order.
    // Either may be 0, which start() later corrects if the program has to start again.
    const Size odd{side(), side()};
    const Size size = dice_.oneIn(4) ? odd : usual;
    note(std::to_string(size.width) + " x " + std::to_string(size.height));
    driver_.window.resize(size);
    if (dice_.oneIn(4)) driver_.window.move(anywhere());
}

void Monkey::loseSurfaces() {
    Surface::loseAll();
    host.input.resume();
}

/// Frames are only recorded, but for this one, which goes through the graphics driver.
void Monkey::render() {
    const Size size = canvas.screenSize();
    require(driver_.picture().size == size, "the picture is not the screen's size");
}

void Monkey::restart() {
    tally_.count("restarted");
    // Taken before quitting, to be compared with what the program has loaded after the new start.
    const std::vector<GamePtr> before = gameStore.all();
    driver_.quit();
    start();
    checkKept(before);
}

void Monkey::breakLine() {
    tally_.count("line cut or stalled");
    // The first pick sets the upper bound, so short breaks are common and long ones reach 400
    // frames.
    const int frames = dice_.between(0, dice_.pick({30, 400}));
    if (dice_.oneIn(2)) {
        wire_.cut(frames);
    } else {
        wire_.stall(frames);
    }
}

void Monkey::registerForPush() {
    JsonObject event;
    event.setText("type", "register");
    event.setText("reg_id", std::to_string(frames_));
    host.pushEvents.push_back(std::move(event));
}

}  // namespace kestrow::monkey
