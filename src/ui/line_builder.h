#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/font.h"

namespace kestrow {

/// Gathers characters into words and words into lines. Where a line ends is for its user to say.
class LineBuilder {
public:
    LineBuilder(const Font& font, double lineWidth);

    /// A space or a line feed ends the word; any other character joins it.
    void add(char32_t character);
    /// Ends the word, and follows it at once with something of a given width.
    void addGap(std::u32string_view text, double width);
    /// Moves the word onto the line.
    void endWord();
    /// A word that is not yet ended goes on in the next line.
    void endLine();
    /// Ends what is left, and gives all the lines.
    [[nodiscard]] std::vector<std::string> finish();

    /// Whether the line and the word together leave no room for a space.
    [[nodiscard]] bool overflows() const { return line_.width + word_.width > limit_; }
    [[nodiscard]] bool lineIsEmpty() const { return line_.text.empty(); }
    [[nodiscard]] double lineWidth() const { return line_.width; }
    [[nodiscard]] int linesEnded() const { return static_cast<int>(lines_.size()); }

private:
    struct Run {
        std::u32string text;
        double width = 0;
    };

    const Font& font_;
    double limit_;
    Run line_;
    Run word_;
    std::vector<std::string> lines_;
};

}  // namespace kestrow
