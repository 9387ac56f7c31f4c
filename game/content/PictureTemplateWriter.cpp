/*
 * Writes a picture template from its full-size masks: two packs and the manifest that describes
 * them. Each mask passes through one step that files the full sprite, its shrunk copy and its
 * manifest entry together, which keeps all three in the same order. Box sizes are taken from the
 * masks themselves, so the manifest and the packs agree on every sprite's size.
 */
#include "game/content/PictureTemplateWriter.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "game/content/PicturePack.h"

namespace hueleaf {

namespace {

// Plain integer division rounds towards zero and would put -1 / 4 in block 0. This rounds down:
// with by = 4, -1 and -4 give -1, and -5 gives -2. `by` must be positive.
int FloorDiv(int value, int by) { return value >= 0 ? value / by : -((-value + by - 1) / by); }

nlohmann::ordered_json Box(const PictureTemplateWriter::Placed& mask) {
    return nlohmann::ordered_json::array({mask.X, mask.Y, mask.Mask.width, mask.Mask.height});
}

}  // namespace

PictureTemplateWriter::Placed PictureTemplateWriter::Shrink(const Placed& mask, int factor) {
    Placed small;
    small.Id = mask.Id;
    small.Label = mask.Label;
    small.X = FloorDiv(mask.X, factor);
    small.Y = FloorDiv(mask.Y, factor);
    // The exclusive end is rounded up, so partly covered blocks are kept. With X = 5, width 6 and
    // factor 4, the start is 1 and the end 14 / 4 = 3: two blocks covering canvas pixels 4 to 11.
    const int endX = FloorDiv(mask.X + mask.Mask.width + factor - 1, factor);
    const int endY = FloorDiv(mask.Y + mask.Mask.height + factor - 1, factor);
    PixelBuffer& out = small.Mask;
    out.format = PixelFormat::Alpha8;
    out.width = endX - small.X;
    out.height = endY - small.Y;
    out.stride = out.width;
    out.bytes.assign(static_cast<std::size_t>(out.width) * out.height, 0);
    const int area = factor * factor;
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            // Edge blocks can reach beyond the mask, so AlphaAt is also called with outside
            // coordinates; in the example above the first column asks for x = -1. The sum is still
            // divided by the full block area.
            int sum = 0;
            for (int dy = 0; dy < factor; ++dy)
                for (int dx = 0; dx < factor; ++dx)
                    sum +=
                        mask.Mask.AlphaAt((small.X + x) * factor + dx - mask.X, (small.Y + y) * factor + dy - mask.Y);
            // Adding half the area rounds to nearest: at factor 4 a sum of 24 gives 32 / 16 = 2,
            // while 23 gives 1.
            out.bytes[static_cast<std::size_t>(y) * out.stride + x] =
                static_cast<std::uint8_t>((sum + area / 2) / area);
        }
    return small;
}

void PictureTemplateWriter::Write(const Picture& picture, const std::filesystem::path& outputDir,
                                  const std::string& name) {
    std::filesystem::create_directories(outputDir);
    std::vector<PixelBuffer> full, mini;
    nlohmann::ordered_json regions = nlohmann::ordered_json::array();
    // The order of calls fixes each sprite's index in both packs, so the outline has to be added
    // after the last region.
    auto add = [&](const Placed& mask) {
        const Placed small = Shrink(mask, kMiniatureFactor);
        full.push_back(mask.Mask);
        mini.push_back(small.Mask);
        return nlohmann::ordered_json{{"element", mask.Id}, {"box", Box(mask)}, {"miniBox", Box(small)}};
    };
    for (const auto& region : picture.Regions) regions.push_back(add(region));
    nlohmann::ordered_json outline = add(picture.Outline);
    // The manifest stores bare file names, because its reader resolves them against the manifest's
    // own folder.
    const std::string fullPack = name + ".full.pack", miniPack = name + ".mini.pack";
    PicturePack::Write(outputDir / fullPack, full);
    PicturePack::Write(outputDir / miniPack, mini);
    const nlohmann::ordered_json manifest = {
        {"version", 1},
        {"source", picture.Source},
        {"canvas", picture.Canvas},
        {"units", picture.Units},
        {"miniatureFactor", kMiniatureFactor},
        {"ink", picture.Ink},
        {"full", fullPack},
        {"miniature", miniPack},
        {"regions", regions},
        {"outline", outline},
    };
    // The manifest is written last: its presence says the packs beside it are complete.
    const std::filesystem::path file = outputDir / (name + ".json");
    std::ofstream stream(file, std::ios::trunc);
    stream << manifest.dump(1) << '\n';
    if (!stream) throw PicturePackError(file.string() + ": cannot be written");
}

}  // namespace hueleaf
