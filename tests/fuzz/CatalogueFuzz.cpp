// The catalogue loader: the first byte picks the catalogue ('c' colour groups, 'o' overlays, any
// other pictures), the rest is its file. Every damage must come back as a CatalogueError naming the file.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/draw/PixelBuffer.h"
#include "game/content/CatalogueLoader.h"
#include "game/content/PicturePack.h"
#include "platform/services/Services.h"
#include "tests/fuzz/FuzzFolder.h"

namespace {

using namespace hueleaf;

// What the catalogues may name: the texture "dots" and the picture template "tiny".
void WriteContent() {
    std::filesystem::create_directories(fuzz::Folder() / "overlays");
    std::filesystem::create_directories(fuzz::Folder() / "pictures");
    PixelBuffer tile;
    tile.format = PixelFormat::Argb32Premultiplied;
    tile.width = tile.height = 2;
    tile.stride = 8;
    tile.bytes.assign(16, 0x80);
    PicturePack::Write(fuzz::Folder() / "overlays" / "dots.pack", {tile});
    const std::string manifest =
        R"({"version":1,"source":"fuzz/tiny","canvas":4,"units":4.0,"miniatureFactor":2,"ink":"000000",)"
        R"("full":"tiny.pack","miniature":"tiny.pack","regions":[{"element":"a","box":[0,0,1,1],"miniBox":[0,0,1,1]}],)"
        R"("outline":{"element":"outline","box":[0,0,1,1],"miniBox":[0,0,1,1]}})";
    fuzz::WriteFile("pictures/tiny.json", reinterpret_cast<const std::uint8_t*>(manifest.data()), manifest.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Services services;  // the loaders' log lines go here
    static const bool written = (WriteContent(), true);
    (void)written;
    if (size == 0) return 0;
    const auto file = fuzz::WriteFile("catalogue.json", data + 1, size - 1);
    try {
        if (data[0] == 'c')
            (void)CatalogueLoader::LoadColorGroups(file);
        else if (data[0] == 'o')
            (void)CatalogueLoader::LoadOverlays(file, fuzz::Folder() / "overlays");
        else
            (void)CatalogueLoader::LoadPictures(file, fuzz::Folder() / "pictures", nullptr);
    } catch (const CatalogueError& error) {
        if (std::string(error.what()).rfind(file.string() + ": ", 0) != 0) std::abort();  // names the file first
    }
    return 0;
}
