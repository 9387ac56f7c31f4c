#pragma once
#include <filesystem>
#include <string>

#include "BuildSettings.h"
#include "game/content/PictureTemplateBuilder.h"
#include "game/painting/PictureGenerator.h"

namespace hueleaf::testing {

// Templates the build makes from tests/fixtures/pictures/*.svg with the picture tool.
inline std::filesystem::path FixtureTemplateDir() {
    return std::filesystem::path(build::kAssetDir).parent_path() / "test-fixtures" / "pictures";
}

inline std::filesystem::path FixtureManifest(const std::string& slug) { return FixtureTemplateDir() / (slug + ".json"); }

// A finished picture tree, as the game's catalogue builds it.
inline std::unique_ptr<GameObject> BuildPicture(const PictureManifest& manifest, PictureTemplate::Detail detail, std::int32_t id) {
    auto tree = PictureTemplateBuilder::Build(manifest, detail, id);
    if (tree) PictureGenerator::Finish(*tree);
    return tree;
}

// A catalogue picture template of a fixture, finished as the game's catalogue does.
inline PictureTemplate FixtureTemplate(const std::string& slug, std::int32_t id) {
    return PictureTemplateBuilder::Load(FixtureManifest(slug), id, PictureGenerator::Finish);
}

// Regions of tests/fixtures/pictures/flower-pot.svg, in drawing order.
inline constexpr int kFlowerPotRegions = 12;

}  // namespace hueleaf::testing
