/*
 * Fills the shared `fonts` from files under `host.dataFolder`, which must therefore be set before
 * `loadFonts` runs. The packaged faces come first, because two of them stand in for input fonts
 * that fail to load, and the other sizes are made by resizing fonts that are already there.
 */
#include "foundation/fonts.h"

#include <stdexcept>

#include "platform/host.h"

namespace kestrow {

namespace {

// Sizes in points.
constexpr double accentSize = 24;
constexpr double menuSize = 36;
constexpr double inputSize = 36;
constexpr double bigInputSize = 50;

Font packaged(const std::string& face) {
    const std::filesystem::path file = host.dataFolder / "Fonts/packaged" / (face + ".ttf");
    if (const std::optional<Font> font = Font::load(file, menuSize)) return *font;
    throw std::runtime_error("The font " + file.string() + " can't be read.");
}

Font inputFont(const std::string& name, const Font& fallback) {
    return Font::load(host.dataFolder / (name + ".ttf"), inputSize).value_or(fallback);
}

}  // namespace

void loadFonts() {
    fonts.title = packaged("regular");
    fonts.medium = packaged("medium");
    fonts.light = packaged("light");
    fonts.bold = packaged("bold");
    fonts.accent = fonts.bold.resized(accentSize);

    fonts.fontLightInput = inputFont("Fonts/Roboto-Light", fonts.light);
    fonts.fontLightBigInput = fonts.fontLightInput.resized(bigInputSize);
    // The fallback is chosen before the resize, so the packaged face also goes from 36 to 50
    // points.
    fonts.fontMediumBigInput = inputFont("Fonts/Roboto-Medium", fonts.medium).resized(bigInputSize);
}

}  // namespace kestrow
