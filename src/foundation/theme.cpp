/*
 * Builds the themes from one table and makes one of them current. `scr_themes_create` reads the
 * table column by column, passes each theme through `scr_theme_create` to change the byte order,
 * and stores it under its name. Applying a theme copies its palette to `colors`, from which
 * `scr_get_color` answers, so the themes must be created before one is applied by name.
 */
#include "foundation/theme.h"

#include "foundation/color_math.h"
#include "foundation/settings.h"

namespace kestrow {

namespace {

// The order is that of the table's columns: a key moved here without its column would give a theme
// another one's colours.
constexpr std::array<std::string_view, 5> themeKeys{"default", "msweeper", "pastel", "dark",
                                                    "night"};

/// One colour of the palette in each theme, written red-first.
struct ThemeRow {
    // Points to the palette's member, not to a colour, so one row can fill that member in every
    // theme. The table is as long as `paletteColors`; a row left out would hold a null pointer
    // here.
    Color Palette::*color;
    std::array<std::uint32_t, themeKeys.size()> values;
};

// clang-format off
constexpr std::array<ThemeRow, paletteColors.size()> themeTable{{
    //                            default   msweeper  pastel    dark      night
    {&Palette::backColor,        {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0x1A191B, 0x000000}},
    {&Palette::primaryColor,     {0xFE494A, 0x00C853, 0xC196CC, 0xD84D9F, 0x333333}},
    {&Palette::secondaryColor,   {0x27BFF1, 0xBD4C98, 0x97D9D2, 0x0F90D9, 0x333333}},
    {&Palette::textColor,        {0x000000, 0x000000, 0x000000, 0xFFFFFF, 0xFFFFFF}},
    {&Palette::buttonTextColor,  {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF}},
    {&Palette::buttonColor,      {0xFE494A, 0x00C853, 0xC196CC, 0xD84D9F, 0x1A2B63}},
    {&Palette::unmarkedColor,    {0xEBEBEB, 0xDDDDDD, 0xF2F2F2, 0x2D3030, 0x111111}},
    {&Palette::secondBackColor,  {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0x2F2E2F, 0x222222}},
    {&Palette::pieceOColor,      {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF}},
    {&Palette::pieceXColor,      {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF}},
    {&Palette::pieceOBackColor,  {0xFE494A, 0x00C853, 0xC196CC, 0xD84D9F, 0x841B1B}},
    {&Palette::pieceXBackColor,  {0x27BFF1, 0xBD4C98, 0x97D9D2, 0x0F90D9, 0x1A2B63}},
    {&Palette::pieceOFlashColor, {0xFF9582, 0x24CEB0, 0xD9B4DA, 0xD964AB, 0xB05529}},
    {&Palette::pieceXFlashColor, {0x74E6F2, 0xDE7C96, 0xB3E6E5, 0x36CAEF, 0x367193}},
}};
// clang-format on

}  // namespace

void scr_themes_create() {
    // Both are emptied first, or a second call would list each name twice.
    themes.clear();
    themeNames.clear();
    for (std::size_t column = 0; column < themeKeys.size(); ++column) {
        Theme theme{.name = std::string("¤themes;").append(themeKeys[column])};
        // For column 3, the row of `primaryColor` puts 0xD84D9F into that member.
        for (const ThemeRow& row : themeTable) theme.colors.*row.color = Color{row.values[column]};
        themeNames.push_back(theme.name);
        themes.emplace(theme.name, scr_theme_create(theme));
    }
}

Theme scr_theme_create(Theme redFirst) {
    // Converts just the members listed in `paletteColors`; one missing there would stay red-first.
    // A theme must pass through here once only, as its result is no longer red-first.
    for (const auto color : paletteColors)
        redFirst.colors.*color = rgb_to_bgr(redFirst.colors.*color);
    return redFirst;
}

void scr_theme_apply(const Theme& theme) {
    // Changes the settings in memory only; the choice reaches the file with the next
    // `scr_save_save`.
    settings.currentTheme = theme.name;
    colors = theme.colors;
}

void scr_theme_apply(const std::string& name) {
    // `at` throws for a name that isn't in `themes`, so check names from outside with `contains`
    // first, as `scr_load_save` does.
    scr_theme_apply(themes.at(name));
}

// Reads the palette at the time of the call, so a colour kept by the caller doesn't follow a later
// change of theme.
Color scr_get_color(ColorSlot slot) {
    switch (slot) {
        case ColorSlot::Back: return colors.backColor;
        case ColorSlot::Primary: return colors.primaryColor;
        case ColorSlot::Text: return colors.textColor;
        case ColorSlot::Button: return colors.buttonColor;
        case ColorSlot::ButtonText: return colors.buttonTextColor;
        case ColorSlot::Secondary: return colors.secondaryColor;
        case ColorSlot::Unmarked: return colors.unmarkedColor;
        case ColorSlot::SecondBack: return colors.secondBackColor;
        case ColorSlot::PieceO: return colors.pieceOColor;
        case ColorSlot::PieceX: return colors.pieceXColor;
    }
    // Reached by a slot value without a case above.
    return white;
}

}  // namespace kestrow
