/*
 * Maps each difficulty level to the computer's name and to the depth that its search is given.
 */
#include "opponent/difficulty.h"

namespace kestrow {

std::string scr_ai_get_name(Difficulty level) {
    switch (level) {
        case Difficulty::Easy: return "¤game_data;name_easy";
        case Difficulty::Normal: return "¤game_data;name_normal";
        case Difficulty::Hard: return "¤game_data;name_hard";
    }
    return "Ondrik (unknown)";
}

int searchDepth(Difficulty level) {
    switch (level) {
        case Difficulty::Easy: return 0;
        case Difficulty::Normal: return 1;
        case Difficulty::Hard: return 2;
    }
    // Reached only by a value outside the enumeration, such as a number cast to it.
    return searchDepth(Difficulty::Normal);
}

}  // namespace kestrow
