// picturetool: turns the authored SVG art into what the game loads.
//
//   picturetool picture IN.svg OUT_DIR NAME SOURCE   a picture template (NAME.json + packs)
//   picturetool texture IN.svg OUT.pack SIZE          an overlay texture, SIZE x SIZE pixels
//   picturetool sheet OUT.png [--paint SEED] MANIFEST...  a contact sheet of picture templates
//
// Any problem with the input is reported as "picturetool: FILE: ELEMENT: problem" and the exit
// status is 1, which stops the build at the picture that needs fixing.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game/content/PicturePack.h"
#include "tools/picturetool/ContactSheet.h"
#include "tools/picturetool/PictureRasterizer.h"
#include "tools/picturetool/RegionChecker.h"
#include "tools/picturetool/SvgPicture.h"
#include "tools/picturetool/TemplateWriter.h"
#include "tools/picturetool/TextureRasterizer.h"

namespace {

constexpr const char* kUsage =
    "usage: picturetool picture IN.svg OUT_DIR NAME SOURCE\n"
    "       picturetool texture IN.svg OUT.pack SIZE\n"
    "       picturetool sheet OUT.png [--paint SEED] MANIFEST...\n";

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
        std::optional<std::uint32_t> seed;
        std::size_t first = 2;
        if (args[2] == "--paint" && args.size() >= 5) {
            seed = static_cast<std::uint32_t>(std::stoul(args[3]));
            first = 4;
        }
        const std::vector<std::filesystem::path> manifests(args.begin() + static_cast<std::ptrdiff_t>(first), args.end());
        ContactSheet::Write(args[1], manifests, seed);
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
