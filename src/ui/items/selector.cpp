/*
 * Moves a carousel by inertia and by finger, and builds selectors from entries, texts or a range
 * of integers. A step first applies the current speed, then lets a held finger set the speed for
 * the next step, so the entries trail the finger by one step. positionX is the exact place, and
 * selectedIndex follows it as the nearest whole entry. Drags are divided by entrySeperation, which
 * drawing keeps up to date.
 */
#include "ui/items/selector.h"

#include <cmath>
#include <utility>

#include "foundation/audio.h"
#include "foundation/containers.h"
#include "foundation/frame_clock.h"
#include "foundation/numbers.h"
#include "foundation/random.h"
#include "ui/menu.h"

namespace kestrow {

// Maps the unbounded index onto data: with 5 entries, -1 gives 4 and 7 gives 2. The size is the
// divisor, so data must hold an entry.
int oMenuObjectSelector::wrapped(int index) const {
    return static_cast<int>(mod_negative(index, static_cast<double>(data.size())));
}

void oMenuObjectSelector::step(std::optional<int> pressedTouch) {
    if (enabled) move();
    if (pressedFinger) {
        followDrag();
    } else if (pressedTouch) {
        offerTouch(*pressedTouch);
    }
}

void oMenuObjectSelector::move() {
    const double dt = frameClock.deltaTimeGameS;
    const double rest = -selectedIndex;
    // A free carousel that has almost stopped between entries is pulled to the nearest one. With
    // selectedIndex 2 the rest is -2, so at -2.3 and speed 0 the pull is 0.3 * 0.2 * dt.
    if (!pressedFinger && positionX != std::floor(positionX) && std::abs(speedX) < dt / 5) {
        const double pull = std::abs(positionX + speedX - rest) * 0.2 * dt;
        speedX += positionX < rest ? pull : -pull;
    }
    if (speedX == 0) return;

    positionX += speedX;
    // Decay by a factor only approaches zero. The small fixed shift brings the speed to exactly 0,
    // which the early return above tests for.
    speedX = value_shift(lerp_time(speedX, 0, 0.8, 1.2 * dt), 0, dt / 1000);
    const int middle = roundToInt(-positionX);
    // The exchange stores the new middle and yields the old one, so the report and the tick come
    // only when another entry reaches the middle.
    if (std::exchange(selectedIndex, middle) == middle) return;
    parent->updatedSelector = *this;
    audio_play(Sound::SelectorTick, 0.5, randomBetween(0.9, 1.05));
}

void oMenuObjectSelector::offerTouch(int index) {
    Touch& touch = parent->inputController->touches.at(index);
    const Point point = parent->fractionsOf(touch.pressGui);
    if (touch.touchCompleted || touch.touchAction != TouchAction::Free || !takesTouches() ||
        !scr_calculate_button_area().contains(point))
        return;
    // Starting from the press point makes the first drag step count the movement since the press.
    // The new touchAction stops others that look for a Free touch.
    pressedFinger = index;
    pressedLastX = point.x;
    touch.touchAction = TouchAction::SelectorDrag;
}

void oMenuObjectSelector::followDrag() {
    const Touch& touch = parent->inputController->touches.at(*pressedFinger);
    if (!touch.touchPressed || !takesTouches()) {
        pressedFinger.reset();
        // The average over the last samples becomes the fling speed, so one uneven last frame
        // doesn't decide it.
        speedX = array_average(lastSpeedsX);
        return;
    }
    const double fingerX = menu_object_gui_to_x(*parent, touch.positionGui.x);
    speedX = (fingerX - std::exchange(pressedLastX, fingerX)) / entrySeperation;
    pushSample(lastSpeedsX, speedX);
}

oMenuObjectSelector& scr_menu_create_selector(oMenuControl& menu, double x, double y,
                                              std::vector<SelectorEntry> entries, int initialIndex,
                                              std::string sample) {
    auto& selector = menu.add<oMenuObjectSelector>(menu.selectors, x, y);
    selector.data = std::move(entries);
    selector.standardSeperation = std::move(sample);
    scr_menu_selector_set_position(selector, initialIndex);
    return selector;
}

oMenuObjectSelector& scr_menu_create_selector(oMenuControl& menu, double x, double y,
                                              const std::vector<std::string>& texts,
                                              std::string_view initial, std::string sample) {
    std::vector<SelectorEntry> entries;
    entries.reserve(texts.size());
    for (const std::string& text : texts) entries.push_back({.text = text});
    oMenuObjectSelector& selector =
        scr_menu_create_selector(menu, x, y, std::move(entries), 0, std::move(sample));
    // Without a match the carousel stays at 0, set by the call above. Among equal texts the first
    // wins.
    scr_menu_selector_set_position(selector, initial);
    return selector;
}

oMenuObjectSelector& scr_menu_create_selector(oMenuControl& menu, double x, double y,
                                              int boundLower, int boundHigher, int initial,
                                              std::string sample) {
    std::vector<SelectorEntry> entries;
    for (int value = boundLower; value <= boundHigher; ++value)
        entries.push_back({.text = std::to_string(value)});
    // The index counts from the lower bound: 5 in a range from 3 to 7 is entry 2.
    return scr_menu_create_selector(menu, x, y, std::move(entries), initial - boundLower,
                                    std::move(sample));
}

void scr_menu_selector_set_position(oMenuObjectSelector& selector, int index) {
    selector.selectedIndex = index;
    selector.positionX = -index;
}

void scr_menu_selector_set_position(oMenuObjectSelector& selector, std::string_view text) {
    for (int index = 0; index < std::ssize(selector.data); ++index) {
        if (selector.data[index].text != text) continue;
        scr_menu_selector_set_position(selector, index);
        return;
    }
}

}  // namespace kestrow
