/*
 * Ends objects through a flag shared with their handles, and passes the end on from an owner to
 * its children after the owner's `cleanUp`.
 */
#include "engine/object.h"

#include <utility>

namespace kestrow {

namespace {

std::uint64_t nextSerial() {
    static std::uint64_t count = 0;
    return count++;
}

}  // namespace

Object::Object(UpdateStage stage) : stage_(stage), serial_(nextSerial()) {}

Object::~Object() {
    *alive_ = false;
}

void Object::destroy() {
    // Clearing the flag first makes a repeated or circular `destroy` return here, so `cleanUp`
    // runs once.
    if (!std::exchange(*alive_, false)) return;
    cleanUp();
    for (const Handle<Object>& child : std::exchange(children_, {})) {
        if (child) child->destroy();
    }
}

void Object::adopt(Object& child) {
    // An owner that has already ended can't end the child later, so the child ends now.
    if (!exists()) {
        child.destroy();
        return;
    }
    // Drops ended children, which keeps the list from growing without bound.
    std::erase_if(children_, [](const Handle<Object>& handle) { return !handle; });
    children_.emplace_back(child);
}

}  // namespace kestrow
