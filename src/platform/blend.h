#pragma once

namespace kestrow {

enum class BlendFactor {
    Zero,
    One,
    SourceAlpha,
    InverseSourceAlpha,
    TargetAlpha,
    InverseTargetAlpha
};

/// Drawing leaves `source` times what is drawn plus `target` times what was there. All colours are
/// premultiplied by their alpha, so translucent drawing looks the same through a surface as on the
/// screen.
struct Blend {
    BlendFactor source = BlendFactor::One;
    BlendFactor target = BlendFactor::InverseSourceAlpha;

    bool operator==(const Blend&) const = default;
};

inline constexpr Blend blendNormal{};
/// What is drawn replaces what was there, alpha included.
inline constexpr Blend blendReplace{BlendFactor::One, BlendFactor::Zero};
/// Erases the target where what is drawn is opaque.
inline constexpr Blend blendErase{BlendFactor::Zero, BlendFactor::InverseSourceAlpha};
/// Erases the target where what is drawn is transparent.
inline constexpr Blend blendKeep{BlendFactor::Zero, BlendFactor::SourceAlpha};
/// Shows something opaque only where the target's alpha is set.
inline constexpr Blend blendInsideMask{BlendFactor::TargetAlpha, BlendFactor::InverseTargetAlpha};
/// Shows something opaque only where the target's alpha is clear.
inline constexpr Blend blendOutsideMask{BlendFactor::InverseTargetAlpha, BlendFactor::TargetAlpha};

/// The channels of the target that drawing may change.
enum class Channels { All, AlphaOnly };

}  // namespace kestrow
