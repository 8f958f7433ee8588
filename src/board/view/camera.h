#pragma once

#include <optional>

#include "engine/object.h"
#include "platform/geometry.h"

namespace kestrow {

class oGridControl;

/// Decides which part of the world is shown, and where on the screen layer. It also notices when
/// the program's window changes, and keeps `display` current.
class oCamera final : public Object {
public:
    static constexpr int forcedChecks = 5;

    explicit oCamera(oGridControl& board);

    void beforeUpdate() override;
    void afterUpdate() override;

    /// Pixels to a world unit.
    [[nodiscard]] double scale() const { return windowWidth / width; }
    /// Width by height of the board's rectangle above the play-again bar.
    [[nodiscard]] double ratio() const;
    [[nodiscard]] Point toWorld(Point screen) const;
    [[nodiscard]] Point toScreen(Point world) const;
    /// Whether a point of the screen layer lies in the board's rectangle.
    [[nodiscard]] bool covers(Point screen) const;
    [[nodiscard]] Size surfaceSize() const;

    // As if the shown area filled the whole screen layer.
    [[nodiscard]] double coord_to_gui_x(double worldX) const;
    [[nodiscard]] double coord_to_gui_y(double worldY) const;

    /// Sets the board's rectangle, which is never smaller than a pixel.
    void setWindow(const Rect& rectangle);
    /// Centres the shown area on the point at the next fit, when the board's rectangle is known.
    void centreOn(Point world) { wantedCentre_ = world; }
    /// Shows `newWidth` world units, within the zoom-in limit, and keeps `anchor` in its place.
    void zoomAround(Point anchor, double newWidth);

    // The shown area, in world units.
    double x = 0;
    double y = 0;
    double width;
    double height;

    // The board's rectangle on the screen layer.
    double windowX = 0;
    double windowY = 0;
    double windowWidth;
    double windowHeight;
    double windowHeightMod = 0;  ///< Minus the height that the play-again bar covers.

    /// Checks still due that measure everything again, changed or not.
    int forceCheck = forcedChecks;

private:
    void check();
    void measureDisplay() const;
    void reset();
    void fitToField();
    void chooseDetailLevel() const;
    void redrawIfMoved();

    Handle<oGridControl> board_;
    std::optional<Point> wantedCentre_;
    Rect lastShown_;
    double savedWindowWidth;
    double savedWindowHeight;
    int steps = 0;  ///< Frames since the last check.
    double timer;   ///< Seconds during which the whole board is still redrawn in every frame.
};

}  // namespace kestrow
