/*
 * Takes a scene's objects through the phases of a frame, and owns them from `add` until `sweep`
 * frees them. A phase walks a snapshot of plain pointers, so handlers may create or destroy
 * objects meanwhile: `destroy` only marks an object, and its memory stays until the sweep. A
 * requested end or change of scene waits until the frame's own sweep is done, when no handler is
 * running any more.
 */
#include "engine/engine.h"

#include <algorithm>

#include "platform/canvas.h"
#include "platform/host.h"

namespace kestrow {

void Engine::start(Scene first) {
    first_ = std::move(first);
    next_ = nullptr;
    running_ = true;
    ending_ = false;
    enter(first_);
}

void Engine::frame() {
    const std::int64_t now = host.clock->microseconds();
    // Stores the new start and yields the old one in a single step.
    frameMicroseconds_ = now - std::exchange(frameStart_, now);
    if (!host.window->pollEvents(host.input)) end();
    host.input.beginFrame();

    run(&Object::betweenFrames);
    run(&Object::beforeUpdate);
    runUpdate();
    run(&Object::afterUpdate);
    draw();
    sweep();

    // An end wins over a change of scene requested in the same frame.
    if (ending_) {
        stop();
    } else if (next_) {
        // `next_` is emptied before the scene is built, so a change requested during the building
        // is kept for the next frame.
        enter(std::exchange(next_, nullptr));
    }
}

void Engine::draw() {
    run(&Object::worldDraw);
    run(&Object::overlayBegin);
    std::vector<Object*> backToFront = snapshot();
    // The sort must be stable, since the snapshot's order of creation decides between equal
    // depths.
    std::stable_sort(backToFront.begin(), backToFront.end(),
                     [](const Object* a, const Object* b) { return a->depth > b->depth; });
    for (Object* object : backToFront) {
        // An earlier object's drawing may have destroyed this one.
        if (object->exists()) object->overlayDraw();
    }
    run(&Object::overlayEnd);
    canvas.present();
}

void Engine::stop() {
    destroyAll();
    running_ = false;
}

void Engine::add(std::unique_ptr<Object> object) {
    // An object arrives here after those that its constructor made, but belongs before them.
    const auto place =
        std::upper_bound(objects_.begin(), objects_.end(), object,
                         [](const auto& a, const auto& b) { return a->serial_ < b->serial_; });
    objects_.insert(place, std::move(object));
}

std::vector<Object*> Engine::snapshot() const {
    std::vector<Object*> objects;
    objects.reserve(objects_.size());
    for (const auto& object : objects_) objects.push_back(object.get());
    return objects;
}

void Engine::run(Handler handler) const {
    for (Object* object : snapshot()) {
        if (object->exists()) (object->*handler)();
    }
}

void Engine::runUpdate() const {
    const std::vector<Object*> objects = snapshot();
    // Three passes over one snapshot put the stage before the order of creation. An object made by
    // a menu's update waits for the next phase.
    for (const UpdateStage stage : {UpdateStage::Menus, UpdateStage::Items, UpdateStage::Others}) {
        for (Object* object : objects) {
            if (object->stage_ == stage && object->exists()) object->update();
        }
    }
}

void Engine::enter(const Scene& scene) {
    destroyAll();
    // Taken before the scene is built, so the first frame's time includes the building.
    frameStart_ = host.clock->microseconds();
    scene();
    run(&Object::sceneStart);
}

void Engine::destroyAll() {
    // A `cleanUp` may create further objects, which the snapshot misses, so this repeats until
    // none are left.
    while (!objects_.empty()) {
        run(&Object::destroy);
        sweep();
    }
}

void Engine::sweep() {
    std::erase_if(objects_, [](const auto& object) { return !object->exists(); });
}

}  // namespace kestrow
