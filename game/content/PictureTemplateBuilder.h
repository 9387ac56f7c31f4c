#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/content/PictureManifest.h"
#include "game/content/PictureTemplate.h"

namespace hueleaf {

class GameObject;
class Sprite;

// Turns what the picture tool wrote into picture templates: the raw object (one image child per
// region, in drawing order, then the outline) is laid out from the manifest's rectangles and then
// handed to the finisher, which makes it the picture the game instantiates.
class PictureTemplateBuilder {
public:
    // A template for catalogue picture `pictureId` whose trees are built on first use. Reads and
    // checks the manifest now, so a missing or broken template stops start-up.
    [[nodiscard]] static PictureTemplate Load(const std::filesystem::path& manifestFile, std::int32_t pictureId,
                                              PictureTemplate::Finisher finish);

    // The raw tree at one detail, not yet finished; none (with an error in the log) when its pack
    // is missing or does not match the manifest.
    [[nodiscard]] static std::unique_ptr<GameObject> Build(const PictureManifest& manifest, PictureTemplate::Detail detail,
                                                           std::int32_t pictureId);

    // A detail's sprites, in drawing order then the outline, or the reason they could not be read.
    struct Sprites {
        std::vector<std::shared_ptr<const Sprite>> sprites;
        std::string error;
    };
    // Reads and decodes a detail's pack; touches nothing but its arguments, so it may run on a
    // thread of its own.
    [[nodiscard]] static Sprites ReadSprites(const PictureManifest& manifest, PictureTemplate::Detail detail,
                                             std::int32_t pictureId);
    // The raw tree from sprites already read; none (with `read.error` in the log) when they failed.
    [[nodiscard]] static std::unique_ptr<GameObject> Build(const PictureManifest& manifest, PictureTemplate::Detail detail,
                                                           std::int32_t pictureId, Sprites read);
};

}  // namespace hueleaf
