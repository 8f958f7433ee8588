#pragma once

#include <cstdint>
#include <string_view>

namespace kestrow {

/// Names one image of the sprite atlas. An image has one or more frames, each with its own size
/// and origin.
class Sprite {
public:
    constexpr explicit Sprite(std::string_view name) : name_(name) {
        for (const char c : name) key_ = (key_ ^ static_cast<std::uint8_t>(c)) * fnvPrime;
    }

    [[nodiscard]] constexpr std::string_view name() const { return name_; }
    /// A hash of the name, so that drawing never compares texts.
    [[nodiscard]] constexpr std::uint64_t key() const { return key_; }
    constexpr bool operator==(const Sprite& other) const { return key_ == other.key_; }

private:
    static constexpr std::uint64_t fnvPrime = 0x100000001B3;
    std::string_view name_;
    std::uint64_t key_ = 0xCBF29CE484222325;
};

}  // namespace kestrow
