#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/object.h"

namespace kestrow {

/// A scene is the function that creates its placed objects.
using Scene = std::function<void()>;

/// Runs the objects of one scene, frame by frame. An object created during a phase first takes part
/// in the next phase; one destroyed during a phase takes no further part.
class Engine {
public:
    /// Enters the first scene, to which `restart` returns.
    void start(Scene first);
    /// Runs one frame: the events that came before it, its phases, and a requested change of scene.
    void frame();
    /// The drawing phases of a frame on their own.
    void draw();
    /// Ends the scene now, destroying its objects in the order of their creation.
    void stop();

    // Each of these takes effect at the end of the frame.
    void changeScene(Scene next) { next_ = std::move(next); }
    void restart() { next_ = first_; }
    void end() { ending_ = true; }

    [[nodiscard]] bool running() const { return running_; }
    /// The time from the start of the last frame to the start of this one.
    [[nodiscard]] std::int64_t frameMicroseconds() const { return frameMicroseconds_; }

    void add(std::unique_ptr<Object> object);
    /// In the order of creation. Those destroyed in this frame are still listed.
    [[nodiscard]] const std::vector<std::unique_ptr<Object>>& objects() const { return objects_; }

private:
    using Handler = void (Object::*)();

    [[nodiscard]] std::vector<Object*> snapshot() const;
    void run(Handler handler) const;
    void runUpdate() const;
    void enter(const Scene& scene);
    void destroyAll();
    void sweep();

    std::vector<std::unique_ptr<Object>> objects_;
    Scene first_;
    Scene next_;
    bool running_ = false;
    bool ending_ = false;
    std::int64_t frameStart_ = 0;
    std::int64_t frameMicroseconds_ = 0;
};

inline Engine engine;

/// Creates an object in the running scene, at depth 0 unless its creation says otherwise.
template <std::derived_from<Object> T, class... Arguments>
T& instance_create(Arguments&&... arguments) {
    auto owner = std::make_unique<T>(std::forward<Arguments>(arguments)...);
    T& object = *owner;
    engine.add(std::move(owner));
    return object;
}

/// The oldest existing object that is a `T`, which may be an interface, and for which `holds` is
/// true; null when there is none. The pointer is good for the present frame. An object is found
/// once its constructor has returned.
template <class T, class Predicate>
[[nodiscard]] T* instance_find_if(Predicate holds) {
    for (const auto& object : engine.objects()) {
        if (!object->exists()) continue;
        if (auto* found = dynamic_cast<T*>(object.get()); found != nullptr && holds(*found))
            return found;
    }
    return nullptr;
}

/// Every existing object that is a `T`, which may be an interface, oldest first. The pointers are
/// good for the present frame, and the list stays as it is while objects come and go.
template <class T>
[[nodiscard]] std::vector<T*> instance_all() {
    std::vector<T*> found;
    for (const auto& object : engine.objects()) {
        if (!object->exists()) continue;
        if (auto* one = dynamic_cast<T*>(object.get())) found.push_back(one);
    }
    return found;
}

/// The oldest existing object that is a `T`; null when there is none.
template <class T>
[[nodiscard]] T* instance_find() {
    return instance_find_if<T>([](const T&) { return true; });
}

}  // namespace kestrow
