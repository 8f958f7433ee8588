/*
 * Runs the engine frame by frame with objects that record each phase they go through, and compares
 * the record with the expected order. A frame goes through update, after-update and drawing for
 * all live objects, and only then carries out a scene change, restart or end. The record lives in
 * the fixture and is emptied before each frame.
 */
#include "engine/engine.h"

#include <gtest/gtest.h>

#include "support/test_host.h"

namespace kestrow {
namespace {

/// Writes its name and a letter for each phase into a shared trace.
struct Probe final : Object {
    Probe(std::string& into, char letter, UpdateStage stage = UpdateStage::Others)
        : Object(stage), trace(into), name(letter) {}

    void note(char phase) { trace += {phase, name, ' '}; }
    void update() override {
        note('u');
        // The callback is taken out before it is called, so it runs once and stays alive even if
        // it destroys this probe.
        if (onUpdate) std::exchange(onUpdate, nullptr)();
    }
    void afterUpdate() override { note('a'); }
    void overlayDraw() override { note('d'); }
    void cleanUp() override { note('x'); }

    std::string& trace;
    char name;
    std::function<void()> onUpdate;
};

class EngineTest : public testing::Test {
protected:
    EngineTest() {
        engine.start([] {});
    }
    // Runs before the members are destroyed, while the trace that probes refer to still exists.
    ~EngineTest() override { engine.stop(); }

    std::string frame() {
        trace.clear();
        engine.frame();
        return trace;
    }

    test::TestHost machine;
    std::string trace;
};

TEST_F(EngineTest, MenusUpdateFirstAndDeeperObjectsDrawFirst) {
    instance_create<Probe>(trace, 'S').depth = -5;
    instance_create<Probe>(trace, 'I', UpdateStage::Items);
    instance_create<Probe>(trace, 'M', UpdateStage::Menus);
    EXPECT_EQ(frame(), "uM uI uS aS aI aM dI dM dS ");
}

TEST_F(EngineTest, ObjectsMayBeCreatedAndDestroyedInTheMiddleOfAPhase) {
    Probe& first = instance_create<Probe>(trace, 'A');
    const Handle<Probe> owner = instance_create<Probe>(trace, 'B');
    const Handle<Object> child = owner->own(instance_create<Probe>(trace, 'C'));
    first.onUpdate = [&] {
        owner->destroy();
        instance_create<Probe>(trace, 'N');
        first.destroy();
    };
    // Destroying B takes its child C along at once. N comes too late for the update under way but
    // joins the next two phases.
    EXPECT_EQ(frame(), "uA xB xC xA aN dN ");
    EXPECT_FALSE(owner);
    EXPECT_FALSE(child);
    EXPECT_THROW(owner->depth = 1, std::logic_error);
    EXPECT_EQ(instance_find<Probe>()->name, 'N');
}

TEST_F(EngineTest, ScenesChangeRestartAndEndOnlyAfterTheFrame) {
    engine.start([&] { instance_create<Probe>(trace, '1'); });
    engine.changeScene([&] { instance_create<Probe>(trace, '2'); });
    EXPECT_EQ(frame(), "u1 a1 d1 x1 ");
    engine.restart();
    EXPECT_EQ(frame(), "u2 a2 d2 x2 ");
    machine.window.closed = true;
    // The restart went back to the scene given to start, not to the one changed to later. A closed
    // window still gets its whole frame.
    EXPECT_EQ(frame(), "u1 a1 d1 x1 ");
    EXPECT_FALSE(engine.running());
}

}  // namespace
}  // namespace kestrow
