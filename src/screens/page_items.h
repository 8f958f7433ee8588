#pragma once

// The items from which the slide-in screens are built, in the sizes and between the margins that
// they all share. Each is placed by its y, in screen heights.

#include <string>
#include <string_view>

#include "ui/menu.h"

namespace kestrow {

// In column widths.
inline constexpr double pageMargin = 0.1;
inline constexpr double pageWidth = 1 - 2 * pageMargin;

/// Names a text of the language files.
struct TextKey {
    std::string_view section;
    std::string_view key;

    [[nodiscard]] std::string text() const;
};

/// The heights of labels, which set the sizes of their letters.
namespace labelSize {
inline constexpr double normal = 0.05;
inline constexpr double small = 0.04;
inline constexpr double note = 0.034;
}  // namespace labelSize

/// The title of a page, just under the title bar.
void addHeading(oMenuControl& menu, TextKey text);
/// A line that starts at the left margin.
oMenuObjectLabel& addLabel(oMenuControl& menu, double y, TextKey text,
                           double size = labelSize::normal);
/// The same with a text that is not localized.
oMenuObjectLabel& addFixedLabel(oMenuControl& menu, double y, std::string text,
                                double size = labelSize::normal);
oMenuObjectLabel& addCentredLabel(oMenuControl& menu, double y, TextKey text);
/// A wrapped text whose first line has its top at `y`.
oMenuObjectText& addParagraph(oMenuControl& menu, double y, double letterSize, std::string text);

/// A switch at the right margin, for a label in the same row.
oMenuObjectToggle& addSwitch(oMenuControl& menu, oMenuObjectLabel& label, std::string tag, bool on);
/// Gives the selectors created next their size.
void useSelectorSize(oMenuControl& menu);

/// A box whose line runs from margin to margin.
oMenuObjectTextBox& addTextBox(oMenuControl& menu, double y, std::string label, KeyboardType type);
oMenuObjectTextBox& addPasswordBox(oMenuControl& menu, double y, TextKey label);
/// A filled button from margin to margin.
oMenuObjectButton& addMainButton(oMenuControl& menu, double y, TextKey text, std::string tag);
/// The main button of a form. It starts greyed, and Enter in the box created last presses it.
oMenuObjectButton& addSubmitButton(oMenuControl& menu, double y, TextKey text, std::string tag);
/// A bare button whose caption starts at `left`, and that reaches to the right margin.
oMenuObjectButton& addTextButton(oMenuControl& menu, double left, double y, double height,
                                 TextKey text, std::string tag);
/// An underlined text at the left margin, with the address that it stands for as its tag.
oMenuObjectButton& addLink(oMenuControl& menu, double y, std::string text, std::string address);

}  // namespace kestrow
