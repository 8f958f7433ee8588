// The canvas's frames, targets and state.

#include "platform/canvas.h"

#include "platform/canvas_state.h"
#include "platform/window.h"

namespace kestrow {

// Defined here, where `State` is complete, because destroying the `unique_ptr` needs its full
// type.
Canvas::Canvas() = default;
Canvas::~Canvas() = default;

void Canvas::open(Window& window, const std::filesystem::path& imageFolder) {
    state_ = std::make_unique<State>(window, imageFolder);
    setScreenSize(window.size());
}

void Canvas::close() {
    state_.reset();
    font_ = {};
}

Size Canvas::screenSize() const {
    return state_->screen.size();
}

void Canvas::setScreenSize(Size size) {
    Surface& screen = state_->screen;
    if (screen.exists() && screen.size() == size) return;
    // The new layer is made before the old one is given up, so a failed creation leaves the old
    // one in use.
    Surface resized;
    resized.create(size);
    if (!resized.exists()) return;
    // The screen lies at the bottom of the target stack: it is the current target when nothing is
    // pushed, and otherwise the first one saved. That entry must change too, or drawing would go
    // on into the old texture.
    screen = resized;
    (state_->outerTargets.empty() ? state_->batcher.target : state_->outerTargets.front()) =
        screen.texture_;
}

void Canvas::present() {
    state_->batcher.endFrame(state_->screen.texture_);
    setScreenSize(screenSize());  // Makes the screen layer again if it was lost.
}

void Canvas::setAlign(HAlign horizontal, VAlign vertical) {
    halign_ = horizontal;
    valign_ = vertical;
}

void Canvas::setBlend(Blend blend) {
    state_->batcher.blend = blend;
}

void Canvas::setChannels(Channels channels) {
    state_->batcher.channels = channels;
}

void Canvas::pushTarget(const Surface& surface) {
    state_->outerTargets.push_back(state_->batcher.target);
    // A missing surface is still pushed, as a null target that the batcher ignores, so each push
    // keeps its matching pop.
    state_->batcher.target = surface.exists() ? surface.texture_ : nullptr;
}

void Canvas::popTarget() {
    // A pop without a push leaves the target alone.
    if (state_->outerTargets.empty()) return;
    state_->batcher.target = state_->outerTargets.back();
    state_->outerTargets.pop_back();
}

void Canvas::clear(Color color, double alpha) {
    state_->batcher.clear(tintOf(color, alpha));
}

std::optional<Bitmap> Canvas::readSurface(const Surface& surface) {
    if (!surface.exists()) return std::nullopt;
    // Reading renders what has been recorded so far, so a frame with reads in it may be rendered
    // even if it equals the last.
    return state_->batcher.read(surface.texture_);
}

Bitmap Canvas::readScreen() {
    return state_->batcher.read(state_->screen.texture_);
}

int Canvas::drawCalls() const {
    return state_->batcher.lastDrawCalls();
}

}  // namespace kestrow
