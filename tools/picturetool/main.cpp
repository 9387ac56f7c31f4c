// picturetool: turns the authored SVG art into what the game loads.
//
//   picturetool picture IN.svg OUT_DIR NAME SOURCE   a picture template (NAME.json + packs)
//   picturetool texture IN.svg OUT.pack SIZE          an overlay texture, SIZE x SIZE pixels
//   picturetool sheet OUT.png [--paint SEED | --suggested COLORS.json] MANIFEST...
//                                                     a contact sheet of picture templates
//   picturetool suggest MANIFEST COLORS.json OUT.json the suggested colouring of a template
//
// Any problem with the input is reported as "picturetool: FILE: ELEMENT: problem" and the exit
// status is 1, which stops the build at the picture that needs fixing.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "game/content/PicturePack.h"
#include "game/content/SuggestedColouring.h"
#include "tools/colouring/ColourGroupFile.h"
#include "tools/colouring/ColouringSuggester.h"
#include "tools/colouring/SuggestionFile.h"
#include "tools/picturetool/ContactSheet.h"
#include "tools/picturetool/PictureRasterizer.h"
#include "tools/picturetool/RegionChecker.h"
#include "tools/picturetool/SheetFills.h"
#include "tools/picturetool/SvgPicture.h"
#include "tools/picturetool/TemplateRegions.h"
#include "tools/picturetool/TemplateWriter.h"
#include "tools/picturetool/TextureRasterizer.h"

namespace {

constexpr const char* kUsage =
    "usage: picturetool picture IN.svg OUT_DIR NAME SOURCE\n"
    "       picturetool texture IN.svg OUT.pack SIZE\n"
    "       picturetool sheet OUT.png [--paint SEED | --suggested COLORS.json] MANIFEST...\n"
    "       picturetool suggest MANIFEST COLORS.json OUT.json\n";

// Writes the suggestion and reads it back as the game will, so a file the game would refuse
// never leaves the tool.
void Suggest(const std::filesystem::path& manifestFile, const std::filesystem::path& colours, const std::filesystem::path& output) {
    using namespace hueleaf;
    using namespace hueleaf::tools;
    const PictureManifest manifest = PictureManifest::Read(manifestFile);
    const RegionMap map = TemplateRegions::Map(manifest, PicturePack::Read(manifest.MiniaturePack));
    const std::vector<ColourGroup> groups = ColourGroupFile::Read(colours);
    SuggestionFile::Write(output, manifest.Source, map.Names, ColouringSuggester::Suggest(map, groups));
    static_cast<void>(SuggestedColouring::Read(output, manifest, SheetFills::GameGroups(groups)));
}

hueleaf::tools::ContactSheet::Fill SheetFill(const std::vector<std::string>& args, std::size_t& first) {
    using namespace hueleaf::tools;
    first = 2;
    if (args.size() < 5) return {};
    if (args[2] == "--paint") {
        first = 4;
        return SheetFills::Random(static_cast<std::uint32_t>(std::stoul(args[3])));
    }
    if (args[2] == "--suggested") {
        first = 4;
        return SheetFills::Suggested(SheetFills::GameGroups(ColourGroupFile::Read(args[3])));
    }
    return {};
}

int Run(const std::vector<std::string>& args) {
    using namespace hueleaf;
    using namespace hueleaf::tools;
    if (args.size() == 5 && args[0] == "picture") {
        const SvgPicture picture(args[1]);
        const PictureMasks masks = PictureRasterizer::Rasterize(picture);
        RegionChecker::Check(masks, args[1]);
        TemplateWriter::Write(picture, masks, args[2], args[3], args[4]);
        return 0;
    }
    if (args.size() == 4 && args[0] == "texture") {
        const int size = std::stoi(args[3]);
        if (size < 8 || size > 4096) throw std::invalid_argument("texture SIZE must be 8 to 4096");
        PicturePack::Write(args[2], {TextureRasterizer::Rasterize(args[1], size)});
        return 0;
    }
    if (args.size() >= 3 && args[0] == "sheet") {
        std::size_t first = 2;
        const ContactSheet::Fill fill = SheetFill(args, first);
        const std::vector<std::filesystem::path> manifests(args.begin() + static_cast<std::ptrdiff_t>(first), args.end());
        ContactSheet::Write(args[1], manifests, fill);
        return 0;
    }
    if (args.size() == 4 && args[0] == "suggest") {
        Suggest(args[1], args[2], args[3]);
        return 0;
    }
    std::fputs(kUsage, stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Run(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "picturetool: %s\n", error.what());
        return 1;
    }
}
