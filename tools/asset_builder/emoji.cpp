/*
 * Draws a folder of emoji onto three sheets of equal cells and writes a catalogue that maps code
 * points to sheet and position. The file names supply the code points, which decide the sheet and
 * the sorted order in which cells are handed out. Drawing a sheet stores the positions in the
 * shared list, so the catalogue can be written only after all sheets are drawn.
 */
#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "render.h"
#include "steps.h"

namespace kestrow::assets {
namespace {

constexpr int cellSize = 48;
constexpr int cellMargin = 2;
// 48 + 2 * 2 = 52 pixels, so 39 cells take 2028 pixels and a fortieth would pass 2048.
constexpr int cellPitch = cellSize + 2 * cellMargin;
/// As many as fit into 2048 pixels, both across and down.
constexpr int cellsPerSide = 39;

constexpr char32_t zeroWidthJoiner = 0x200D;

using Range = std::pair<char32_t, char32_t>;

constexpr Range skinTones[] = {{0x1F3FB, 0x1F3FF}};

/// What most chats get by with: faces, hands, hearts, and a little to celebrate with.
constexpr Range everyday[] = {
    {0x2600, 0x2600},   {0x2615, 0x2615},   {0x2639, 0x263A},   {0x2665, 0x2665},
    {0x2705, 0x2705},   {0x270A, 0x270C},   {0x2728, 0x2728},   {0x274C, 0x274C},
    {0x2753, 0x2757},   {0x2763, 0x2764},   {0x2B50, 0x2B55},   {0x1F31F, 0x1F31F},
    {0x1F381, 0x1F38A}, {0x1F3AE, 0x1F3B2}, {0x1F3C6, 0x1F3C6}, {0x1F431, 0x1F431},
    {0x1F440, 0x1F440}, {0x1F446, 0x1F451}, {0x1F47B, 0x1F480}, {0x1F48B, 0x1F48B},
    {0x1F493, 0x1F4AF}, {0x1F525, 0x1F525}, {0x1F5A4, 0x1F5A4}, {0x1F600, 0x1F64F},
    {0x1F90D, 0x1F92F}, {0x1F937, 0x1F937}, {0x1F947, 0x1F949}, {0x1F970, 0x1F97A},
    {0x1F9D0, 0x1F9D0}, {0x1F9E0, 0x1F9E1},
};

/// The game loads a sheet when it first draws from it, so emoji are grouped by how they are used.
enum Sheet { everydaySheet, generalSheet, variantSheet, sheetCount };

struct Emoji {
    std::u32string codePoints;
    Path drawing;
    Sheet sheet = generalSheet;
    // The corner of the drawing itself, inside the margin; it holds no real position until
    // `drawSheet` has run for this sheet.
    int x = 0, y = 0;
};

bool isAmong(char32_t codePoint, const auto& ranges) {
    // Both ends belong to a range, so a single code point is written as a pair of equal values.
    return std::ranges::any_of(
        ranges, [&](Range range) { return codePoint >= range.first && codePoint <= range.second; });
}

// A lone 1F44D is in an everyday range, while 1F44D with the skin tone 1F3FD is a variant. Longer
// sequences without a joiner or a skin tone are general, even if they start with an everyday code
// point.
Sheet sheetFor(const std::u32string& codePoints) {
    if (codePoints.size() == 1) {
        return isAmong(codePoints.front(), everyday) ? everydaySheet : generalSheet;
    }
    const bool isVariant = std::ranges::any_of(
        codePoints, [](char32_t c) { return c == zeroWidthJoiner || isAmong(c, skinTones); });
    return isVariant ? variantSheet : generalSheet;
}

std::vector<Emoji> findEmoji(const Path& svgFolder) {
    std::vector<Emoji> all;
    for (const Path& drawing : std::filesystem::directory_iterator(svgFolder)) {
        std::u32string codePoints;
        for (const std::string& digits : split(drawing.stem().string(), '-')) {
            // A file named 1f44d-1f3fd.svg gives two code points. A part that does not start as a
            // hexadecimal number makes `stoul` throw.
            codePoints += static_cast<char32_t>(std::stoul(digits, nullptr, 16));
        }
        all.push_back({codePoints, drawing, sheetFor(codePoints)});
    }
    // A directory is listed in no fixed order, so sorting is what gives each emoji the same cell
    // in every build. Shorter sequences come first, then lower code points.
    std::ranges::sort(all, {}, [](const Emoji& emoji) {
        return std::pair(emoji.codePoints.size(), std::u32string_view(emoji.codePoints));
    });
    return all;
}

/// Draws the emoji that belong on `sheet`, and notes in each where its cell is.
Bitmap drawSheet(std::vector<Emoji>& all, Sheet sheet) {
    const auto count = static_cast<int>(std::ranges::count(all, sheet, &Emoji::sheet));
    // Rounds up to whole rows: 39 emoji take one row and 40 take two.
    const int rows = (count + cellsPerSide - 1) / cellsPerSide;
    if (rows > cellsPerSide) throw std::runtime_error("an emoji sheet is full");

    Bitmap picture(cellsPerSide * cellPitch, rows * cellPitch);
    int cell = 0;
    for (Emoji& emoji : all) {
        if (emoji.sheet != sheet) continue;
        // Cell 40 is the second in the second row, so it lands at 1 * 52 + 2 = 54 on both axes.
        emoji.x = cell % cellsPerSide * cellPitch + cellMargin;
        emoji.y = cell / cellsPerSide * cellPitch + cellMargin;
        picture.draw(renderSvg(readFile(emoji.drawing), cellSize, cellSize), emoji.x, emoji.y);
        ++cell;
    }
    return picture;
}

std::string catalogueText(const std::vector<Emoji>& all) {
    std::ostringstream text;
    for (const Emoji& emoji : all) {
        // The stream stays hexadecimal after the code points of the previous line, so decimal has
        // to be set again for each emoji.
        text << std::dec << emoji.sheet << ' ' << emoji.x << ' ' << emoji.y << std::hex;
        // The conversion to an integer is needed because a stream does not print a `char32_t` as a
        // number.
        for (const std::uint32_t codePoint : emoji.codePoints) text << ' ' << codePoint;
        text << '\n';
    }
    return text.str();
}

}  // namespace

void buildEmoji(const Path& svgFolder, const Path& outputFolder) {
    std::vector<Emoji> all = findEmoji(svgFolder);
    for (int sheet = 0; sheet < sheetCount; ++sheet) {
        drawSheet(all, static_cast<Sheet>(sheet))
            .savePng(outputFolder / ("sheet" + std::to_string(sheet) + ".png"));
    }
    writeFile(outputFolder / "catalogue.txt", catalogueText(all));
}

}  // namespace kestrow::assets
