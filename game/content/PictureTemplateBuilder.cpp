#include "game/content/PictureTemplateBuilder.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/draw/Sprite.h"
#include "engine/ui/Image.h"
#include "game/content/PicturePack.h"
#include "platform/Log.h"

namespace hueleaf {

namespace {

// Places one sprite child: its rectangle in layout units, y up, around the picture's centre
// (the finisher re-centres the children on their bounds afterwards).
Image* AddSpriteChild(GameObject& root, const std::string& name, const std::array<int, 4>& box, double unitsPerPixel,
                      double pictureUnits, PixelBuffer pixels, const std::string& spriteName) {
    GameObject* child = GameObject::Create(name, &root);
    RectTransform* rect = child->GetRectTransform();
    const double width = box[2] * unitsPerPixel, height = box[3] * unitsPerPixel;
    const double centreX = box[0] * unitsPerPixel + width / 2, centreY = pictureUnits - (box[1] * unitsPerPixel + height / 2);
    rect->SetSizeDelta({static_cast<float>(width), static_cast<float>(height)});
    rect->SetAnchoredPosition({static_cast<float>(centreX - pictureUnits / 2), static_cast<float>(centreY - pictureUnits / 2)});
    Image* image = child->AddComponent<Image>();
    image->SetSprite(Sprite::Make(spriteName, std::move(pixels)));
    return image;
}

bool Matches(const PixelBuffer& pixels, const std::array<int, 4>& box) {
    return pixels.format == PixelFormat::Alpha8 && pixels.width == box[2] && pixels.height == box[3];
}

}  // namespace

PictureTemplate PictureTemplateBuilder::Load(const std::filesystem::path& manifestFile, std::int32_t pictureId,
                                             PictureTemplate::Finisher finish) {
    auto manifest = std::make_shared<const PictureManifest>(PictureManifest::Read(manifestFile));
    return PictureTemplate(
        [manifest, pictureId, finish = std::move(finish)](PictureTemplate::Detail detail) {
            auto tree = Build(*manifest, detail, pictureId);
            if (tree && finish) finish(*tree);
            return tree;
        },
        [manifest](PictureTemplate::Detail detail) {
            std::error_code ignored;
            return std::filesystem::exists(
                detail == PictureTemplate::Detail::Full ? manifest->FullPack : manifest->MiniaturePack, ignored);
        });
}

std::unique_ptr<GameObject> PictureTemplateBuilder::Build(const PictureManifest& manifest, PictureTemplate::Detail detail,
                                                          std::int32_t pictureId) {
    const bool full = detail == PictureTemplate::Detail::Full;
    const std::filesystem::path& packFile = full ? manifest.FullPack : manifest.MiniaturePack;
    std::vector<PixelBuffer> sprites;
    try {
        sprites = PicturePack::Read(packFile);
    } catch (const PicturePackError& error) {
        Log::Error(std::string("Picture ") + std::to_string(pictureId) + ": " + error.what());
        return nullptr;
    }
    if (sprites.size() != manifest.Regions.size() + 1) {
        Log::Error("Picture " + std::to_string(pictureId) + ": " + packFile.string() + " does not match its manifest");
        return nullptr;
    }
    const double unitsPerPixel = manifest.Units / manifest.Canvas * (full ? 1 : manifest.MiniatureFactor);
    const std::string suffix = full ? "" : "@mini";
    auto root = GameObject::CreateTemplate("Picture" + std::to_string(pictureId));
    for (std::size_t i = 0; i <= manifest.Regions.size(); ++i) {
        const bool outline = i == manifest.Regions.size();
        const PictureManifest::Placement& placed = outline ? manifest.Outline : manifest.Regions[i];
        const auto& box = full ? placed.Box : placed.MiniBox;
        if (!Matches(sprites[i], box)) {
            Log::Error("Picture " + std::to_string(pictureId) + ": " + packFile.string() + " does not match its manifest");
            return nullptr;
        }
        const std::string name = outline ? "Outline" : "Layer" + std::to_string(i);
        Image* image = AddSpriteChild(*root, name, box, unitsPerPixel, manifest.Units, std::move(sprites[i]),
                                      manifest.Source + "#" + placed.Element + suffix);
        if (outline) {
            Color ink = Color::Black();
            if (!ColorUtility::TryParseHtmlString("#" + manifest.Ink, ink)) ink = Color::Black();
            image->SetColor(ink);
        }
    }
    return root;
}

}  // namespace hueleaf
