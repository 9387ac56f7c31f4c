/*
 * Makes the functions that colour a contact sheet's regions, either from a seeded random sequence
 * or from a stored suggestion, and converts the suggester's colour groups into the configs that
 * reading a suggestion needs. Each returned function owns or shares what it captured, so it can
 * outlive the call that made it.
 */
#include "tools/picturetool/SheetFills.h"

#include <algorithm>
#include <memory>
#include <random>

#include "game/content/SuggestedColouring.h"

namespace hueleaf::tools {

namespace {

ContactSheet::Rgb RandomColour(std::mt19937& random) {
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    // Saturation stays between 0.45 and 0.85 and value between 0.75 and 1. The three draws happen
    // in this order, so reordering them changes the colours a seed gives.
    const double hue = unit(random) * 6.0, saturation = 0.45 + 0.4 * unit(random), value = 0.75 + 0.25 * unit(random);
    const int sector = static_cast<int>(hue) % 6;
    const double f = hue - static_cast<int>(hue), p = value * (1 - saturation), q = value * (1 - saturation * f),
                 t = value * (1 - saturation * (1 - f));
    const ContactSheet::Rgb table[6] = {{value, t, p}, {q, value, p}, {p, value, t}, {p, q, value}, {t, p, value}, {value, p, q}};
    return table[sector];
}

ColorType TypeNamed(const std::string& name) {
    if (name == "Gradient") return ColorType::Gradient;
    if (name == "Overlay") return ColorType::Overlay;
    // An unknown type name counts as Normal instead of failing.
    return ColorType::Normal;
}

}  // namespace

ContactSheet::Fill SheetFills::Random(std::uint32_t seed) {
    // Copying a std::function copies its captures; sharing the generator keeps all copies on one
    // sequence instead of each repeating it.
    auto random = std::make_shared<std::mt19937>(seed);
    return [random](const PictureManifest& manifest, const std::filesystem::path&) {
        std::vector<ContactSheet::Rgb> colours;
        for (std::size_t i = 0; i < manifest.Regions.size(); ++i) colours.push_back(RandomColour(*random));
        return colours;
    };
}

ContactSheet::Fill SheetFills::Suggested(std::vector<ColorGroupConfig> groups) {
    return [groups = std::move(groups)](const PictureManifest& manifest, const std::filesystem::path& file) {
        const SuggestedColouring colouring =
            SuggestedColouring::Read(SuggestedColouring::FileFor(file), manifest, groups);
        std::vector<ContactSheet::Rgb> colours;
        for (int number : colouring.Numbers) {
            // Numbers start at 1 and are not checked here, so this relies on the reader returning
            // only numbers within the palette.
            const Color& c = colouring.Palette[static_cast<std::size_t>(number - 1)].Color;
            colours.push_back({c.r, c.g, c.b});
        }
        return colours;
    };
}

std::vector<ColorGroupConfig> SheetFills::GameGroups(const std::vector<ColourGroup>& groups) {
    std::vector<ColorGroupConfig> configs;
    for (const ColourGroup& group : groups) {
        ColorGroupConfig config;
        config.ID = group.Id;
        config.ColorName = group.Name;
        config.Type = TypeNamed(group.Type);
        // Channels go from bytes to the range 0 to 1 with full opacity: 0xFF8000 becomes 1, about
        // 0.502 and 0.
        for (std::uint32_t rgb : group.Shades)
            config.VariantColors.push_back({((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, 1.0f});
        configs.push_back(std::move(config));
    }
    return configs;
}

}  // namespace hueleaf::tools
