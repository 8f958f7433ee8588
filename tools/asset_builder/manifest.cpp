/*
 * Parses the manifest into recipes, one for each line that `sourceLines` yields. `parseRecipe`
 * takes the first two words as name and source and hands each further word to `applyOption`, so a
 * value cannot contain a space. A failed line is rethrown with its number and ends the whole
 * parse.
 */
#include "manifest.h"

#include <sstream>
#include <stdexcept>

#include "files.h"

namespace kestrow::assets {
namespace {

// "64x32" gives width 64 and height 32. A missing side makes `at` throw `std::out_of_range`.
PixelSize parsePixelSize(const std::string& text) {
    const std::vector<std::string> sides = split(text, 'x');
    return {std::stoi(sides.at(0)), std::stoi(sides.at(1))};
}

void applyOption(Recipe& recipe, const std::string& option) {
    // A flag such as "trim" has no '=', so it is compared as a whole word; "trim=1" matches
    // nothing and is refused.
    const std::vector<std::string> parts = split(option, '=');
    const std::string& key = parts.front();
    const std::string& value = parts.back();
    // clang-format off
    if (key == "groups") recipe.groups = split(value, ',');
    else if (key == "scale") recipe.scale = std::stod(value);
    else if (key == "copies") recipe.copies = std::stoi(value);
    else if (key == "pixels") recipe.pixels = parsePixelSize(value);
    else if (key == "blur") recipe.blur = std::stod(value);
    else if (key == "em") recipe.em = std::stod(value);
    else if (option == "trim") recipe.trim = true;
    else if (option == "ink") recipe.ink = true;
    else if (option == "levels") recipe.levels = true;
    else throw std::invalid_argument(option);
    // clang-format on
}

Recipe parseRecipe(const SourceLine& line) {
    const std::string place = "manifest, line " + std::to_string(line.number) + ": ";
    std::istringstream words(line.text);
    Recipe recipe;
    if (!(words >> recipe.name >> recipe.source)) throw std::runtime_error(place + "no source");
    for (std::string option; words >> option;) {
        try {
            // `std::invalid_argument` and `std::out_of_range`, from the conversions as well as
            // from `applyOption`, are both logic errors, so this one handler covers them.
            applyOption(recipe, option);
        } catch (const std::logic_error&) {
            throw std::runtime_error(place + "bad option " + option);
        }
    }
    return recipe;
}

}  // namespace

std::vector<Recipe> parseManifest(const std::string& text) {
    std::vector<Recipe> recipes;
    for (const SourceLine& line : sourceLines(text)) recipes.push_back(parseRecipe(line));
    return recipes;
}

}  // namespace kestrow::assets
