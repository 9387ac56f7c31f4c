#include "game/data/LayerColouring.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace hueleaf {

bool LayerColouring::IsColoured(const Color& color) { return ColorUtility::ToHtmlStringRGB(color) != "FFFFFF"; }

bool LayerColouring::IsColoured(const LayerData& layer) {
    // The stored form RRGGBB reads back to the very digits, so it is white exactly when it says
    // FFFFFF; this keeps counting a long list of saved works cheap.
    if (layer.Color.size() == 6)
        return !std::equal(layer.Color.begin(), layer.Color.end(), "FFFFFF",
                           [](char a, char b) { return std::toupper(static_cast<unsigned char>(a)) == b; });
    // Any other text is read as the picture reads it when it loads the record.
    Color color = Color::Clear();
    if (!ColorUtility::TryParseHtmlString("#" + layer.Color, color)) color = Color::Clear();
    return IsColoured(color);
}

float LayerColouring::Count::Fraction() const {
    return Total > 0 ? static_cast<float>(Coloured) / static_cast<float>(Total) : 0.0f;
}

LayerColouring::Count LayerColouring::CountOf(const std::vector<LayerData>& layers) {
    Count count;
    count.Total = static_cast<int>(layers.size());
    for (const LayerData& layer : layers) count.Coloured += IsColoured(layer) ? 1 : 0;
    return count;
}

}  // namespace hueleaf
