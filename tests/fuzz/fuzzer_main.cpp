// What libFuzzer calls.
//
//   kestrow-fuzz --target=TARGET [--plant=FOLDER] [libFuzzer's arguments]
//
// With --plant, the target's committed corpus is first written into that folder as plain bytes.

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <random>
#include <span>

#include "foundation/strings.h"
#include "fuzz/corpus.h"

// libFuzzer defines this function. It changes the bytes in place, may grow them up to the given
// room, and returns the new size.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t room);

namespace kestrow::fuzz {
namespace {

using Pieces = std::vector<std::string>;

// Null until LLVMFuzzerInitialize sets it, which libFuzzer does before it asks for mutations or
// runs; the functions below dereference it unchecked.
const Target* target = nullptr;

// The first match wins, and a missing option looks the same as one with an empty value. The view
// points into the argument itself, so nothing is copied.
std::string_view option(std::span<char*> arguments, std::string_view prefix) {
    for (const std::string_view argument : arguments) {
        if (argument.starts_with(prefix)) return argument.substr(prefix.size());
    }
    return {};
}

void plantCorpus(const std::filesystem::path& folder) {
    for (const std::filesystem::path& file : corpusOf(*target)) {
        // The stem drops ".hex", since readInput has already decoded the notation. Binary mode
        // keeps newline bytes as they are.
        std::ofstream(folder / file.stem(), std::ios::binary) << readInput(file);
    }
}

// Mutations work on whole pieces between separators, so that a script's steps can be moved or
// copied intact; join puts the separators back.
Pieces cut(ByteView input) {
    return string_split(asText(input), target->separator);
}

/// Gives the size, which is cut to the room.
std::size_t join(const Pieces& pieces, std::span<std::uint8_t> room) {
    const std::vector<std::string_view> views(pieces.begin(), pieces.end());
    const std::string input = string_join_fast(views, target->separator);
    const std::size_t size = std::min(input.size(), room.size());
    std::copy_n(input.begin(), size, room.begin());
    return size;
}

// There must be at least one piece, or the modulus is zero.
Pieces::iterator anyOf(Pieces& pieces, std::minstd_rand& random) {
    return pieces.begin() + static_cast<std::ptrdiff_t>(random() % pieces.size());
}

void mutateBytes(std::string& piece) {
    constexpr std::size_t mostGrowth = 64;
    const std::size_t size = piece.size();
    // The string grows first so that the mutator has real memory to write into: a piece of 10
    // bytes offers 74, and if 12 come back it is cut to 12.
    piece.resize(size + mostGrowth);
    piece.resize(
        LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(piece.data()), size, piece.size()));
}

void mutate(Pieces& pieces, std::minstd_rand& random) {
    const auto one = anyOf(pieces, random);
    const auto other = anyOf(pieces, random);
    switch (random() % 8) {
        // The copy is made before the insertion, which may move the strings that the iterator
        // refers to. Cases 0 to 2 each take one draw in eight, and the other five change bytes
        // inside a piece.
        case 0: pieces.insert(other, std::string(*one)); break;
        case 1: std::iter_swap(one, other); break;
        case 2: pieces.erase(one); break;
        default: mutateBytes(*one);
    }
}

/// Puts a few consecutive pieces of the donor anywhere among the others.
void graft(Pieces& pieces, Pieces donor, std::minstd_rand& random) {
    constexpr int mostPieces = 4;
    const auto first = anyOf(donor, random);
    // The count is 1 to 4, but stops at the donor's end: from index 3 of 5 pieces, at most 2 are
    // taken.
    const auto count = std::min<std::ptrdiff_t>(1 + random() % mostPieces, donor.end() - first);
    // Adding one inserts behind the chosen piece, so the first piece stays first.
    pieces.insert(anyOf(pieces, random) + 1, first, first + count);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    const std::span arguments(*argv, *argc);
    target = &findTarget(option(arguments, "--target="));
    // This has to follow the choice of target, whose corpus and name plantCorpus uses.
    if (const auto folder = option(arguments, "--plant="); !folder.empty()) plantCorpus(folder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    target->run(asText({data, size}));
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t room, unsigned seed) {
    std::minstd_rand random(seed);
    // About one call in eight mutates the input as a whole, which can also change the separators.
    if (random() % 8 == 0) return LLVMFuzzerMutate(data, size, room);
    // The pieces are copies, so join can safely write its result over the same buffer.
    Pieces pieces = cut({data, size});
    mutate(pieces, random);
    return join(pieces, {data, room});
}

extern "C" std::size_t LLVMFuzzerCustomCrossOver(const std::uint8_t* data, std::size_t size,
                                                 const std::uint8_t* donor, std::size_t donorSize,
                                                 std::uint8_t* out, std::size_t room,
                                                 unsigned seed) {
    std::minstd_rand random(seed);
    Pieces pieces = cut({data, size});
    graft(pieces, cut({donor, donorSize}), random);
    return join(pieces, {out, room});
}

}  // namespace kestrow::fuzz
