#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/draw/PixelBuffer.h"
#include "game/data/LayerData.h"

namespace hueleaf {

// The drawn miniatures of lobby cells, kept on disk in the data folder, so a cell that comes into
// view shows its colours without building its picture. One file per picture or work, holding the
// hash it was drawn for (template, colours, screen size). The files are disposable: a missing,
// damaged or out-of-date one only means the cell builds its picture once more and keeps it anew.
class MiniatureCache {
public:
    // Where the files go: a "miniatures" folder inside `dataFolder`. Empty (the default, and what
    // tests use) keeps nothing.
    static void SetDataFolder(const std::filesystem::path& dataFolder);
    [[nodiscard]] static const std::filesystem::path& Folder();

    // What a cell's miniature depends on: the picture's art and the colours of its layers, drawn
    // at the current screen size.
    [[nodiscard]] static std::uint64_t HashOf(std::uint64_t templateHash, const std::vector<LayerData>& layers);

    // The kept pixels of `owner` ("picture-3", "work-<id>"), when they were drawn for `hash`.
    [[nodiscard]] static std::optional<PixelBuffer> Load(const std::string& owner, std::uint64_t hash);
    // Keeps the pixels (premultiplied ARGB) for `owner`; a failed write leaves no file behind.
    static void Store(const std::string& owner, std::uint64_t hash, const PixelBuffer& pixels);
    // Drops what is kept for `owner` (a deleted work).
    static void Forget(const std::string& owner);

    // The file format: a header, then runs of equal pixels. Exposed for the tests.
    [[nodiscard]] static std::vector<std::uint8_t> Encode(std::uint64_t hash, const PixelBuffer& pixels);
    [[nodiscard]] static std::optional<PixelBuffer> Decode(const std::vector<std::uint8_t>& bytes, std::uint64_t hash);

private:
    [[nodiscard]] static std::filesystem::path FileOf(const std::string& owner);
};

}  // namespace hueleaf
