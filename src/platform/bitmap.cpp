/*
 * Loads and saves PNG files through SDL_image, and reads and halves bitmaps whose rows are packed
 * without gaps. Loading brings every image to one byte order and premultiplies it, which lets
 * halving average the channels directly. SDL surfaces are held by a smart pointer, so each way out
 * frees them.
 */
#include "platform/bitmap.h"

#include <SDL_image.h>

#include <memory>

namespace kestrow {

namespace {

using SdlSurface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

std::size_t offsetOf(const Bitmap& bitmap, int x, int y) {
    // At width 10, pixel (3, 2) starts at (20 + 3) * 4 = 92. The cast makes the product be
    // computed in the wider type.
    return (static_cast<std::size_t>(y) * bitmap.size.width + x) * Bitmap::channels;
}

Bitmap blankBitmap(Size size) {
    return {size, Bytes(static_cast<std::size_t>(size.width) * size.height * Bitmap::channels)};
}

}  // namespace

Color Bitmap::colorAt(int x, int y) const {
    const std::size_t at = offsetOf(*this, x, y);
    return Color::fromChannels(pixels.at(at), pixels.at(at + 1), pixels.at(at + 2));
}

int Bitmap::alphaAt(int x, int y) const {
    return pixels.at(offsetOf(*this, x, y) + 3);
}

Bitmap Bitmap::halved() const {
    // An odd last column or row is dropped: 5 by 3 becomes 2 by 1.
    Bitmap half = blankBitmap({size.width / 2, size.height / 2});
    for (int y = 0; y < half.size.height; ++y) {
        for (int x = 0; x < half.size.width; ++x) {
            const std::uint8_t* upper = &pixels[offsetOf(*this, 2 * x, 2 * y)];
            const std::uint8_t* lower = &pixels[offsetOf(*this, 2 * x, 2 * y + 1)];
            std::uint8_t* mean = &half.pixels[offsetOf(half, x, y)];
            for (int c = 0; c < channels; ++c) {
                const int sum = upper[c] + upper[c + channels] + lower[c] + lower[c + channels];
                // Adding 2 rounds to the nearest, halves upward: a sum of 10 gives 3.
                mean[c] = static_cast<std::uint8_t>((sum + 2) / 4);
            }
        }
    }
    return half;
}

std::optional<Bitmap> loadPng(const std::filesystem::path& path) {
    SdlSurface image(IMG_Load(path.c_str()), SDL_FreeSurface);
    if (image && image->format->format != SDL_PIXELFORMAT_RGBA32) {
        // The conversion is done before `reset` frees the old surface. If it fails, the pointer
        // becomes null and the check below returns nothing.
        image.reset(SDL_ConvertSurfaceFormat(image.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!image) return std::nullopt;

    Bitmap bitmap = blankBitmap({image->w, image->h});
    std::uint8_t* out = bitmap.pixels.data();
    for (std::ptrdiff_t y = 0; y < image->h; ++y) {
        // SDL may pad its rows, so each input row is found by the pitch, while the output runs on
        // without gaps.
        const auto* in = static_cast<const std::uint8_t*>(image->pixels) + y * image->pitch;
        for (int x = 0; x < image->w; ++x, in += Bitmap::channels, out += Bitmap::channels) {
            const int alpha = out[3] = in[3];
            // The colours stay at the zeros that the blank bitmap began with.
            if (alpha == 0) continue;
            for (int c = 0; c < 3; ++c)
                out[c] = static_cast<std::uint8_t>((in[c] * alpha + 127) / 255);
        }
    }
    return bitmap;
}

bool savePng(const Bitmap& bitmap, const std::filesystem::path& path) {
    std::error_code ignored;
    // A failure here is not reported by itself; it shows when the file can't be written.
    std::filesystem::create_directories(path.parent_path(), ignored);
    // The SDL surface uses these bytes without copying them, so they are declared first and
    // outlive it.
    Bytes opaque = bitmap.pixels;
    for (std::size_t alpha = 3; alpha < opaque.size(); alpha += Bitmap::channels)
        opaque[alpha] = 255;
    const SdlSurface image(SDL_CreateRGBSurfaceWithFormatFrom(
                               opaque.data(), bitmap.size.width, bitmap.size.height, 32,
                               bitmap.size.width * Bitmap::channels, SDL_PIXELFORMAT_RGBA32),
                           SDL_FreeSurface);
    return image && IMG_SavePNG(image.get(), path.c_str()) == 0;
}

}  // namespace kestrow
