#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/items/item.h"

namespace kestrow {

/// One entry of a selector: a text, which may be an inline key, or a function that draws it.
struct SelectorEntry {
    /// `selectedVal` is the entry's closeness to the middle, from 0 at the sides to 1.
    using Script = std::function<void(double x, double y, double scale, double selectedVal)>;

    std::string text;
    Script script;
};

/// An endless horizontal carousel that is dragged and flung, and drifts to rest on an entry.
class oMenuObjectSelector final : public oMenuObject {
public:
    using oMenuObject::oMenuObject;

    /// One frame of motion and dragging, run by the menu's step.
    void step(std::optional<int> pressedTouch);

    void draw(const Rect& box);

    /// The entry in the middle.
    [[nodiscard]] const SelectorEntry& selected() const { return data.at(selectedNum()); }
    /// Its index in `data`.
    [[nodiscard]] int selectedNum() const { return wrapped(selectedIndex); }

    std::vector<SelectorEntry> data;  ///< Never empty.
    int selectedIndex = 0;            ///< Runs on without bound as the carousel turns.
    double positionX = 0;             ///< Entry k stands in the middle at -k.
    double speedX = 0;                ///< Entries a frame.
    std::string standardSeperation;   ///< A sample text whose width sets the spacing.
    double entrySeperation = 0.2;     ///< The spacing, in selector widths.
    double linesMod = 2.2;            ///< The guide lines stand at the height divided by this.

private:
    [[nodiscard]] int wrapped(int index) const;
    void move();
    void offerTouch(int index);
    void followDrag();
    // These two draw into the selector's own surface.
    void scr_menu_draw_selector_data(Size size);
    void scr_menu_draw_selector_mask() const;
    void scr_menu_draw_selector_lines(const Rect& box) const;

    std::optional<int> pressedFinger;
    double pressedLastX = 0;
    std::array<double, 5> lastSpeedsX{};
    Surface surf;
};

/// A selector that starts on the entry with the given index.
oMenuObjectSelector& scr_menu_create_selector(oMenuControl& menu, double x, double y,
                                              std::vector<SelectorEntry> entries, int initialIndex,
                                              std::string sample);
/// A selector of texts that starts on `initial`, or on the first when there is no such entry.
oMenuObjectSelector& scr_menu_create_selector(oMenuControl& menu, double x, double y,
                                              const std::vector<std::string>& texts,
                                              std::string_view initial, std::string sample);
/// A selector of the integers from `boundLower` to `boundHigher`.
oMenuObjectSelector& scr_menu_create_selector(oMenuControl& menu, double x, double y,
                                              int boundLower, int boundHigher, int initial,
                                              std::string sample);

// Puts an entry in the middle, without a sound or a report.
void scr_menu_selector_set_position(oMenuObjectSelector& selector, int index);
void scr_menu_selector_set_position(oMenuObjectSelector& selector, std::string_view text);

// The entries of the piece styles.
void scr_selector_draw_piece(double x, double y, double scale, double selectedVal, Sprite symbol);
void scr_selector_draw_piece_default(double x, double y, double scale, double selectedVal);

}  // namespace kestrow
