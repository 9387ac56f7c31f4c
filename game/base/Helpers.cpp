/*
 * Colour arithmetic on plain values, plus two routines that write to a RectTransform in place.
 * Shading and darkening limit their factor to 0..1, while the stepped list adds to the channels
 * without a limit, so they can pass 1. The fit scale is worked out once from the current sizes, so
 * a later resize needs another call.
 */
#include "game/base/Helpers.h"

#include <algorithm>
#include <cmath>

#include "engine/core/RectTransform.h"
#include "platform/Log.h"

namespace hueleaf {

namespace {
float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }
}  // namespace

Color Helpers::GetNewColorByFactor(Color color, float factor) {
    // Caught before the clamp, which lets a NaN through; the blend towards white would then
    // produce NaN channels.
    if (std::isnan(factor)) return Color::White();
    factor = Clamp01(factor);
    if (factor <= 0.5f) {
        const float u = Clamp01(2.0f * factor);
        // The luminance of a grey of level u: u itself to within rounding, exactly 1 at the end.
        const float w = Clamp01((u * 0.299f + u * 0.587f) + u * 0.114f);
        // Alpha runs from 1 at black to the colour's own at the midpoint. Factor 0.25 gives w of
        // about 0.5, so a channel of 0.8 becomes 0.4 and an alpha of 0.6 becomes 0.8.
        return {color.r * w, color.g * w, color.b * w, 1.0f + (color.a - 1.0f) * w};
    }
    const float t = Clamp01((factor - 0.5f) * 2.0f);
    return {color.r + (1.0f - color.r) * t, color.g + (1.0f - color.g) * t, color.b + (1.0f - color.b) * t, 1.0f};
}

Color Helpers::GetDarkenColor(Color color, float factor) {
    const float k = Clamp01(factor);
    return {color.r * k, color.g * k, color.b * k, color.a};
}

std::vector<Color> Helpers::GetSameColors(int amount, Color baseColor) {
    std::vector<Color> colors;
    // Zero or a negative amount gives an empty list and never reaches the division or the unsigned
    // cast.
    if (amount < 1) return colors;
    colors.reserve(static_cast<std::size_t>(amount));
    const float step = 1.0f / static_cast<float>(amount);
    for (int i = 0; i < amount; ++i) {
        // An amount of 4 adds 0, 0.25, 0.5 and 0.75: the first entry is the base colour itself.
        const float lift = step * static_cast<float>(i);
        colors.push_back({baseColor.r + lift, baseColor.g + lift, baseColor.b + lift, baseColor.a});
    }
    return colors;
}

float Helpers::FitToParent(RectTransform& fit, const RectTransform& target) {
    const Rect own = fit.GetRect();
    const Rect room = target.GetRect();
    const float byWidth = room.width / own.width;
    const float byHeight = room.height / own.height;
    // Written so that a width quotient that is not a number yields the height quotient.
    const float scale = byWidth < byHeight ? byWidth : byHeight;
    fit.SetLocalScale(scale);
    return scale;
}

void Helpers::MatchParent(RectTransform& rectangle, const RectTransform* parent) {
    if (parent == nullptr) {
        Log::Error("MatchParent: the parent RectTransform was not found");
        return;
    }
    rectangle.SetAnchorMin({0.0f, 0.0f});
    rectangle.SetAnchorMax({1.0f, 1.0f});
    rectangle.SetOffsetMin({0.0f, 0.0f});
    rectangle.SetOffsetMax({0.0f, 0.0f});
    rectangle.SetPivot(parent->Pivot());
    rectangle.SetLocalScale(1.0f);
    rectangle.SetLocalPosition({0.0f, 0.0f, 0.0f});
    rectangle.SetSizeDelta({0.0f, 0.0f});
}

}  // namespace hueleaf
