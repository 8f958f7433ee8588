#pragma once

#include <filesystem>
#include <memory>
#include <unordered_map>

#include "platform/bytes.h"
#include "platform/geometry.h"

namespace kestrow {

/// How much of each pixel one character covers.
struct GlyphImage {
    Size size;
    int left = 0;  ///< From the pen to the image's top-left corner.
    int top = 0;
    Bytes coverage;
};

/// One font file. Its measures are in ems and are never hinted, so they scale exactly.
class Typeface {
public:
    /// Null when the file is no scalable font.
    [[nodiscard]] static std::shared_ptr<Typeface> load(const std::filesystem::path& file);

    Typeface();
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;
    ~Typeface();

    /// Different for every typeface of a run.
    [[nodiscard]] int id() const { return id_; }
    [[nodiscard]] double lineHeight() const { return lineHeight_; }
    [[nodiscard]] double xHeight() const { return xHeight_; }
    [[nodiscard]] double advance(char32_t character);

    /// The character with an em of that many pixels, and the pen `shift` pixels right of a whole
    /// one.
    [[nodiscard]] GlyphImage rasterise(char32_t character, double em, double shift);

private:
    struct Face;

    std::unique_ptr<Face> face_;
    std::unordered_map<char32_t, double> advances_;
    double lineHeight_ = 0;
    double xHeight_ = 0;
    int id_;
};

}  // namespace kestrow
