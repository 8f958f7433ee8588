#pragma once

#include <filesystem>
#include <optional>

#include "platform/bytes.h"
#include "platform/color.h"
#include "platform/geometry.h"

namespace kestrow {

/// Pixels in memory, top row first: red, green, blue and alpha, the colours premultiplied.
struct Bitmap {
    static constexpr int channels = 4;

    Size size;
    Bytes pixels;

    [[nodiscard]] Color colorAt(int x, int y) const;
    [[nodiscard]] int alphaAt(int x, int y) const;
    /// Half as wide and half as high, each pixel the mean of four.
    [[nodiscard]] Bitmap halved() const;
};

[[nodiscard]] std::optional<Bitmap> loadPng(const std::filesystem::path& path);

/// Writes an opaque bitmap, making the folder if need be.
[[nodiscard]] bool savePng(const Bitmap& bitmap, const std::filesystem::path& path);

}  // namespace kestrow
