/*
 * Splits a row of colour texts at its tabs and appends one shade per cell to those already in
 * VariantColors.
 */
#include "game/content/ColorGroupConfig.h"

namespace hueleaf {

void ColorGroupConfig::LoadColor(const std::string& colorHex) {
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = colorHex.find('\t', start);
        // Empty cells are not skipped, so shades keep their column: two tabs in the row always
        // append three shades, and an empty row appends one.
        const std::string cell = colorHex.substr(start, tab == std::string::npos ? std::string::npos : tab - start);
        ::hueleaf::Color shade = ::hueleaf::Color::Clear();
        if (!ColorUtility::TryParseHtmlString("#" + cell, shade)) shade = ::hueleaf::Color::Clear();
        // Shades are always opaque, whatever alpha the cell carried.
        shade.a = 1.0f;
        VariantColors.push_back(shade);
        if (tab == std::string::npos) return;
        start = tab + 1;
    }
}

}  // namespace hueleaf
