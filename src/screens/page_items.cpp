/*
 * Builds the standard items of a menu page, so that pages share margins, fonts and sizes. Most
 * helpers first change the menu's button settings and then create their item from them. Those
 * settings stay on the menu afterwards, so whatever a page creates directly takes those of the
 * last helper called. The returned references let the page adjust an item further.
 */
#include "screens/page_items.h"

#include <utility>

#include "foundation/localization.h"

namespace kestrow {
namespace {

void useLeftAligned(oMenuControl& menu, double width, double height) {
    scr_menu_set_button_settings(menu, HAlign::Left, VAlign::Middle, fonts.light, width, height);
}

void useCentred(oMenuControl& menu, double width, double height) {
    scr_menu_set_button_settings(menu, HAlign::Centre, VAlign::Middle, fonts.light, width, height);
}

oMenuObjectLabel& createLabel(oMenuControl& menu, double x, double y, TextKey text) {
    return scr_menu_create_label(menu, x, y, std::string(text.section), std::string(text.key));
}

oMenuObjectButton& createButton(oMenuControl& menu, double x, double y, TextKey text,
                                std::string tag) {
    return scr_menu_create_button(menu, x, y, std::string(text.section), std::string(text.key),
                                  std::move(tag));
}

}  // namespace

// Looks the text up anew on each call, so the result is in the language in force at that moment.
std::string TextKey::text() const {
    return localize(section, key);
}

void addHeading(oMenuControl& menu, TextKey text) {
    addLabel(menu, 0.175, text, 0.07);
}

oMenuObjectLabel& addLabel(oMenuControl& menu, double y, TextKey text, double size) {
    useLeftAligned(menu, pageWidth, size);
    return createLabel(menu, pageMargin, y, text);
}

oMenuObjectLabel& addFixedLabel(oMenuControl& menu, double y, std::string text, double size) {
    // The empty key only serves to create the label; the fixed text then takes its place.
    oMenuObjectLabel& label = addLabel(menu, y, {}, size);
    label.setFixedText(std::move(text));
    return label;
}

oMenuObjectLabel& addCentredLabel(oMenuControl& menu, double y, TextKey text) {
    useCentred(menu, pageWidth, labelSize::normal);
    return createLabel(menu, 0.5, y, text);
}

oMenuObjectText& addParagraph(oMenuControl& menu, double y, double letterSize, std::string text) {
    // Aligned to the top, unlike the other items, so y is where the paragraph begins and it grows
    // downwards from there.
    scr_menu_set_button_settings(menu, HAlign::Left, VAlign::Top, fonts.light, pageWidth,
                                 letterSize);
    return scr_menu_create_text(menu, pageMargin, y, letterSize, std::move(text));
}

// Works on a label that already exists: it narrows it by the switch's width, so that the two don't
// overlap, and takes its y. The label must therefore be in its final place before the call.
oMenuObjectToggle& addSwitch(oMenuControl& menu, oMenuObjectLabel& label, std::string tag,
                             bool on) {
    constexpr double width = 0.2;
    constexpr double trackWidth = 0.8 * width;
    label.width = pageWidth - width;
    useCentred(menu, width, 0.08);
    // The track is 0.16 wide, so a centre 0.08 inside the margin puts its right end exactly on the
    // margin.
    return scr_menu_create_toggle(menu, 1 - pageMargin - trackWidth / 2, label.y, std::move(tag),
                                  on);
}

// Creates nothing; it prepares the settings for a selector that the page creates next. Another
// helper called in between would replace them.
void useSelectorSize(oMenuControl& menu) {
    useCentred(menu, pageWidth, 0.09);
}

oMenuObjectTextBox& addTextBox(oMenuControl& menu, double y, std::string label, KeyboardType type) {
    // The box spans the whole width around 0.5, without the page's margins.
    useLeftAligned(menu, 1, 0.09);
    oMenuObjectTextBox& box = scr_menu_create_textbox(menu, 0.5, y, std::move(label));
    box.keyboardType = type;
    return box;
}

oMenuObjectTextBox& addPasswordBox(oMenuControl& menu, double y, TextKey label) {
    return addTextBox(menu, y, label.text(), KeyboardType::Password);
}

oMenuObjectButton& addMainButton(oMenuControl& menu, double y, TextKey text, std::string tag) {
    useCentred(menu, pageWidth, 0.075);
    oMenuObjectButton& button = createButton(menu, 0.5, y, text, std::move(tag));
    button.filled = true;
    button.font = fonts.medium;
    button.textScale = 0.7;
    return button;
}

// Call it after the page's text boxes have been added: it links the last of them to this button,
// and there must be at least one. The button starts greyed, so the page has to make it available.
oMenuObjectButton& addSubmitButton(oMenuControl& menu, double y, TextKey text, std::string tag) {
    oMenuObjectButton& button = addMainButton(menu, y, text, std::move(tag));
    button.startGreyed();
    menu.textboxes.back()->next = Handle<oMenuObjectButton>(button);
    return button;
}

oMenuObjectButton& addTextButton(oMenuControl& menu, double left, double y, double height,
                                 TextKey text, std::string tag) {
    // The button reaches a little past its caption, so that its ripple doesn't start at a letter.
    constexpr double overhang = 0.02;
    // The button passes the text's left edge and the right margin by 0.02 each. With left and
    // pageMargin both 0.1, it is 0.84 wide around 0.5.
    const double width = 1 - pageMargin - left + 2 * overhang;
    useLeftAligned(menu, width, height);
    oMenuObjectButton& button =
        createButton(menu, left - overhang + width / 2, y, text, std::move(tag));
    // The offset is a share of the button's width, so this brings the caption back to exactly
    // left.
    button.textOffsetX = overhang / width;
    return button;
}

// The address serves as the button's tag, so the page can read from the pressed button where the
// link leads.
oMenuObjectButton& addLink(oMenuControl& menu, double y, std::string text, std::string address) {
    oMenuObjectButton& link = addTextButton(menu, pageMargin, y, 0.05, {}, std::move(address));
    link.setFixedText(std::move(text));
    link.underscore = true;
    return link;
}

}  // namespace kestrow
