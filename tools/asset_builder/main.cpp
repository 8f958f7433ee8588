// Makes the game's data folder from the sources in assets/ and from installed packages.
// cmake/Assets.cmake runs one step at a time.

#include <iostream>

#include "steps.h"

namespace kestrow::assets {
namespace {

constexpr std::string_view usage = R"(usage: kestrow-asset-builder STEP
  atlas      MANIFEST ICON_FONT OUTPUT_FOLDER
  emoji      SVG_FOLDER OUTPUT_FOLDER
  languages  SOURCE_FOLDER OUTPUT_FOLDER
  passwords  WORD_LIST OUTPUT_FILE
  sounds     OUTPUT_FOLDER
)";

/// False when there is no such step with that many paths.
bool runStep(std::string_view step, const std::vector<Path>& paths) {
    const auto is = [&](std::string_view name, size_t pathCount) {
        return step == name && paths.size() == pathCount;
    };
    // clang-format off
    if (is("atlas", 3)) buildAtlas(paths[0], paths[1], paths[2]);
    else if (is("emoji", 2)) buildEmoji(paths[0], paths[1]);
    else if (is("languages", 2)) buildLanguages(paths[0], paths[1]);
    else if (is("passwords", 2)) buildPasswords(paths[0], paths[1]);
    else if (is("sounds", 1)) buildSounds(paths[0]);
    else return false;
    // clang-format on
    return true;
}

}  // namespace
}  // namespace kestrow::assets

int main(int argc, char** argv) try {
    if (argc >= 2 && kestrow::assets::runStep(argv[1], {argv + 2, argv + argc})) return 0;
    std::cerr << kestrow::assets::usage;
    return 2;
} catch (const std::exception& error) {
    std::cerr << "kestrow-asset-builder: " << error.what() << '\n';
    return 1;
}
