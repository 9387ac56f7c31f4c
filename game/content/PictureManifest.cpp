/*
 * Turns a picture's JSON manifest into a PictureManifest and refuses one whose numbers do not fit
 * together. The canvas and miniature factor are read and checked first, because the box checks
 * depend on them; the pack paths, regions and outline follow. JSON errors, missing keys and failed
 * range checks all leave Read as a CatalogueError that starts with the manifest's path.
 */
#include "game/content/PictureManifest.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "game/content/CatalogueError.h"
#include "game/content/ContentPath.h"

namespace hueleaf {

namespace {

// Compared by subtraction: x + width could pass the largest int for a damaged box.
std::array<int, 4> ReadBox(const nlohmann::json& value, int limit) {
    const auto box = value.get<std::array<int, 4>>();
    // The sign checks come first, so limit - box[0] cannot overflow. With a limit of 100, x = 90
    // and width 10 pass, while width 11 fails against the remaining 10.
    if (box[2] <= 0 || box[3] <= 0 || box[0] < 0 || box[1] < 0 || box[2] > limit - box[0] || box[3] > limit - box[1])
        throw std::out_of_range("a box lies outside the canvas");
    return box;
}

PictureManifest::Placement ReadSprite(const nlohmann::json& value, const PictureManifest& manifest) {
    // Rounded up, so a last partial block still counts: a canvas of 1001 with factor 4 gives 1000
    // / 4 + 1 = 251, and 1000 gives 250.
    const int miniCanvas = (manifest.Canvas - 1) / manifest.MiniatureFactor + 1;
    return {value.at("element").get<std::string>(), ReadBox(value.at("box"), manifest.Canvas),
            ReadBox(value.at("miniBox"), miniCanvas)};
}

}  // namespace

PictureManifest PictureManifest::Read(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream) throw CatalogueError(file.string() + ": the picture template is missing (was the picture tool run?)");
    try {
        const nlohmann::json json = nlohmann::json::parse(stream);
        PictureManifest manifest;
        manifest.Source = json.at("source").get<std::string>();
        manifest.Canvas = json.at("canvas").get<int>();
        manifest.Units = json.at("units").get<double>();
        manifest.MiniatureFactor = json.at("miniatureFactor").get<int>();
        manifest.Ink = json.at("ink").get<std::string>();
        // Must run before the first ReadSprite, which divides by MiniatureFactor.
        if (manifest.Canvas <= 0 || manifest.Units <= 0 || manifest.MiniatureFactor <= 0)
            throw std::out_of_range("the canvas, units and miniature factor must be positive");
        if (manifest.Canvas > kMaxCanvas || manifest.MiniatureFactor > manifest.Canvas)
            throw std::out_of_range("the canvas must be at most " + std::to_string(kMaxCanvas) +
                                    " pixels and the miniature factor at most the canvas");
        manifest.FullPack = ContentPath::Inside(file.parent_path(), json.at("full").get<std::string>());
        manifest.MiniaturePack = ContentPath::Inside(file.parent_path(), json.at("miniature").get<std::string>());
        // File order is kept, because the sprites in the packs are matched to regions by index.
        for (const auto& region : json.at("regions")) manifest.Regions.push_back(ReadSprite(region, manifest));
        if (manifest.Regions.empty()) throw std::out_of_range("the template has no region");
        manifest.Outline = ReadSprite(json.at("outline"), manifest);
        return manifest;
    } catch (const nlohmann::json::exception& error) {
        throw CatalogueError(file.string() + ": " + error.what());
    } catch (const std::out_of_range& error) {
        throw CatalogueError(file.string() + ": " + error.what());
    } catch (const CatalogueError& error) {
        throw CatalogueError(file.string() + ": " + error.what());
    }
}

}  // namespace hueleaf
