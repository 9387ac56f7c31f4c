#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/core/EngineSystem.h"
#include "engine/draw/Sprite.h"
#include "engine/render/SpritePreloader.h"

namespace hueleaf {

// The sprites of the game's art by name: "ui/bar_fill" is the file ui/bar_fill.png in the asset
// folder (the build's, or $HUELEAF_ASSETS). Art drawn white on transparent is a shape: it is kept
// as an 8-bit alpha mask and takes its colour from the tint, at a quarter of the memory. Each
// file is read once; every image showing it shares the same pixels.
//
//   auto sprite = SpriteStore::Current().Get("ui/bar_fill");
class SpriteStore final : public EngineSystem {
public:
    // The store of the current engine (created on first use).
    [[nodiscard]] static SpriteStore& Current();

    // The named sprite; none (logged once) when there is no such readable file.
    [[nodiscard]] std::shared_ptr<const Sprite> Get(const std::string& name);
    // Makes a sprite built in memory (a generated picture, a picture mask) available by its name.
    void Add(std::shared_ptr<const Sprite> sprite);
    [[nodiscard]] bool Has(const std::string& name) const;
    // Starts decoding every file of `folder` (e.g. "ui/gameplay") not read yet on a thread of its
    // own, so a screen about to be built finds its art decoded. Get waits for a file being decoded
    // and decodes one still queued itself; the sprites are the same either way.
    void DecodeAhead(const std::string& folder);

    // The folder names are looked up in.
    [[nodiscard]] const std::filesystem::path& AssetDir() const { return _assetDir; }
    void SetAssetDir(std::filesystem::path folder) { _assetDir = std::move(folder); }
    // $HUELEAF_ASSETS when set, else the build's asset folder.
    [[nodiscard]] static std::filesystem::path DefaultAssetDir();

    // Reads a PNG file into a sprite named `name`, as a shape when it is white on transparent.
    // None, with the reason in `error`, when the file is missing or unreadable.
    [[nodiscard]] static std::shared_ptr<const Sprite> LoadPng(const std::filesystem::path& file, std::string name,
                                                               std::string& error);

    void Tick(FramePhase) override {}

private:
    std::filesystem::path _assetDir = DefaultAssetDir();
    // Failed names stay here as none, so a missing file is read and reported only once.
    std::map<std::string, std::shared_ptr<const Sprite>> _sprites;
    // Last, so its thread stops before the rest goes.
    SpritePreloader _preloader{&SpriteStore::LoadPng};
};

}  // namespace hueleaf
