#pragma once

#include <filesystem>
#include <memory>

namespace kestrow {

struct Texture;

/// A PNG file to draw parts of. It is read only when first drawn from; a file that can't be read
/// draws nothing.
class Picture {
public:
    explicit Picture(const std::filesystem::path& file);

private:
    friend class Canvas;

    std::shared_ptr<Texture> whole_;
    std::shared_ptr<Texture> halved_;  ///< Keeps parts smooth when they are drawn small.
};

}  // namespace kestrow
