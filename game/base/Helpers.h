#pragma once
#include <vector>

#include "engine/core/Color.h"

namespace hueleaf {

class RectTransform;

// Colour and layout helpers shared by the palette, the shade slider and the pictures.
class Helpers {
public:
    Helpers() = delete;

    // The shade of `color` for a slider position: 0 is black, 0.5 the colour itself, 1 white.
    // Outside 0..1 the ends apply; a factor that is not a number gives white.
    [[nodiscard]] static Color GetNewColorByFactor(Color color, float factor);
    // (r·k, g·k, b·k, a) with k = factor limited to 0..1.
    [[nodiscard]] static Color GetDarkenColor(Color color, float factor);
    // `amount` colours stepping from `baseColor` towards white by 1/amount each, unclamped.
    [[nodiscard]] static std::vector<Color> GetSameColors(int amount, Color baseColor);
    // Scales `fit` uniformly so that it fits inside `target`; returns the scale.
    static float FitToParent(RectTransform& fit, const RectTransform& target);
    // Makes `rectangle` fill `parent` exactly. Without a parent it logs and changes nothing.
    static void MatchParent(RectTransform& rectangle, const RectTransform* parent);
};

}  // namespace hueleaf
