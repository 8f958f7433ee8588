#include "platform/input.h"

#include "platform/utf8.h"

namespace kestrow {

namespace {

/// Typing with no text box in focus must not pile up for ever.
constexpr std::size_t typedKept = 1024;

}  // namespace

void Input::touchDown(int touch, Point position) {
    queue_.push_back({Event::Kind::TouchDown, touch, position});
}

void Input::touchMove(int touch, Point position) {
    queue_.push_back({Event::Kind::TouchMove, touch, position});
}

void Input::touchUp(int touch, Point position) {
    queue_.push_back({Event::Kind::TouchUp, touch, position});
}

void Input::turnWheel(int notchesUp) {
    queue_.push_back({Event::Kind::Wheel, notchesUp});
}

void Input::keyDown(Key key) {
    // Repeats that come faster than frames would pile up, and go on after the key is let go.
    if (!queue_.empty() && queue_.back().kind == Event::Kind::KeyDown &&
        queue_.back().value == code(key)) {
        return;
    }
    queue_.push_back({Event::Kind::KeyDown, code(key)});
}

void Input::keyUp(Key key) {
    queue_.push_back({Event::Kind::KeyUp, code(key)});
}

void Input::type(std::string_view text) {
    queue_.push_back({.kind = Event::Kind::Text, .text = decodeUtf8(text)});
}

void Input::resume() {
    queue_.push_back({Event::Kind::Resume});
}

void Input::beginFrame() {
    if (typed.size() > typedKept) typed.erase(0, typed.size() - typedKept);
    frame_ = {};
    for (; !queue_.empty() && !mustWait(queue_.front()); queue_.pop_front()) apply(queue_.front());
}

void Input::clearKey(Key key) {
    held_.reset(code(key));
    frame_.pressed.reset(code(key));
}

// A frame sees only the state after its events. So an event waits when it would hide a press or a
// release of this frame or move its place, or when its order against a key or a typed text of this
// frame would be lost.
bool Input::mustWait(const Event& event) const {
    switch (event.kind) {
        case Event::Kind::TouchDown:
        case Event::Kind::TouchUp:
            return frame_.touches.test(event.value) || frame_.pressed.any() || frame_.typed;
        case Event::Kind::TouchMove: return frame_.touches.test(event.value);
        case Event::Kind::KeyDown:
            return frame_.pressed.any() || frame_.typed || frame_.touches.any();
        case Event::Kind::KeyUp: return frame_.pressed.any();
        case Event::Kind::Text: return frame_.pressed.any() || frame_.touches.any();
        case Event::Kind::Wheel:
        case Event::Kind::Resume: break;
    }
    return false;
}

void Input::apply(const Event& event) {
    switch (event.kind) {
        case Event::Kind::TouchDown:
        case Event::Kind::TouchUp:
            touches_.at(event.value) = {event.kind == Event::Kind::TouchDown, event.position};
            frame_.touches.set(event.value);
            break;
        case Event::Kind::TouchMove: touches_.at(event.value).position = event.position; break;
        case Event::Kind::Wheel: frame_.wheel += event.value; break;
        case Event::Kind::KeyDown:
            held_.set(event.value);
            frame_.pressed.set(event.value);
            break;
        case Event::Kind::KeyUp: held_.reset(event.value); break;
        case Event::Kind::Text:
            typed += event.text;
            frame_.typed = true;
            break;
        case Event::Kind::Resume: frame_.resumed = true; break;
    }
}

}  // namespace kestrow
