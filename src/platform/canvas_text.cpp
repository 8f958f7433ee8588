// The canvas's texts. A text is laid out at scale 1, and each character is rasterised at the size
// at which it ends up on the target.

#include <algorithm>
#include <cmath>

#include "platform/canvas.h"
#include "platform/canvas_state.h"
#include "platform/utf8.h"

namespace kestrow {

namespace {

constexpr int steps = GlyphCache::stepsPerPixel;
/// Above this size a fraction of a pixel doesn't show, and would only fill the cache.
constexpr double fineEmLimit = 32;
constexpr double smallestEm = 1;

/// How much of a text lies before its anchor.
template <class Align>
double shareBeforeAnchor(Align align) {
    return static_cast<int>(align) / 2.0;
}

/// Draws single characters of one text.
class Pen {
public:
    Pen(Batcher& batcher, GlyphCache& glyphs, Typeface& typeface, double em, const Look& look)
        : batcher_(batcher),
          glyphs_(glyphs),
          typeface_(typeface),
          look_(look),
          tint_(tintOf(look.color, look.alpha)) {
        const double drawnEm = em * std::max(std::abs(look.scale.x), std::abs(look.scale.y));
        onPixels_ = look.angle == 0 && look.scale.x == look.scale.y && look.scale.x > 0 &&
                    drawnEm <= GlyphCache::largestEm;
        // What can't be copied pixel for pixel is filtered down from a larger image instead.
        const double imageEm =
            onPixels_ ? drawnEm : std::min<double>(1.5 * drawnEm, GlyphCache::largestEm);
        fine_ = onPixels_ && imageEm < fineEmLimit;
        emSteps_ =
            static_cast<int>(fine_ ? std::round(imageEm * steps) : std::round(imageEm) * steps);
        imageToText_ = em * steps / emSteps_;
    }

    /// `at` is the character's place on the baseline, in pixels of the target.
    void draw(char32_t character, Point at) {
        int shift = 0;
        if (onPixels_) {
            const double x = fine_ ? std::round(at.x * steps) / steps : std::round(at.x);
            at = {std::floor(x), std::round(at.y)};
            shift = static_cast<int>((x - at.x) * steps);
        }
        const GlyphCache::Glyph glyph = glyphs_.find(typeface_, character, emSteps_, shift);
        if (glyph.source.width() == 0) return;
        const Scale scale =
            onPixels_ ? 1 : Scale{look_.scale.x * imageToText_, look_.scale.y * imageToText_};
        batcher_.add(glyphs_.texture(), glyph.source,
                     Placement(at, scale, look_.angle)(glyph.place), tint_);
    }

private:
    Batcher& batcher_;
    GlyphCache& glyphs_;
    Typeface& typeface_;
    const Look& look_;
    std::uint32_t tint_;
    bool onPixels_;
    bool fine_;
    int emSteps_;
    double imageToText_;
};

}  // namespace

void Canvas::drawText(Point at, std::string_view text, const Look& look) {
    if (!(look.alpha > 0) || !font_.typeface_ || !state_->batcher.target) return;
    if (textWatcher) textWatcher(text);
    const double drawnEm = font_.em_ * std::max(std::abs(look.scale.x), std::abs(look.scale.y));
    if (!(drawnEm >= smallestEm) || !std::isfinite(drawnEm)) return;

    const Size target = state_->batcher.target->size;
    const double reach = 2 * drawnEm;
    const Rect visible{-reach, -reach, target.width + reach, target.height + reach};
    const Placement place(at, look.scale, look.angle);
    Pen pen(state_->batcher, state_->glyphs, *font_.typeface_, font_.em_, look);

    // The middle of a line runs through the middle of its small letters.
    const double lineHeight = font_.lineHeight();
    const auto lineCount = static_cast<double>(std::count(text.begin(), text.end(), '\n') + 1);
    double baseline = (lineHeight + font_.typeface_->xHeight() * font_.em_) / 2 -
                      shareBeforeAnchor(valign_) * lineCount * lineHeight;

    for (std::size_t start = 0; start <= text.size(); baseline += lineHeight) {
        const std::string_view line = text.substr(start, text.find('\n', start) - start);
        start += line.size() + 1;
        double x = halign_ == HAlign::Left ? 0 : -shareBeforeAnchor(halign_) * font_.width(line);
        for (const char32_t character : decodeUtf8(line)) {
            const Point onTarget = place(Point{x, baseline});
            if (visible.contains(onTarget)) pen.draw(character, onTarget);
            x += font_.width(character);
        }
    }
}

}  // namespace kestrow
