#pragma once
#include <filesystem>
#include <string>

#include "BuildSettings.h"

namespace hueleaf::testing {

// Templates the build makes from tests/fixtures/pictures/*.svg with the picture tool.
inline std::filesystem::path FixtureTemplateDir() {
    return std::filesystem::path(build::kAssetDir).parent_path() / "test-fixtures" / "pictures";
}

inline std::filesystem::path FixtureManifest(const std::string& slug) { return FixtureTemplateDir() / (slug + ".json"); }

// Regions of tests/fixtures/pictures/flower-pot.svg, in drawing order.
inline constexpr int kFlowerPotRegions = 12;

}  // namespace hueleaf::testing
