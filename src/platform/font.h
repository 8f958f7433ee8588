#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrow {

class Typeface;

/// A typeface at one size; cheap to copy. Its measures are pixels at scale 1 and don't depend on
/// the scale a text is drawn at. A font that was never loaded measures 0 and draws nothing.
class Font {
public:
    Font() = default;

    /// Loads a TrueType file at a size in points at 96 dots per inch.
    [[nodiscard]] static std::optional<Font> load(const std::filesystem::path& file, double points);

    /// The same typeface at another size.
    [[nodiscard]] Font resized(double points) const;

    /// The height of every one-line text, and the distance between lines.
    [[nodiscard]] double lineHeight() const;
    [[nodiscard]] double width(char32_t character) const;
    /// The width of the text's widest line.
    [[nodiscard]] double width(std::string_view text) const;

    /// The text with line feeds in place of the spaces at which it must break to fit the width.
    [[nodiscard]] std::string wrap(std::string_view text, double maxWidth) const;

private:
    friend class Canvas;

    std::shared_ptr<Typeface> typeface_;
    double em_ = 0;  ///< Pixels.
};

}  // namespace kestrow
