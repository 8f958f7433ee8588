#pragma once

#include <cstdint>
#include <string_view>

namespace kestrow {

/// The symbol that a user prefers to be shown with. A server may send a value that is none of
/// these.
enum class PieceStyle : std::int8_t { Default = 0, Cross = 1, Ring = 2, Cat = 3 };

/// "unknown" for a value that is no style.
[[nodiscard]] std::string_view serialize_user_piece(PieceStyle style);
/// The default style for a text that names none.
[[nodiscard]] PieceStyle deserialize_user_piece(std::string_view text);

}  // namespace kestrow
