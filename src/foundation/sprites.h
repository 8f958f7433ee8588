#pragma once

// Every image of the atlas. Sizes are in image pixels at scale 1, and the origin is the centre
// unless said otherwise. Images are white, to be tinted when drawn; shadows are black. Shapes
// that stand free have a clear margin around the size given here. assets/art/ holds the drawings.

#include "platform/sprite.h"

namespace kestrow {

// Shapes of the interface.
inline constexpr Sprite sBigBoxCenter{"box"};            ///< 246 x 246, solid.
inline constexpr Sprite sSmallBoxStraight{"small_box"};  ///< 374 x 84, solid.
inline constexpr Sprite sButtonCorner{"button_corner"};  ///< 64 x 64, origin bottom left.
inline constexpr Sprite sCircle{"circle"};               ///< 256 across.
inline constexpr Sprite sToggleLine{"toggle_track"};     ///< 200 x 94.
inline constexpr Sprite sCircleSmall{"toggle_knob"};     ///< 72 across.
inline constexpr Sprite sCheckMark{"check_mark"};        ///< 71 x 54, origin top left.
inline constexpr Sprite sNavbar{"nav_bar"};              ///< One bar of `sIconNavigation`.
inline constexpr Sprite sSelectorMask{"selector_mask"};  ///< 1024 x 128, opaque at the left.
inline constexpr Sprite sSelectorLine{"selector_line"};  ///< 512 x 32.
inline constexpr Sprite sUnderline{"underline"};         ///< 1000 x 6.
inline constexpr Sprite sMarkerBar{"marker_bar"};        ///< 16 x 220, rounded ends.

inline constexpr double circleImageRadius = 128;  ///< Of the disc in `sCircle`.

// Shadows.
inline constexpr Sprite sCircleShadow{"circle_shadow"};  ///< Lies under `sCircle`.
inline constexpr Sprite sDropShadow{"drop_shadow"};      ///< 16 x 256, right of its origin.
inline constexpr Sprite sShadowEdge{"shadow_edge"};      ///< 1126 x 32, above its origin.
inline constexpr Sprite sShadowCorner{"shadow_corner"};  ///< 32 x 32, origin bottom left.
inline constexpr Sprite sShadowBoxCorner{
    "shadow_box_corner"};  ///< Shadow at the top left, box at the bottom right.
inline constexpr Sprite sShadowBoxSide{
    "shadow_box_side"};  ///< Shadow at the left, box at the right.

// Icons, all 265 x 265.
inline constexpr Sprite sIconAbout{"icon_about"};
inline constexpr Sprite sIconAccount{"icon_account"};
inline constexpr Sprite sIconBack{"icon_back"};
inline constexpr Sprite sIconChat{"icon_chat"};
inline constexpr Sprite sIconClose{"icon_close"};
inline constexpr Sprite sIconContact{"icon_contact"};
inline constexpr Sprite sIconFlatArrow{"icon_flat_arrow"};  ///< Points up.
inline constexpr Sprite sIconLanguage{"icon_language"};
inline constexpr Sprite sIconMore{"icon_more"};
inline constexpr Sprite sIconNavigation{"icon_navigation"};
inline constexpr Sprite sIconPlus{"icon_plus"};
inline constexpr Sprite sIconSend{"icon_send"};
inline constexpr Sprite sIconSettings{"icon_settings"};
inline constexpr Sprite sIconSignUp{"icon_sign_up"};

// The board. Frames 0 to 3 are the detail levels: 2, 1, 1/2 and 1/4 pixels to a world unit.
inline constexpr Sprite sCell{"cell"};           ///< 140 units across.
inline constexpr Sprite sCellMask{"cell_mask"};  ///< 160 units across, solid.
inline constexpr Sprite sCross{"cross"};
inline constexpr Sprite sRing{"ring"};
inline constexpr Sprite sCat{"cat"};

// What the symbols are built up from.
inline constexpr Sprite sCrossStroke{"cross_stroke"};  ///< Lies along its x axis.
inline constexpr Sprite sRingSegment{"ring_segment"};  ///< Frames: 1/2, 1/4, 1/8 and 1/16.
/// One image for each of the detail levels 0 to 2, with the cat's seven parts as its frames.
inline constexpr Sprite sCatParts[] = {Sprite{"cat_parts_0"}, Sprite{"cat_parts_1"},
                                       Sprite{"cat_parts_2"}};

// The main menu.
inline constexpr Sprite sMascot{"mascot"};
inline constexpr Sprite sMascotOffline{"mascot_offline"};  ///< Origin near its feet.
inline constexpr Sprite sHintArrowLower{
    "hint_arrow_lower"};  ///< Points down and right; origin at the tip.
inline constexpr Sprite sHintArrowUpper{
    "hint_arrow_upper"};  ///< Points up and right; origin at the tip.

}  // namespace kestrow
