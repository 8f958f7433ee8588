/*
 * Feeds events in between frames and checks what each beginFrame lets the program see. Events wait
 * in their order, and a press and its release are spread over two frames, so that even a short one
 * is seen; repeats of a held key are folded together. Typed text gathers in typed until the reader
 * takes it.
 */
#include "platform/input.h"

#include <gtest/gtest.h>

#include <utility>

namespace kestrow {
namespace {

TEST(Input, AClickShorterThanAFrameIsHeldForOneFrameAtItsOwnPlace) {
    Input input;
    input.touchDown(0, {10, 10});
    input.touchUp(0, {11, 11});
    input.touchMove(0, {300, 300});

    input.beginFrame();
    EXPECT_TRUE(input.touchHeld(0));
    EXPECT_EQ(input.touchPosition(0), (Point{10, 10}));
    input.beginFrame();
    EXPECT_FALSE(input.touchHeld(0));
    EXPECT_EQ(input.touchPosition(0), (Point{11, 11}));
    input.beginFrame();
    EXPECT_EQ(input.touchPosition(0), (Point{300, 300}));
}

TEST(Input, ABurstOfKeysReachesTheFramesInItsOrder) {
    Input input;
    input.type("ab");
    for (int i = 0; i < 2; ++i) {
        input.keyDown(Key::Backspace);
        input.keyUp(Key::Backspace);
    }
    input.type("c");
    // Control is released before any frame has begun, yet it must still count as held in the frame
    // that shows V, or the paste would be read as a plain letter.
    input.keyDown(Key::Control);
    input.keyDown(Key::V);
    input.keyUp(Key::Control);

    std::u32string seen;
    for (int frame = 0; frame < 10; ++frame) {
        input.beginFrame();
        if (input.keyHeld(Key::Backspace)) seen += U'<';
        if (input.keyPressed(Key::V)) seen += input.keyHeld(Key::Control) ? U'P' : U'v';
        seen += std::exchange(input.typed, {});
    }
    EXPECT_EQ(seen, U"ab<<cP");
}

TEST(Input, RepeatsThatOutrunTheFramesDoNotPileUp) {
    Input input;
    // Twenty downs without an up are one press and its repeats: one frame shows them all, and the
    // next shows the release.
    for (int repeat = 0; repeat < 20; ++repeat) input.keyDown(Key::Backspace);
    input.keyUp(Key::Backspace);

    input.beginFrame();
    EXPECT_TRUE(input.keyPressed(Key::Backspace));
    input.beginFrame();
    EXPECT_FALSE(input.keyHeld(Key::Backspace));
}

TEST(Input, AClearedKeyComesBackOnlyWithItsRepeat) {
    Input input;
    input.keyDown(Key::Left);
    input.beginFrame();
    // No keyUp has come, so the key is still down, but it stays hidden until another keyDown
    // arrives.
    input.clearKey(Key::Left);
    input.beginFrame();
    EXPECT_FALSE(input.keyHeld(Key::Left));
    input.keyDown(Key::Left);
    input.beginFrame();
    EXPECT_TRUE(input.keyHeld(Key::Left));
}

}  // namespace
}  // namespace kestrow
