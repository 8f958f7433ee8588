#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

namespace kestrow {

class Object;

/// A checked reference to an object, which turns empty the moment the object is destroyed.
/// Reaching through an empty handle throws.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T& object)  // NOLINT(google-explicit-constructor)
        : object_(&object), alive_(object.alive_) {}
    template <std::derived_from<T> Derived>
    Handle(const Handle<Derived>& other)  // NOLINT(google-explicit-constructor)
        : object_(other.get()), alive_(other.alive_) {}

    /// Null when empty.
    [[nodiscard]] T* get() const { return *this ? object_ : nullptr; }
    explicit operator bool() const { return object_ != nullptr && *alive_; }
    T& operator*() const {
        if (!*this) throw std::logic_error("use of an object that does not exist");
        return *object_;
    }
    T* operator->() const { return &**this; }
    /// Whether this handle refers to that object, and the object still exists.
    [[nodiscard]] bool is(const T& object) const { return get() == &object; }

private:
    template <class>
    friend class Handle;

    T* object_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

/// Within the update phase, menus run before their items and items before everything else.
enum class UpdateStage { Menus, Items, Others };

/// Something that lives in a scene and takes part in its frames. Its constructor is its creation;
/// make one with `instance_create`. The phase handlers are listed in the order in which they run.
class Object {
public:
    explicit Object(UpdateStage stage = UpdateStage::Others);
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// All placed objects of the scene exist.
    virtual void sceneStart() {}
    /// Takes what has arrived from outside: network data, answers, push events.
    virtual void betweenFrames() {}
    virtual void beforeUpdate() {}
    virtual void update() {}
    virtual void afterUpdate() {}
    virtual void worldDraw() {}
    virtual void overlayBegin() {}
    virtual void overlayDraw() {}
    virtual void overlayEnd() {}

    /// Ends the object at once: its handles turn empty, `cleanUp` runs, and what it owns is
    /// destroyed. Its memory lasts to the end of the frame, so an object may destroy itself or its
    /// caller.
    void destroy();
    [[nodiscard]] bool exists() const { return *alive_; }

    /// Makes `child` end no later than this object does.
    template <std::derived_from<Object> T>
    T& own(T& child) {
        adopt(child);
        return child;
    }

    /// Greater depths are drawn first, so a smaller depth is in front. Equal depths are drawn in
    /// the order of creation.
    double depth = 0;

protected:
    /// Runs once, when the object is destroyed or its scene ends. What it owns still exists.
    virtual void cleanUp() {}

private:
    template <class>
    friend class Handle;
    friend class Engine;

    void adopt(Object& child);

    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::vector<Handle<Object>> children_;
    UpdateStage stage_;
    std::uint64_t serial_;  ///< Counts creations; an object comes before those that it creates.
};

}  // namespace kestrow
