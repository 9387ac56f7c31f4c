/*
 * Damages a valid picture manifest in one place at a time and expects PictureManifest::Read to
 * refuse it with a CatalogueError that names the file and the problem. The damage is done on
 * parsed JSON, so the text stays well-formed and the refusal has to come from the checks on the
 * values.
 */
#include "game/content/PictureManifest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "game/content/CatalogueError.h"
#include "tests/game/content/FixtureTemplates.h"
#include "tests/platform/TempFolder.h"

namespace hueleaf {
namespace {

using Json = nlohmann::json;
// The largest 32-bit int. A box at this x with width 1 ends at 2147483648, which an int cannot
// hold, so a check that simply added the two would overflow.
constexpr int kMax = 2147483647;

struct Damage {
    const char* name;
    std::function<void(Json&)> apply;
    const char* problem;
};

TEST(PictureManifestTest, ADamagedManifestIsRefusedNamingTheFileAndTheProblem) {
    std::ifstream in(testing::FixtureManifest("kite"));
    const Json good = Json::parse(in);
    // The NUL case passes the length 10 explicitly, because a string built from the bare literal
    // would end at "kite".
    const Damage damages[] = {
        {"box past the largest int", [](Json& m) { m["regions"][0]["box"] = {kMax, 0, 1, 1}; }, "a box lies outside the canvas"},
        {"tall box past the largest int", [](Json& m) { m["outline"]["box"] = {0, 1, 1, kMax}; }, "a box lies outside the canvas"},
        {"miniature box past the largest int", [](Json& m) { m["regions"][0]["miniBox"] = {0, kMax, 1, 1}; },
         "a box lies outside the canvas"},
        {"huge canvas", [](Json& m) { m["canvas"] = kMax; }, "the canvas must be at most 16384 pixels"},
        {"huge miniature factor", [](Json& m) { m["miniatureFactor"] = kMax; }, "the miniature factor at most the canvas"},
        {"pack on a device", [](Json& m) { m["full"] = "/dev/zero"; }, "\"/dev/zero\" is not a file name inside"},
        {"pack above the folder", [](Json& m) { m["full"] = "../kite.full.pack"; }, "\"../kite.full.pack\" is not a file name"},
        {"pack climbing out through a subfolder", [](Json& m) { m["miniature"] = "sub/../../x.pack"; }, "is not a file name"},
        {"pack with a NUL", [](Json& m) { m["miniature"] = std::string("kite\0.pack", 10); }, "NUL character"},
    };
    testing::TempFolder folder;
    const auto file = folder / "kite.json";
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        // A fresh copy for each case, so damage does not pile up.
        Json manifest = good;
        damage.apply(manifest);
        std::ofstream(file, std::ios::trunc) << manifest.dump();
        try {
            (void)PictureManifest::Read(file);
            ADD_FAILURE() << "the manifest was accepted";
        } catch (const CatalogueError& error) {
            const std::string message = error.what();
            EXPECT_EQ(message.rfind(file.string() + ": ", 0), 0u) << message;
            EXPECT_NE(message.find(damage.problem), std::string::npos) << message;
        }
    }
    std::ofstream(file, std::ios::trunc) << good.dump();
    // Shows that the refusals come from the damage and not from the new folder. The pack path is
    // resolved beside the manifest, and the test puts no pack there, so Read does not need one to
    // exist.
    EXPECT_EQ(PictureManifest::Read(file).FullPack, folder / good["full"].get<std::string>()) << "the good one still reads";
}

}  // namespace
}  // namespace hueleaf
