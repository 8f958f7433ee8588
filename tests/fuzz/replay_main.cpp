// Runs inputs through a target with no fuzzer, under any compiler.
//
//   kestrow-fuzz-replay TARGET [FILE...]     Without files, the target's committed corpus.

#include <exception>
#include <iostream>

#include "fuzz/corpus.h"

int main(int argc, char** argv) try {
    using namespace kestrow::fuzz;
    const Target& target = findTarget(argc > 1 ? argv[1] : "");
    const auto files =
        argc > 2 ? std::vector<std::filesystem::path>(argv + 2, argv + argc) : corpusOf(target);
    for (const std::filesystem::path& file : files) {
        std::cout << file.filename().string() << std::endl;
        target.run(readInput(file));
    }
    return files.empty() ? 1 : 0;
} catch (const std::exception& error) {
    std::cerr << "failed: " << error.what() << '\n';
    return 1;
}
