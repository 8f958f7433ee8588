#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/color.h"

namespace kestrow {

/// The fourteen colours that all drawing takes its colours from.
struct Palette {
    Color backColor;
    Color primaryColor;
    Color secondaryColor;
    Color textColor;
    Color buttonTextColor;
    Color buttonColor;
    Color unmarkedColor;    ///< Empty board cells.
    Color secondBackColor;  ///< Panels and popups.
    Color pieceOColor;      ///< Player 2 has the O colours, player 1 the X colours.
    Color pieceXColor;
    Color pieceOBackColor;
    Color pieceXBackColor;
    Color pieceOFlashColor;
    Color pieceXFlashColor;

    bool operator==(const Palette&) const = default;
};

/// For doing the same to every colour of a palette.
inline constexpr std::array paletteColors{
    &Palette::backColor,        &Palette::primaryColor,    &Palette::secondaryColor,
    &Palette::textColor,        &Palette::buttonTextColor, &Palette::buttonColor,
    &Palette::unmarkedColor,    &Palette::secondBackColor, &Palette::pieceOColor,
    &Palette::pieceXColor,      &Palette::pieceOBackColor, &Palette::pieceXBackColor,
    &Palette::pieceOFlashColor, &Palette::pieceXFlashColor};

struct Theme {
    std::string name;  ///< An inline key, such as "¤themes;dark".
    Palette colors;
};

/// The colours of the applied theme.
inline Palette colors;
inline std::map<std::string, Theme, std::less<>> themes;
/// In the order in which the settings offer them.
inline std::vector<std::string> themeNames;

/// Builds `themes` and `themeNames`.
void scr_themes_create();

/// Swaps the colours of a theme that is written red-first into drawing order.
[[nodiscard]] Theme scr_theme_create(Theme redFirst);

/// Makes the theme the current one.
void scr_theme_apply(const Theme& theme);
void scr_theme_apply(const std::string& name);

/// How a menu item names a colour of whatever theme is current.
enum class ColorSlot {
    Back = 1,
    Primary,
    Text,
    Button,
    ButtonText,
    Secondary,
    Unmarked,
    SecondBack,
    PieceO,
    PieceX,
};

/// White for a value that is no slot.
[[nodiscard]] Color scr_get_color(ColorSlot slot);

}  // namespace kestrow
