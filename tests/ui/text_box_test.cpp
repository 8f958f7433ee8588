/*
 * Types, pastes, clicks and selects in a text box, then checks its text, caret and focus. The
 * fixture focuses the box before each test, so keys reach it at once. On a desktop the box edits
 * its text itself; on phones it mirrors a field of the platform, and the parameterised tests at
 * the end run once for Android and once for iOS. Where timing matters, a test feeds `host.input`
 * directly and then runs the frames itself.
 */
#include "ui/native_text_box.h"
#include "ui/popup.h"
#include "ui/toolkit_fixture.h"

namespace kestrow::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class TextBox : public ToolkitTest {
protected:
    explicit TextBox(OperatingSystem system = OperatingSystem::Linux) : ToolkitTest(system) {
        // Members are initialised before this body, so the box declared below already exists.
        game.tap(box);
        game.frame();
    }

    void paste(std::string text) {
        game.desktop.clipboard = std::move(text);
        game.key(Key::Control, Key::V);
    }

    oMenuObjectTextBox& box = scr_menu_create_textbox(menu, 0.5, 0.3, "Label");
};

// The first Backspace and the first Delete have nothing to remove. Then the text goes from "aå😀z"
// to "aåz" to "az" to "a€z", each key taking a whole character, though å has two bytes in UTF-8
// and the emoji four.
TEST_F(TextBox, EditsByWholeCharacters) {
    game.key(Key::Backspace);
    game.type("aå😀z");
    game.key(Key::Delete);
    game.key(Key::Left);
    game.key(Key::Backspace);
    game.key(Key::Home);
    game.key(Key::Right);
    game.key(Key::Delete);
    game.type("€");
    EXPECT_EQ(box.input(), "a€z");
}

TEST_F(TextBox, SelectsCutsCopiesAndPastes) {
    game.type("one två");
    for (int i = 0; i < 3; ++i) game.key(Key::Shift, Key::Left);
    // Leaves "one " and puts "två" on the clipboard.
    game.key(Key::Control, Key::X);
    game.key(Key::Home);
    game.key(Key::Control, Key::V);
    EXPECT_EQ(box.input(), "tvåone ");

    game.key(Key::Control, Key::A);
    game.key(Key::Control, Key::C);
    // Typing replaces the selection but leaves the clipboard as it was.
    game.type("new");
    EXPECT_EQ(box.input(), "new");
    EXPECT_EQ(game.desktop.clipboard, "tvåone ");
}

TEST_F(TextBox, TheMouseSelectsAndNeverSplitsAnEmoji) {
    game.type("👩‍🚀 abc");
    const Rect area = box.pixelBox();
    const Point inEmoji{area.x0 + box.textOffsetX * area.width() + 18, area.centre().y};
    game.drag({area.x1 - 2, inEmoji.y}, inEmoji);
    // The emoji consists of three code points joined into one picture, so with " abc" the text is
    // 7 long. The drag ends inside the emoji and the selection takes all of it.
    EXPECT_EQ(box.editor().selection(), (TextEditor::Span{0, 7}));
    game.tap(Point{inEmoji.x + 16, inEmoji.y});
    // Further right in the emoji the caret goes behind it, to 3, and not to 1 or 2.
    EXPECT_EQ(box.editor().caret(), 3);
    EXPECT_FALSE(box.editor().selection());
}

TEST_F(TextBox, KeepsWhatWasTypedJustBeforeAClickOnAnotherBox) {
    const oMenuObjectTextBox& other = scr_menu_create_textbox(menu, 0.5, 0.6, "Other");
    // Queued without running a frame, so the text and the click arrive close together. The text
    // must go to the box that had the focus when it was typed.
    host.input.type("last");
    game.tap(other);
    game.frames(2);
    EXPECT_EQ(box.input(), "last");
    EXPECT_TRUE(other.focused);
    EXPECT_EQ(other.input(), "");
}

TEST_F(TextBox, TakesDamagedAndHugePastes) {
    paste(
        "a\xF0\x9F"
        "b");
    // The two stray bytes begin a four-byte character that never ends; together they become one
    // replacement character.
    EXPECT_EQ(box.input(), "a\uFFFDb");
    paste(std::string(1 << 20, 'x'));
    // The paste is cut at the limit, not refused, and what the box already held counts too.
    EXPECT_EQ(box.editor().length(), TextEditor::maxLength);
}

TEST_F(TextBox, EnterWithNowhereToGoActivatesItForOneFrame) {
    // With a single box, Tab leads back to the same one.
    game.key(Key::Tab);
    EXPECT_TRUE(box.focused);
    host.input.keyDown(Key::Enter);
    game.frame();
    EXPECT_TRUE(box.activated);
    game.frame();
    EXPECT_FALSE(box.activated);
}

TEST_F(TextBox, TabAndEnterWalkThroughAFormToItsButton) {
    oMenuObjectTextBox& last = scr_menu_create_textbox(menu, 0.5, 0.5, "");
    game.key(Key::Tab);
    EXPECT_TRUE(last.focused && !box.focused);
    game.key(Key::Tab);
    // A pasted line break acts as Enter and moves the focus on. "\r\n" must count as one: a second
    // Enter would bring the focus back round to the first box.
    paste("line\r\n");
    EXPECT_EQ(box.input(), "line");
    EXPECT_TRUE(last.focused);

    oMenuObjectButton& send = button(0.7, "send");
    last.next = send;
    game.key(Key::Tab);
    game.key(Key::Enter);
    EXPECT_THAT(chosen(), ElementsAre("send"));

    // Enter can't press an unavailable button, but the focus is given up all the same.
    send.setAvailable(false);
    game.tap(last);
    game.key(Key::Enter);
    EXPECT_THAT(chosen(), IsEmpty());
    EXPECT_FALSE(menu.focusedTextbox);
}

TEST_F(TextBox, LosesTheFocusToATapOutsideUnlessTheButtonKeepsIt) {
    oMenuObjectButton& send = button(0.7, "send");
    send.preventsTextboxUnfocus = true;
    game.tap(send);
    game.type("a");
    game.tap(Point{5, 5});
    // No box has the focus now, so this text goes nowhere. Focusing the box again doesn't bring it
    // back.
    game.type("lost");
    game.tap(box);
    game.frame();
    EXPECT_EQ(box.input(), "a");
}

TEST_F(TextBox, TakesNoKeysOrPointerUnderAPopup) {
    box.next = button(0.7, "send");
    game.type("ab");
    scr_menu_create_popup("Notice");
    game.wait(0.5);
    game.type("hidden");
    game.key(Key::Backspace);
    game.key(Key::Enter);
    const Rect area = box.pixelBox();
    // Under the popup this drag must neither select nor move the caret; the "c" typed later still
    // lands at the end.
    game.drag({area.x1 - 2, area.centre().y}, {area.x0 + 2, area.centre().y});
    EXPECT_EQ(box.input(), "ab");
    EXPECT_THAT(chosen(), IsEmpty());

    game.tapTag("ok");
    game.wait(0.5);
    game.type("c");
    EXPECT_TRUE(box.focused);
    EXPECT_EQ(box.input(), "abc");
}

TEST_F(TextBox, APasswordIsNeverDrawn) {
    box.keyboardType = KeyboardType::Password;
    game.type("zå");
    game.tap(Point{5, 5});
    // One dot for each character, not for each byte: "zå" has three bytes but gives two dots.
    EXPECT_THAT(game.drawnTexts(), ElementsAre("•", "•", "Label"));
}

class NativeTextBox : public TextBox, public testing::WithParamInterface<OperatingSystem> {
protected:
    NativeTextBox() : TextBox(GetParam()) {}

    // Looks the field up afresh on each call, and may be used only while the box has one.
    [[nodiscard]] const TextField::Appearance& field() const {
        return game.textFields().find(box.externalTextbox)->appearance();
    }
};

TEST_P(NativeTextBox, MirrorsItsFieldAndPressesTheButtonOnSubmit) {
    box.keyboardType = KeyboardType::Email;
    box.next = button(0.7, "send");
    game.type("z@x");
    EXPECT_EQ(box.input(), "z@x");
    EXPECT_EQ(field().keyboard, (KeyboardStyle{3, 0, 1}));
    EXPECT_NEAR(field().place.x0, 540 * 0.26, 1e-9);
    EXPECT_GT(get_virtual_keyboard_height(), 0);

    // Submitting acts like Enter: it presses the next button, drops the focus and lowers the
    // keyboard.
    game.textFields().submit();
    game.frames(3);
    EXPECT_THAT(chosen(), ElementsAre("send"));
    EXPECT_FALSE(box.focused);
    EXPECT_EQ(get_virtual_keyboard_height(), 0);

    screen.destroy();
    // The field belongs to the platform, so it must be removed along with the screen.
    EXPECT_EQ(game.textFields().fieldCount(), 0U);
}

TEST_P(NativeTextBox, DrawsItsOwnTextOnlyUnderAPopup) {
    game.type("z");
    // While the field is enabled it shows the text, and the box must not draw it a second time.
    EXPECT_THAT(game.drawnTexts(), Not(Contains("z")));
    scr_menu_create_popup("Notice");
    game.wait(0.5);
    EXPECT_FALSE(field().enabled);
    EXPECT_THAT(game.drawnTexts(), Contains("z"));
    game.tapTag("ok");
    game.wait(0.5);
    EXPECT_TRUE(field().enabled);
}

TEST_P(NativeTextBox, ALineBreakInTheFieldActsAsEnterOnce) {
    box.next = button(0.7, "send");
    game.type("a\nb");
    // Another tap and more frames would show it if the same line break were handled twice.
    game.tap(box);
    game.frames(2);
    EXPECT_EQ(native_textbox_get_text(box.externalTextbox), "ab");
    EXPECT_THAT(chosen(), ElementsAre("send"));
    EXPECT_EQ(native_textbox_android_get_line_count(box.externalTextbox),
              GetParam() == OperatingSystem::Android ? 1 : -1);
}

INSTANTIATE_TEST_SUITE_P(Phones, NativeTextBox,
                         testing::Values(OperatingSystem::Android, OperatingSystem::IOS),
                         [](const auto& test) {
                             // These become part of the test names, where GoogleTest allows
                             // letters, digits and underscores.
                             return test.param == OperatingSystem::IOS ? "iOS" : "Android";
                         });

}  // namespace
}  // namespace kestrow::test
