/*
 * Turns piece styles into their texts and back, with the enum's values as indices into one table,
 * whose order must therefore match the enum.
 */
#include "foundation/piece_style.h"

#include <array>

#include "foundation/containers.h"

namespace kestrow {

namespace {

constexpr std::array<std::string_view, 4> styleTexts{"default", "cross", "ring", "cat"};

}  // namespace

std::string_view serialize_user_piece(PieceStyle style) {
    // As an unsigned byte -1 becomes 255, so one comparison rejects negative values too.
    const auto index = static_cast<std::uint8_t>(style);
    return index < styleTexts.size() ? styleTexts[index] : "unknown";
}

PieceStyle deserialize_user_piece(std::string_view text) {
    return static_cast<PieceStyle>(array_find_index(styleTexts, text).value_or(0));
}

}  // namespace kestrow
