#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/bitmap.h"
#include "platform/blend.h"
#include "platform/color.h"
#include "platform/font.h"
#include "platform/geometry.h"
#include "platform/picture.h"
#include "platform/sprite.h"
#include "platform/surface.h"

namespace kestrow {

class Window;

/// Factors across and down. One number serves for both.
struct Scale {
    constexpr Scale(double both = 1) : x(both), y(both) {}  // NOLINT(google-explicit-constructor)
    constexpr Scale(double across, double down) : x(across), y(down) {}

    double x;
    double y;
};

/// How an image or a text is drawn around its origin.
struct Look {
    int frame = 0;  ///< Images only.
    Scale scale;
    double angle = 0;  ///< Degrees, from the right toward the top of the screen.
    Color color = white;
    double alpha = 1;  ///< Held within 0 to 1.
};

enum class HAlign { Left, Centre, Right };
enum class VAlign { Top, Middle, Bottom };

/// All drawing goes through here, in pixels of the current target: the screen layer, or the surface
/// set last. A frame is recorded as a few batches, and is rendered only if it differs from the
/// frame before. Anything whose place is not a finite number is left out.
class Canvas {
public:
    Canvas();
    ~Canvas();

    /// Starts drawing for a window, with the sprite atlas of that folder. Throws if it is missing.
    void open(Window& window, const std::filesystem::path& imageFolder);
    void close();

    /// The size of the screen layer, which is stretched over the window.
    [[nodiscard]] Size screenSize() const;
    void setScreenSize(Size size);

    /// Ends the frame and shows it.
    void present();

    // State. Font and alignment stay until they are set again.
    void setFont(const Font& font) { font_ = font; }
    void setAlign(HAlign horizontal, VAlign vertical);
    void setBlend(Blend blend);
    void setChannels(Channels channels);
    [[nodiscard]] const Font& font() const { return font_; }
    [[nodiscard]] HAlign halign() const { return halign_; }
    [[nodiscard]] VAlign valign() const { return valign_; }

    /// Targets nest: `popTarget` returns to the one before. Drawing into a surface that doesn't
    /// exist is dropped.
    void pushTarget(const Surface& surface);
    void popTarget();

    /// Replaces all of the target.
    void clear(Color color, double alpha);
    void fillRect(const Rect& rect, Color color, double alpha);

    [[nodiscard]] Point spriteSize(Sprite sprite, int frame = 0) const;
    void drawSprite(Sprite sprite, Point at, const Look& look = {});
    /// Draws the part of an unrotated image that falls within `clip`.
    void drawSpriteClipped(Sprite sprite, Point at, const Look& look, const Rect& clip);
    /// Stretches an image so that its top-left, top-right, bottom-right and bottom-left corners lie
    /// on the four points.
    void drawSpriteQuad(Sprite sprite, const std::array<Point, 4>& corners, Color color,
                        double alpha);

    /// Stretches a part of a picture over a rectangle, untinted and opaque.
    void drawPicturePart(const Picture& picture, const Rect& part, const Rect& over);

    /// Draws a surface unscaled, with its top-left corner on the pixel nearest to `at`.
    void drawSurface(const Surface& surface, Point at, double alpha = 1);
    /// Draws a part of a surface unscaled, at the same place that it has in the surface.
    void drawSurfacePart(const Surface& surface, const Rect& part);

    /// Draws a text in the current font, anchored at `at` by the current alignment. A line feed
    /// starts a new line.
    void drawText(Point at, std::string_view text, const Look& look);

    /// What has been drawn into the surface so far.
    [[nodiscard]] std::optional<Bitmap> readSurface(const Surface& surface);
    /// What has been drawn on the screen layer so far.
    [[nodiscard]] Bitmap readScreen();

    /// The number of draw calls in the last frame.
    [[nodiscard]] int drawCalls() const;

    /// When set, is told every text that is drawn.
    std::function<void(std::string_view)> textWatcher;

private:
    struct State;

    std::unique_ptr<State> state_;
    Font font_;
    HAlign halign_ = HAlign::Left;
    VAlign valign_ = VAlign::Top;
};

inline Canvas canvas;

}  // namespace kestrow
