/*
 * Turns a picture's manifest and pixel packs into an object tree with one image child per region
 * and one for the outline. Load reads the manifest at once and wraps the rest in two callbacks
 * that share one future: one may start reading the full pack on a thread, the other builds a tree
 * from that result or reads the pack itself. ReadSprites checks the pixels against the manifest,
 * and Build then creates the objects on the caller's thread.
 */
#include "game/content/PictureTemplateBuilder.h"

#include <future>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/draw/Sprite.h"
#include "engine/render/SpritePreloader.h"
#include "engine/ui/Image.h"
#include "game/content/PicturePack.h"
#include "platform/Log.h"

namespace hueleaf {

namespace {

// Places one sprite child: its rectangle in layout units, y up, around the picture's centre
// (the finisher re-centres the children on their bounds afterwards).
Image* AddSpriteChild(GameObject& root, const std::string& name, const std::array<int, 4>& box, double unitsPerPixel,
                      double pictureUnits, std::shared_ptr<const Sprite> sprite) {
    GameObject* child = GameObject::Create(name, &root);
    RectTransform* rect = child->GetRectTransform();
    const double width = box[2] * unitsPerPixel, height = box[3] * unitsPerPixel;
    // The box counts y downwards from the top, the layout upwards, hence the subtraction. Box {10,
    // 20, 30, 40} at 0.5 units per pixel in a picture of 100 units has its centre at (12.5, 80),
    // so it is placed at (-37.5, 30).
    const double centreX = box[0] * unitsPerPixel + width / 2, centreY = pictureUnits - (box[1] * unitsPerPixel + height / 2);
    rect->SetSizeDelta({static_cast<float>(width), static_cast<float>(height)});
    rect->SetAnchoredPosition({static_cast<float>(centreX - pictureUnits / 2), static_cast<float>(centreY - pictureUnits / 2)});
    Image* image = child->AddComponent<Image>();
    image->SetSprite(std::move(sprite));
    return image;
}

bool Matches(const PixelBuffer& pixels, const std::array<int, 4>& box) {
    return pixels.format == PixelFormat::Alpha8 && pixels.width == box[2] && pixels.height == box[3];
}

// Index Regions.size() stands for the outline, which is the last sprite of a pack.
const PictureManifest::Placement& PlacementAt(const PictureManifest& manifest, std::size_t i) {
    return i == manifest.Regions.size() ? manifest.Outline : manifest.Regions[i];
}

// The full tree's sprites being read on a thread, from the moment the picture was chosen until
// its tree is built.
struct FullSpritesAhead {
    // Valid from the start of a read until get() takes the result. A future cannot be copied but
    // the callbacks must be, so they share this through a pointer.
    std::future<PictureTemplateBuilder::Sprites> sprites;
};

}  // namespace

PictureTemplate PictureTemplateBuilder::Load(const std::filesystem::path& manifestFile, std::int32_t pictureId,
                                             PictureTemplate::Finisher finish) {
    // A bad manifest throws out of Load, whereas a bad pack is only logged when its tree is built.
    auto manifest = std::make_shared<const PictureManifest>(PictureManifest::Read(manifestFile));
    auto ahead = std::make_shared<FullSpritesAhead>();
    auto build = [manifest, pictureId, ahead, finish = std::move(finish)](PictureTemplate::Detail detail) {
        const bool readAhead = detail == PictureTemplate::Detail::Full && ahead->sprites.valid();
        // get() waits if the thread is still reading and leaves the future empty, so a later
        // rebuild reads the pack again unless another read was started.
        auto tree = Build(*manifest, detail, pictureId,
                          readAhead ? ahead->sprites.get() : ReadSprites(*manifest, detail, pictureId));
        if (tree && finish) finish(*tree);
        return tree;
    };
    auto readAhead = [manifest, pictureId, ahead] {
        // A read still waiting to be used is not started twice. Where nothing is decoded ahead,
        // the build does the reading itself.
        if (ahead->sprites.valid() || !SpritePreloader::DecodesAhead()) return;
        // The manifest is shared and never changed, so the thread reads it alongside the game.
        ahead->sprites = std::async(std::launch::async, [manifest, pictureId] {
            return ReadSprites(*manifest, PictureTemplate::Detail::Full, pictureId);
        });
    };
    return PictureTemplate(std::move(build), std::move(readAhead));
}

// May run on the reading thread, so it touches no game objects and hands a pack failure back as
// text for Build to log.
PictureTemplateBuilder::Sprites PictureTemplateBuilder::ReadSprites(const PictureManifest& manifest,
                                                                    PictureTemplate::Detail detail, std::int32_t pictureId) {
    const bool full = detail == PictureTemplate::Detail::Full;
    const std::filesystem::path& packFile = full ? manifest.FullPack : manifest.MiniaturePack;
    Sprites read;
    std::vector<PixelBuffer> pixels;
    try {
        pixels = PicturePack::Read(packFile);
    } catch (const PicturePackError& error) {
        read.error = std::string("Picture ") + std::to_string(pictureId) + ": " + error.what();
        return read;
    }
    const std::string mismatch = "Picture " + std::to_string(pictureId) + ": " + packFile.string() + " does not match its manifest";
    // One more than the regions, for the outline: 12 regions need 13 sprites.
    if (pixels.size() != manifest.Regions.size() + 1) {
        read.error = mismatch;
        return read;
    }
    const std::string suffix = full ? "" : "@mini";
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        const PictureManifest::Placement& placed = PlacementAt(manifest, i);
        if (!Matches(pixels[i], full ? placed.Box : placed.MiniBox)) {
            read.error = mismatch;
            // Drops the sprites already made, so a result with an error carries none.
            read.sprites.clear();
            return read;
        }
        read.sprites.push_back(Sprite::Make(manifest.Source + "#" + placed.Element + suffix, std::move(pixels[i])));
    }
    return read;
}

std::unique_ptr<GameObject> PictureTemplateBuilder::Build(const PictureManifest& manifest, PictureTemplate::Detail detail,
                                                          std::int32_t pictureId) {
    return Build(manifest, detail, pictureId, ReadSprites(manifest, detail, pictureId));
}

std::unique_ptr<GameObject> PictureTemplateBuilder::Build(const PictureManifest& manifest, PictureTemplate::Detail detail,
                                                          std::int32_t pictureId, Sprites read) {
    if (!read.error.empty()) {
        Log::Error(read.error);
        return nullptr;
    }
    const bool full = detail == PictureTemplate::Detail::Full;
    // Both details come out at the same layout size. With 1000 units, a canvas of 2000 and a
    // factor of 4, a full pixel is 0.5 units and a miniature one 2, so 400 full or 100 miniature
    // pixels both span 200 units.
    const double unitsPerPixel = manifest.Units / manifest.Canvas * (full ? 1 : manifest.MiniatureFactor);
    auto root = GameObject::CreateTemplate("Picture" + std::to_string(pictureId));
    for (std::size_t i = 0; i < read.sprites.size(); ++i) {
        const bool outline = i == manifest.Regions.size();
        const PictureManifest::Placement& placed = PlacementAt(manifest, i);
        const std::string name = outline ? "Outline" : "Layer" + std::to_string(i);
        Image* image = AddSpriteChild(*root, name, full ? placed.Box : placed.MiniBox, unitsPerPixel, manifest.Units,
                                      std::move(read.sprites[i]));
        if (outline) {
            Color ink = Color::Black();
            // The manifest's ink has no leading #, which is added for the parser. Black is set
            // again on failure, whatever the parser left in ink.
            if (!ColorUtility::TryParseHtmlString("#" + manifest.Ink, ink)) ink = Color::Black();
            image->SetColor(ink);
        }
    }
    return root;
}

}  // namespace hueleaf
