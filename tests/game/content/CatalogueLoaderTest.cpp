/*
 * Tests the reading of JSON catalogues from two sides. The first fixture writes small catalogues
 * into a temporary folder and checks what a loader returns, or the text of the CatalogueError it
 * throws. The second loads the shipped catalogues afresh in SetUp, sorts them by type into three
 * pointers, and lets the tests look at picture trees, palette and overlay textures. Malformed
 * texts go through Load, which picks the loader from the file name, so a case must use one of the
 * names Load knows.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/content/BaseColorButtonConfigCollection.h"
#include "game/content/CatalogueLoader.h"
#include "game/content/OverlaySpriteConfigCollection.h"
#include "game/content/PictureConfigCollection.h"
#include "game/content/PicturePack.h"
#include "game/painting/Picture.h"
#include "game/painting/PictureGenerator.h"
#include "game/painting/PictureLayer.h"
#include "platform/services/Services.h"
#include "tests/game/content/FixtureTemplates.h"
#include "tests/platform/TempFolder.h"

namespace hueleaf {
namespace {

namespace fs = std::filesystem;

// Gives each test an empty folder of its own with one small overlay texture, so that a case naming
// "dots" fails, or passes, for its own reason and not for a missing texture.
class CatalogueLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The overlays folder has to exist before the pack is written into it. No catalogue is
        // written here, which the test of a missing catalogue relies on.
        fs::create_directories(dir / "overlays");
        PixelBuffer tile;
        tile.format = PixelFormat::Argb32Premultiplied;
        tile.width = tile.height = 4;
        // Four pixels of four bytes make a row of 16 bytes, and four such rows make the 64 bytes
        // assigned below. With 0x80 in every byte no colour channel exceeds the alpha, as
        // premultiplied pixels require.
        tile.stride = 16;
        tile.bytes.assign(64, 0x80);
        PicturePack::Write(dir / "overlays" / "dots.pack", {tile});
    }
    // Replaces a file of the same name, so cases can reuse "pictures.json" one after another. The
    // stream is a temporary that closes at the end of its statement, so the text is on disk before
    // the path is returned.
    fs::path Write(const std::string& name, const std::string& text) const {
        std::ofstream(dir / name) << text;
        return dir / name;
    }
    Services services;
    Engine engine;
    hueleaf::testing::TempFolder folder;
    // Initialised from `folder`, so it must stay declared after it: members are built in the order
    // of their declaration.
    const fs::path dir = folder.Path();
};

// One faulty catalogue. `problem` is only a part of the expected message, and `text` is a
// std::string because one case is put together at run time.
struct Malformed {
    const char* name;
    const char* file;
    std::string text;
    const char* problem;
};

// Runs the loader that reads `file`.
void Load(const fs::path& path, const fs::path& dir) {
    // A name that matches none of the three runs no loader. The malformed test would then report
    // that the catalogue was accepted, so a new kind of catalogue needs its own line here.
    const std::string name = path.filename().string();
    if (name == "pictures.json") (void)CatalogueLoader::LoadPictures(path, testing::FixtureTemplateDir(), PictureGenerator::Finish);
    if (name == "colors.json") (void)CatalogueLoader::LoadColorGroups(path);
    if (name == "overlays.json") (void)CatalogueLoader::LoadOverlays(path, dir / "overlays");
}

TEST_F(CatalogueLoaderTest, AMalformedCatalogueNamesTheFileAndTheProblem) {
    // A valid group, used whole as groups[0] in the paint type case. Its copy there loses the
    // closing brace through substr so that a "Type" can be appended, which puts the fault in
    // groups[1].
    const std::string group = R"({"ID": 1, "ColorName": "Red", "Color": "FF0000", "VariantColors": ["FF0000"]})";
    // Entry numbers in the messages count from zero, and the blame falls on the entry that breaks
    // the rule: with the ID 3 used twice, the second entry is named, as pictures[1]. The cases for
    // paths outside the folder point at "dots" and "kite", names that other cases use
    // successfully, so it is the form of the path that is refused and not an absent file.
    const Malformed cases[] = {
        {"broken JSON", "pictures.json", R"({"pictures": [)", "not valid JSON"},
        {"no list", "pictures.json", "[]", "expected an object with a \"pictures\" list"},
        {"missing ID", "pictures.json", R"({"pictures": [{"Template": "kite"}]})", "pictures[0]: "},
        {"ID as text", "pictures.json", R"({"pictures": [{"ID": "1", "Template": "kite"}]})", "pictures[0]: "},
        {"duplicate ID", "pictures.json", R"({"pictures": [{"ID": 3, "Template": "kite"}, {"ID": 3, "Template": "flower-pot"}]})",
         "pictures[1]: the ID 3 is used twice"},
        {"unknown theme", "pictures.json", R"({"pictures": [{"ID": 1, "Template": "kite", "Theme": "Fairy"}]})",
         "\"Theme\" must be one of All, Princess, Anime, Mermaid"},
        {"missing template", "pictures.json", R"({"pictures": [{"ID": 1, "Template": "no-such-picture"}]})",
         "no-such-picture.json: the picture template is missing"},
        {"unreadable shade", "colors.json",
         R"({"groups": [{"ID": 1, "ColorName": "Red", "Color": "FF0000", "VariantColors": ["FF0000", "12345"]}]})",
         "groups[0]: \"VariantColors\"[1] must be a hexadecimal colour"},
        {"no shades", "colors.json", R"({"groups": [{"ID": 1, "ColorName": "Red", "Color": "FF0000", "VariantColors": []}]})",
         "\"VariantColors\" must be a list of colours"},
        {"unknown paint type", "colors.json", "{\"groups\": [" + group + ", " + group.substr(0, group.size() - 1) + R"(, "Type": "Shiny"}]})",
         "groups[1]: \"Type\" must be one of Normal, Gradient, Overlay"},
        {"missing texture", "overlays.json", R"({"overlays": [{"Type": "Snow", "Sprite": "snow"}]})", "snow.pack: cannot be opened"},
        {"unknown overlay kind", "overlays.json", R"({"overlays": [{"Type": "Stars", "Sprite": "dots"}]})",
         "\"Type\" must be one of Normal, Shiny, Butterfly, Snow, Heart"},
        {"number beyond a double", "overlays.json", R"({"overlays": [{"Type": "Snow", "Sprite": "dots", "Scale": 1e999}]})",
         "cannot be read: "},
        {"NUL in a texture name", "overlays.json", R"({"overlays": [{"Type": "Snow", "Sprite": "\u0000"}]})",
         "overlays[0]: a file name holds a NUL character"},
        {"texture outside its folder", "overlays.json", R"({"overlays": [{"Type": "Snow", "Sprite": "../overlays/dots"}]})",
         "overlays[0]: \"../overlays/dots.pack\" is not a file name inside"},
        {"template outside its folder", "pictures.json", R"({"pictures": [{"ID": 1, "Template": "../pictures/kite"}]})",
         "pictures[0]: \"../pictures/kite.json\" is not a file name inside"},
        {"template by absolute path", "pictures.json", R"({"pictures": [{"ID": 1, "Template": "/tmp/kite"}]})",
         "pictures[0]: \"/tmp/kite.json\" is not a file name inside"},
    };
    for (const Malformed& c : cases) {
        // Adds the case's name to failures inside the loop, since all cases share the same few
        // expectations.
        SCOPED_TRACE(c.name);
        const fs::path file = Write(c.file, c.text);
        try {
            Load(file, dir);
            // Reached only if no exception was thrown. It records a failure without leaving the
            // test, so the remaining cases still run.
            ADD_FAILURE() << "the catalogue was accepted";
        } catch (const CatalogueError& error) {
            const std::string message = error.what();
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test. The message must open with the catalogue's path even when the trouble lies in
            // another file, such as a missing template or texture.
            EXPECT_EQ(message.rfind(file.string() + ": ", 0), 0u) << message;
            EXPECT_NE(message.find(c.problem), std::string::npos) << message;
        }
    }
}

TEST_F(CatalogueLoaderTest, AMissingCatalogueIsNamed) {
    EXPECT_THROW(
        {
            try {
                (void)CatalogueLoader::LoadAll(PictureGenerator::Finish, dir);
            } catch (const CatalogueError& error) {
                // The message is checked inside and the exception is then thrown again, because
                // EXPECT_THROW looks only at the type and would report a swallowed exception as
                // missing.
                EXPECT_NE(std::string(error.what()).find("pictures.json: the catalogue is missing"), std::string::npos);
                throw;
            }
        },
        CatalogueError);
}

TEST_F(CatalogueLoaderTest, EntriesKeepTheirOrderAndFields) {
    // The IDs run 8, then 3, so a loader that sorted by ID would fail the checks below. The second
    // entry leaves out "Theme" and "IsAds" to show their defaults, All and false.
    const fs::path pictures = Write("pictures.json", R"({"pictures": [
        {"ID": 8, "Template": "kite", "Theme": "Anime", "IsAds": true},
        {"ID": 3, "Template": "flower-pot"}]})");
    const auto catalogue = CatalogueLoader::LoadPictures(pictures, testing::FixtureTemplateDir(), PictureGenerator::Finish);
    ASSERT_EQ(catalogue->Configs.size(), 2u);
    EXPECT_EQ(catalogue->Configs[0].ID, 8);
    EXPECT_EQ(catalogue->Configs[0].Theme, PictureTheme::Anime);
    EXPECT_TRUE(catalogue->Configs[0].IsAds);
    EXPECT_EQ(catalogue->Configs[1].Theme, PictureTheme::All);
    EXPECT_FALSE(catalogue->Configs[1].IsAds);
    // Templates are listed at once but their pixels wait until a picture is shown.
    EXPECT_FALSE(catalogue->Configs[1].Template.IsBuilt(PictureTemplate::Detail::Full));
    ASSERT_NE(catalogue->Configs[1].Template.Get(), nullptr);
    // The tree is named after the ID in the catalogue, 3, and not after the template "flower-pot".
    EXPECT_EQ(catalogue->Configs[1].Template.Get()->GetName(), "Picture3");

    // The two shades differ in letter case, so both ways of writing hexadecimal digits must be
    // read.
    const fs::path colours = Write("colors.json", R"({"groups": [
        {"ID": 4, "ColorName": "Sparkle", "Color": "FFD700", "Type": "Overlay", "OverlayType": "Shiny",
         "VariantColors": ["FFEE88", "ffd700"]}]})");
    const auto groups = CatalogueLoader::LoadColorGroups(colours);
    ASSERT_EQ(groups->Configs.size(), 1u);
    const ColorGroupConfig& group = groups->Configs[0];
    EXPECT_EQ(group.ColorName, "Sparkle");
    EXPECT_EQ(group.Type, ColorType::Overlay);
    EXPECT_EQ(group.OverlayType, OverlayType::Shiny);
    ASSERT_EQ(group.VariantColors.size(), 2u);
    // "ffd700" splits into FF, D7 and 00: red 255/255 = 1, green 215/255, blue 0. The text has no
    // alpha, which becomes 1.
    EXPECT_EQ(group.VariantColors[1], (Color{1, 0xD7 / 255.0f, 0, 1}));

    const auto overlays = CatalogueLoader::LoadOverlays(Write("overlays.json", R"({"overlays": [{"Type": "Heart", "Sprite": "dots"}]})"),
                                                        dir / "overlays");
    ASSERT_NE(overlays->GetOverlay(OverlayType::Heart), nullptr);
    // A width of 4 shows that the tile written in SetUp was really read from dots.pack.
    EXPECT_EQ(overlays->GetOverlay(OverlayType::Heart)->Width(), 4);
}

// The catalogues and templates the build ships, read as the game reads them at start-up.
class ShippedContentTest : public ::testing::Test {
protected:
    // Each catalogue is tried against three types. A cast to the wrong type gives null and leaves
    // the pointer alone, so the order of LoadAll's result does not matter, and if a type came
    // twice the last one would be kept.
    void SetUp() override {
        for (const auto& config : CatalogueLoader::LoadAll(PictureGenerator::Finish)) {
            if (auto p = std::dynamic_pointer_cast<const PictureConfigCollection>(config)) pictures = p;
            if (auto c = std::dynamic_pointer_cast<const BaseColorButtonConfigCollection>(config)) colours = c;
            if (auto o = std::dynamic_pointer_cast<const OverlaySpriteConfigCollection>(config)) overlays = o;
        }
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // three pointers without checking them again.
        ASSERT_TRUE(pictures && colours && overlays);
    }
    Services services;
    Engine engine;
    std::shared_ptr<const PictureConfigCollection> pictures;
    std::shared_ptr<const BaseColorButtonConfigCollection> colours;
    std::shared_ptr<const OverlaySpriteConfigCollection> overlays;
};

TEST_F(ShippedContentTest, EveryPictureBuildsWithOneLayerPerRegionAndTheOutlineLast) {
    ASSERT_FALSE(pictures->Configs.empty());
    for (const PictureConfig& config : pictures->Configs) {
        SCOPED_TRACE(config.Source);
        // Both forms of a template must have the same structure, so the full tree and the
        // miniature go through the same checks.
        for (const GameObject* tree : {config.Template.Get(), config.Template.Miniature()}) {
            // A tree that was not built is turned into a null picture, so the assertion below
            // catches both a missing tree and a tree without a Picture.
            const Picture* picture = tree ? tree->GetComponent<Picture>() : nullptr;
            ASSERT_NE(picture, nullptr);
            const GameObject* root = picture->GetGameObject();
            EXPECT_EQ(root->GetName(), "Picture" + std::to_string(config.ID));
            // The minimum is one layer and the outline. It also keeps the unsigned ChildCount() -
            // 1 further down from wrapping round.
            ASSERT_GE(root->ChildCount(), 2u);
            std::set<int> ids;
            // Stops before the last child, which is the outline. With five children, indices 0 to
            // 3 must be layers with the ids 0 to 3, and child 4 must be "Outline".
            for (std::size_t i = 0; i + 1 < root->ChildCount(); ++i) {
                const PictureLayer* layer = root->GetChild(i)->GetComponent<PictureLayer>();
                ASSERT_NE(layer, nullptr);
                EXPECT_EQ(layer->Id(), static_cast<int>(i));
                ids.insert(layer->Id());
            }
            EXPECT_EQ(ids.size(), root->ChildCount() - 1) << "layer ids are unique";
            EXPECT_EQ(root->GetChild(root->ChildCount() - 1)->GetName(), "Outline");
        }
    }
    // Without an ad-marked picture in the shipped catalogue, nothing in it would exercise that
    // path of the game.
    EXPECT_TRUE(std::any_of(pictures->Configs.begin(), pictures->Configs.end(), [](const auto& c) { return c.IsAds; }));
}

TEST_F(ShippedContentTest, ThePaletteOffersEnoughGroupsShadesAndPaintKinds) {
    // The shade row shows eight shades; every group must fill it.
    constexpr std::size_t kShadeRow = 8;
    ASSERT_GE(colours->Configs.size(), 12u);
    std::set<std::string> names;
    std::set<OverlayType> overlayKinds;
    int gradients = 0;
    for (const ColorGroupConfig& group : colours->Configs) {
        SCOPED_TRACE(group.ColorName);
        EXPECT_FALSE(group.ColorName.empty());
        names.insert(group.ColorName);
        EXPECT_GE(group.VariantColors.size(), kShadeRow);
        // The comparison counts as 1 or 0, so this adds up the gradient groups.
        gradients += group.Type == ColorType::Gradient;
        if (group.Type == ColorType::Overlay) overlayKinds.insert(group.OverlayType);
    }
    // A set drops duplicates, so the sizes agree only if no two groups share a name.
    EXPECT_EQ(names.size(), colours->Configs.size()) << "every button has its own name";
    EXPECT_GE(gradients, 2);
    // Normal is left out: the palette need not offer it as an overlay paint, although the texture
    // test below does ask for its texture.
    for (OverlayType kind : {OverlayType::Shiny, OverlayType::Butterfly, OverlayType::Snow, OverlayType::Heart})
        EXPECT_TRUE(overlayKinds.count(kind)) << static_cast<int>(kind);
}

// Mean alpha difference between two columns (or rows) of a texture.
double LineDifference(const PixelBuffer& pixels, int a, int b, bool rows) {
    double total = 0;
    // The length runs along the line: a row has as many pixels as the texture is wide, a column as
    // many as it is high.
    const int length = rows ? pixels.width : pixels.height;
    for (int i = 0; i < length; ++i) {
        const int first = rows ? pixels.AlphaAt(i, a) : pixels.AlphaAt(a, i);
        const int second = rows ? pixels.AlphaAt(i, b) : pixels.AlphaAt(b, i);
        total += std::abs(first - second);
    }
    return total / length;
}

TEST_F(ShippedContentTest, EveryOverlayKindHasASeamlessTexture) {
    for (OverlayType kind : {OverlayType::Normal, OverlayType::Shiny, OverlayType::Butterfly, OverlayType::Snow, OverlayType::Heart}) {
        SCOPED_TRACE(static_cast<int>(kind));
        const auto texture = overlays->GetOverlay(kind);
        ASSERT_NE(texture, nullptr);
        const PixelBuffer& pixels = texture->Level(0);
        for (bool rows : {false, true}) {
            // A motif cut off at one edge and missing at the other makes the seam stand out from
            // almost every pair of neighbouring lines inside the tile.
            const int size = rows ? pixels.height : pixels.width;
            std::vector<double> inside;
            // Neighbouring lines give one difference fewer than there are lines. The pair of last
            // and first line is left out, since that is the seam under test.
            for (int i = 0; i + 1 < size; ++i) inside.push_back(LineDifference(pixels, i, i + 1, rows));
            std::sort(inside.begin(), inside.end());
            // The seam may differ no more than the value 95 percent of the way up the sorted list.
            // A tile of 256 lines has 255 differences, and 255 * 95 / 100 gives index 242.
            // Comparing within the tile lets a busy texture have a larger step than a plain one.
            // The list must not be empty, so a tile needs at least two lines each way.
            EXPECT_LE(LineDifference(pixels, size - 1, 0, rows), inside[inside.size() * 95 / 100]) << (rows ? "rows" : "columns");
        }
    }
}

}  // namespace
}  // namespace hueleaf
