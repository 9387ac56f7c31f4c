/*
 * Looks up fonts on the machine itself and then under an empty fontconfig set-up, so the first
 * test needs at least one installed font to pass.
 */
#include "engine/render/FontLocator.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace hueleaf {
namespace {

TEST(FontLocatorTest, FindsAnInstalledFaceForBothWeights) {
    for (bool bold : {false, true}) {
        std::string error;
        const auto file = FontLocator::Find(bold, error);
        ASSERT_TRUE(file) << error;
        EXPECT_TRUE(std::filesystem::is_regular_file(*file)) << file->string();
    }
}

TEST(FontLocatorTest, ASystemWithoutFontsGetsAClearError) {
    // A fontconfig set-up that knows no font folder stands in for a system without fonts.
    const auto folder = std::filesystem::path(::testing::TempDir()) / "no-fonts";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "fonts.conf") << "<?xml version=\"1.0\"?><fontconfig><cachedir>" << folder.string()
                                         << "</cachedir></fontconfig>";
    const char* previous = std::getenv("FONTCONFIG_FILE");
    // The value is copied because the pointer from getenv may dangle once setenv replaces the
    // variable.
    const std::string saved = previous ? previous : "";
    setenv("FONTCONFIG_FILE", (folder / "fonts.conf").c_str(), 1);
    std::string error;
    const auto file = FontLocator::Find(false, error);
    // A variable that was unset before is removed again rather than left empty, and this happens
    // ahead of the expectations so later tests in this process see the old environment.
    if (previous)
        setenv("FONTCONFIG_FILE", saved.c_str(), 1);
    else
        unsetenv("FONTCONFIG_FILE");
    EXPECT_FALSE(file);
    EXPECT_NE(error.find("install a font package"), std::string::npos) << error;
}

}  // namespace
}  // namespace hueleaf
