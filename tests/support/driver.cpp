/*
 * Steps the program through scripted time and feeds it input as a user would. Time moves on in
 * `frame`, which the waits and input steps go through, so a test's course doesn't depend on the
 * machine's speed except where it waits for another thread. Input is put into the host's sampler
 * and then a frame is run, so that the program has seen it when the step returns. Texts and
 * pictures are taken by drawing the present state again, without passing time.
 */
#include "support/driver.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <utility>

#include "app/control.h"
#include "app/init.h"
#include "app/main_scene.h"
#include "foundation/display.h"
#include "foundation/numbers.h"
#include "foundation/random.h"
#include "ui/native_text_box.h"
#include "ui/popup.h"

namespace kestrow::test {

namespace {

constexpr int startUpFrames = 11;
/// The camera looks at the window on every fifth frame.
constexpr int cameraPeriod = 5;

template <class Item>
const oMenuObject* findTag(const std::vector<Handle<Item>>& items, std::string_view tag) {
    // Handles may be empty when their item is gone, so they are tested first. The first item with
    // the tag wins.
    for (const Handle<Item>& item : items) {
        if (item && item->tag == tag) return item.get();
    }
    return nullptr;
}

}  // namespace

Driver::~Driver() {
    // Runs before the base class is taken down, so the engine stops while the host it uses is
    // still there.
    engine.stop();
}

void Driver::start() {
    start(mainScene);
}

void Driver::start(Scene mainScene) {
    // Undoes an earlier `quit`, so that the same driver can start again.
    window.closed = false;
    engine.start(firstScene(std::move(mainScene)));
    // The seed is 1 for the first start and 2 for the second: starts differ from one another, but
    // a test repeats exactly.
    seedRandom(++starts_);
    // 11 + 6 * 5 = 41 frames, which gives the camera six looks at the window.
    frames(startUpFrames + 6 * cameraPeriod);
}

void Driver::startEmpty() {
    start([] {
        instance_create<oControl>();
        // Points are passed through as they are, as there is no scene to map them to.
        instance_create<oInput>([](Point onScreen) { return onScreen; });
    });
}

void Driver::quit() {
    window.closed = true;
    frame();
}

void Driver::frame(double seconds) {
    // The clock counts microseconds: a usual frame adds 16667, which the line below turns into 16
    // whole milliseconds on top of the start time. It moves on even when the engine is stopped.
    clock.now += roundToInt(seconds * 1e6);
    scriptedMilliseconds = clock.start * 1000 + clock.now / 1000;
    if (engine.running()) engine.frame();
}

void Driver::frames(int count) {
    for (; count > 0; --count) frame();
}

void Driver::wait(double seconds) {
    // Rounded to whole frames, so less than half a frame's time runs none.
    frames(roundToInt(seconds / frameSeconds));
}

bool Driver::waitUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before a frame is run, so one that already holds costs no time. Ten
    // seconds allow 600 frames, with a last test after the final one.
    for (int left = roundToInt(seconds / frameSeconds); !condition(); --left) {
        if (left == 0) return false;
        frame();
    }
    return true;
}

bool Driver::waitForOutside(const std::function<bool()>& condition, double seconds) {
    // Quick while the answer may be near, then in step with real time so that no time-out of the
    // program's own runs out early on a busy machine.
    constexpr int quickFrames = 60;
    int waited = 0;
    return waitUntil(
        [&] {
            if (condition()) return true;
            // The first 59 failed checks sleep 1 ms, later ones 16 ms, about the length of a
            // frame.
            std::this_thread::sleep_for(std::chrono::milliseconds(++waited < quickFrames ? 1 : 16));
            return false;
        },
        seconds);
}

void Driver::press(Point at, int touch) {
    host.input.touchDown(touch, at);
    frame();
}

void Driver::moveTo(Point at, int touch) {
    host.input.touchMove(touch, at);
    frame();
}

void Driver::release(int touch) {
    // Lifts the finger where it last was, so that the release adds no movement of its own.
    host.input.touchUp(touch, host.input.touchPosition(touch));
    frame();
}

void Driver::tap(Point at) {
    press(at);
    release();
}

void Driver::tap(const oMenuObject& item) {
    tap(item.pixelBox().centre());
}

void Driver::tapTag(std::string_view tag) {
    // Clears out the stack's top before it is read, so that the tag is looked up in the menu that
    // is really in front. Its buttons come before its toggles.
    pruneInputStackTop();
    const oMenuControl* menu = input_stack_top();
    const oMenuObject* item = menu != nullptr ? findTag(menu->buttons, tag) : nullptr;
    if (menu != nullptr && item == nullptr) item = findTag(menu->toggles, tag);
    if (item == nullptr) throw std::runtime_error("the top menu has no '" + std::string(tag) + "'");
    tap(*item);
}

void Driver::drag(Point from, Point to, int steps) {
    press(from);
    // `step` is a double so that the division keeps its fraction. From 20 to 170 in ten steps the
    // finger moves 15 pixels a frame.
    for (double step = 1; step <= steps; ++step) {
        moveTo({mix(from.x, to.x, step / steps), mix(from.y, to.y, step / steps)});
    }
    release();
}

void Driver::turn(const oMenuObjectSelector& selector, int entries) {
    const Point from = selector.pixelBox().centre();
    // The separation is a share of the parent's width: 0.5 of 400 pixels makes 200 an entry.
    // Positive counts drag to the left, which brings later entries in.
    const double entryWidth = selector.entrySeperation * selector.parent->pixelBox().width();
    press(from);
    moveTo({from.x - entries * entryWidth, from.y});
    frames(6);  // Held still for this long, it has no speed left.
    release();
}

void Driver::key(Key key) {
    host.input.keyDown(key);
    // Press and release get a frame each, so that the program sees the key down before it is up.
    frame();
    host.input.keyUp(key);
    frame();
}

void Driver::key(Key modifier, Key key) {
    host.input.keyDown(modifier);
    frame();
    this->key(key);
    host.input.keyUp(modifier);
    frame();
}

void Driver::type(std::string_view text) {
    if (host.device.onPhone()) {
        textFields().type(text);
    } else {
        host.input.type(text);
    }
    frames(2);
}

void Driver::fill(const oMenuObjectTextBox& box, std::string_view text) {
    tap(box);
    if (host.device.onPhone()) {
        native_textbox_set_text(box.externalTextbox, "");
    } else if (!box.input().empty()) {
        // Selects the old text and deletes it; an empty box needs neither.
        key(Key::Control, Key::A);
        key(Key::Backspace);
    }
    type(text);
}

void Driver::resize(Size size) {
    window.resize(size);
    // 15 frames hold three of the camera's looks at the window, so the new size is noticed
    // wherever in its cycle the change falls.
    frames(3 * cameraPeriod);
}

std::string Driver::popupText() {
    pruneInputStackTop();
    const oMenuControl* menu = input_stack_top();
    const auto* popup =
        menu != nullptr ? dynamic_cast<oMenuPopup*>(menu->parentController.get()) : nullptr;
    return popup != nullptr ? popup->labelText->source : "";
}

int Driver::popupCount() {
    return static_cast<int>(std::ranges::count_if(engine.objects(), [](const auto& object) {
        // Counts over all of the engine's objects and not the input stack, leaving out those that
        // no longer exist.
        return object->exists() && dynamic_cast<const oMenuPopup*>(object.get()) != nullptr;
    }));
}

std::vector<std::string> Driver::drawnTexts() {
    std::vector<std::string> texts;
    canvas.textWatcher = [&](std::string_view text) { texts.emplace_back(text); };
    engine.draw();
    // The watcher refers to the local list, so it must be gone before this returns.
    canvas.textWatcher = nullptr;
    return texts;
}

Bitmap Driver::picture() {
    const bool wasRasterising = std::exchange(window.rasterising, true);
    if (!wasRasterising) {
        // No surface holds what was drawn into it, so all are made and drawn again.
        Surface::loseAll();
        canvas.setScreenSize(canvas.screenSize());
        engine.draw();
    }
    Bitmap screen = canvas.readScreen();
    // Puts the earlier mode back, so that later frames aren't rasterised unless the test had asked
    // for it.
    window.rasterising = wasRasterising;
    return screen;
}

}  // namespace kestrow::test
