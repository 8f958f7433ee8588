// Lets a monkey loose on the real program, and stops at the first fault.
//
//   kestrow-monkey SEED FRAMES
//
// The frames are spent on visits of a fixed length, with the seeds SEED, SEED + 1 and so on. Each
// visit stands alone, so a fault deep in a long run is repeated in seconds.

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "foundation/strings.h"
#include "monkey/monkey.h"
#include "platform/files.h"

namespace kestrow::monkey {
namespace {

constexpr int framesPerVisit = 5000;

void report(Monkey& monkey, int seed, const std::exception& fault) {
    std::cout << "FAULT in frame " << monkey.frames() << ": " << fault.what()
              << "\nRepeat it with: kestrow-monkey " << seed << ' ' << framesPerVisit << std::endl;
    const std::string stem =
        std::filesystem::temp_directory_path() / ("kestrow-monkey-" + std::to_string(seed));
    if (!replaceFile(stem + ".txt", monkey.diary()) && savePng(monkey.picture(), stem + ".png")) {
        std::cout << "See what led to it, and the screen, in " << stem << ".txt and .png\n";
    }
}

int run(int seed, int frames) {
    Tally tally;
    int done = 0;
    for (; done < frames; ++seed) {
        Monkey monkey(seed, tally);
        // Said beforehand, because a sanitizer ends the process on the spot.
        std::cout << "kestrow-monkey " << seed << ' ' << framesPerVisit << "  # "
                  << monkey.setting() << std::endl;
        try {
            monkey.run(framesPerVisit);
        } catch (const std::exception& fault) {
            report(monkey, seed, fault);
            return EXIT_FAILURE;
        }
        done += monkey.frames();
    }
    tally.print(std::cout);
    std::cout << "No fault in " << done << " frames.\n";
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace kestrow::monkey

int main(int count, char** arguments) {
    const auto seed = kestrow::parseInteger(count == 3 ? arguments[1] : "");
    const auto frames = kestrow::parseInteger(count == 3 ? arguments[2] : "");
    if (!seed || !frames) {
        std::cerr << "usage: kestrow-monkey SEED FRAMES\n";
        return EXIT_FAILURE;
    }
    return kestrow::monkey::run(*seed, *frames);
}
