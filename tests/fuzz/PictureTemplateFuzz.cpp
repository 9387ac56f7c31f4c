// The picture manifest and the pack reader: the input is a manifest, a NUL byte, then the bytes
// of the pack it names ("p.pack"). The pack is read on its own too, and a manifest that reads is
// built into its picture tree from the pack.
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/content/CatalogueError.h"
#include "game/content/PictureManifest.h"
#include "game/content/PicturePack.h"
#include "game/content/PictureTemplateBuilder.h"
#include "platform/services/Services.h"
#include "tests/fuzz/FuzzFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace hueleaf;
    static Services services;
    static Engine engine;
    const std::uint8_t* split = std::find(data, data + size, std::uint8_t{0});
    const auto manifestFile = fuzz::WriteFile("m.json", data, static_cast<std::size_t>(split - data));
    const std::uint8_t* pack = split == data + size ? split : split + 1;
    const auto packFile = fuzz::WriteFile("p.pack", pack, static_cast<std::size_t>(data + size - pack));
    try {
        (void)PicturePack::Read(packFile);
    } catch (const PicturePackError&) {
    }
    try {
        const PictureManifest manifest = PictureManifest::Read(manifestFile);
        for (auto detail : {PictureTemplate::Detail::Full, PictureTemplate::Detail::Miniature})
            (void)PictureTemplateBuilder::Build(manifest, detail, 1);
    } catch (const CatalogueError&) {
    }
    return 0;
}
