/*
 * Builds picture trees from fixture manifests and sprite packs and checks their objects, geometry,
 * sprites and lifetime. Many tests hand the flower-pot manifest, read in SetUp, to
 * testing::BuildPicture, which gives back a tree or null. Others go through a PictureTemplate
 * handle, which builds on first use, lets older full trees go and can read pixels ahead. Failures
 * show up both as null results and as "Error" entries in the services' journal, so several tests
 * count those entries. The last test runs ReadSprites and Build separately, because the reading
 * half may run on another thread while the building half does the logging.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <future>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UIGradient.h"
#include "game/content/PictureTemplateBuilder.h"
#include "game/painting/Picture.h"
#include "game/painting/PictureLayer.h"
#include "platform/JournalEntry.h"
#include "platform/services/Services.h"
#include "tests/game/content/FixtureTemplates.h"
#include "tests/platform/TempFolder.h"

namespace hueleaf {
namespace {

class PictureTemplateBuilderTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.Scenes().Register("Main", [](Scene&) {});
        engine.Scenes().OpenFirstScene("Main");
        manifest = PictureManifest::Read(testing::FixtureManifest("flower-pot"));
    }
    // Members are destroyed in reverse order, so the engine goes while the services still exist.
    // Keep this order when adding members.
    Services services;
    Engine engine;
    // Read afresh for each test. Tests that need a damaged manifest change a copy and leave this
    // one intact.
    PictureManifest manifest;
};

TEST_F(PictureTemplateBuilderTest, TheTemplateHasTheObjectTreeThePictureExpects) {
    const auto root = testing::BuildPicture(manifest, PictureTemplate::Detail::Full, 12);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetName(), "Picture12");
    EXPECT_NE(root->GetComponent<Picture>(), nullptr);
    // One child for each region plus the outline. The outline comes last, so child i is region i
    // and the outline's index equals the number of regions.
    ASSERT_EQ(root->ChildCount(), manifest.Regions.size() + 1);
    for (std::size_t i = 0; i < manifest.Regions.size(); ++i) {
        SCOPED_TRACE(manifest.Regions[i].Element);
        const GameObject* region = root->GetChild(i);
        EXPECT_EQ(region->GetName(), "Layer" + std::to_string(i));
        const Image* image = region->GetComponent<Image>();
        ASSERT_NE(image, nullptr);
        ASSERT_NE(image->GetSprite(), nullptr);
        // Alpha8 holds a single channel, so the sprite carries the region's shape and the paint
        // comes from the Image's colour.
        EXPECT_EQ(image->GetSprite()->Format(), PixelFormat::Alpha8);
        EXPECT_EQ(image->GetSprite()->Width(), manifest.Regions[i].Box[2]);
        EXPECT_EQ(image->GetColor(), Color::White()) << "unpainted regions are white";
        EXPECT_NE(region->GetComponent<Button>(), nullptr);
        EXPECT_NE(region->GetComponent<Mask>(), nullptr);
        ASSERT_NE(region->GetComponent<UIGradient>(), nullptr);
        // The gradient component is there from the start but switched off, so an unpainted region
        // shows its plain colour.
        EXPECT_FALSE(region->GetComponent<UIGradient>()->IsEnabled());
        ASSERT_NE(region->GetComponent<PictureLayer>(), nullptr);
        // The layer's id is the region's index in the manifest, which ties it to the child order
        // checked above.
        EXPECT_EQ(region->GetComponent<PictureLayer>()->Id(), static_cast<int>(i));
        ASSERT_EQ(region->ChildCount(), 1u);
        EXPECT_EQ(region->GetChild(0)->GetName(), "Overlay");
    }
    const GameObject* outline = root->GetChild(manifest.Regions.size());
    EXPECT_EQ(outline->GetName(), "Outline");
    // As a raycast target the outline could take presses meant for the regions' buttons.
    EXPECT_FALSE(outline->GetComponent<Image>()->RaycastTarget());
    EXPECT_EQ(ColorUtility::ToHtmlStringRGB(outline->GetComponent<Image>()->GetColor()), "2B2233") << "the art's ink";
}

TEST_F(PictureTemplateBuilderTest, RegionsSitWhereTheArtDrewThem) {
    const auto root = testing::BuildPicture(manifest, PictureTemplate::Detail::Full, 1);
    ASSERT_NE(root, nullptr);
    // Turns canvas pixels into picture units. With 500 units over 1000 pixels, for example, a box
    // 300 pixels wide would measure 150 units.
    const double unitsPerPixel = manifest.Units / manifest.Canvas;
    // The sky is above the table and as wide; the flower's centre sits inside the top petal's
    // width, and every region's size is its box in picture units.
    const auto rectOf = [&](std::size_t i) { return root->GetChild(i)->GetRectTransform(); };
    for (std::size_t i = 0; i < manifest.Regions.size(); ++i) {
        EXPECT_NEAR(rectOf(i)->Size().x, manifest.Regions[i].Box[2] * unitsPerPixel, 1e-3);
        EXPECT_NEAR(rectOf(i)->Size().y, manifest.Regions[i].Box[3] * unitsPerPixel, 1e-3);
    }
    // LocalPosition is taken as the rectangle's centre, with y growing upwards. A region at y 100
    // with height 40 has its top at 120 and its bottom at 80.
    const auto top = [&](std::size_t i) { return rectOf(i)->LocalPosition().y + rectOf(i)->Size().y / 2; };
    const auto bottom = [&](std::size_t i) { return rectOf(i)->LocalPosition().y - rectOf(i)->Size().y / 2; };
    // The indices follow the order of the flower-pot manifest: 0 is the sky, 1 the table, 5 the
    // top petal and 9 the flower's centre. Reordering the fixture's regions means changing them
    // here.
    EXPECT_NEAR(bottom(0), top(1), 1.5) << "sky rests on the table";
    EXPECT_NEAR(rectOf(0)->LocalPosition().x, rectOf(1)->LocalPosition().x, 0.5);
    EXPECT_NEAR(rectOf(9)->LocalPosition().x, rectOf(5)->LocalPosition().x, 0.5) << "centre under the top petal";
    EXPECT_LT(rectOf(9)->LocalPosition().y, rectOf(5)->LocalPosition().y);
}

TEST_F(PictureTemplateBuilderTest, TheMiniatureHasTheSameShapeAtAQuarterOfThePixels) {
    const auto full = testing::BuildPicture(manifest, PictureTemplate::Detail::Full, 1);
    const auto mini = testing::BuildPicture(manifest, PictureTemplate::Detail::Miniature, 1);
    ASSERT_TRUE(full && mini);
    ASSERT_EQ(mini->ChildCount(), full->ChildCount());
    for (std::size_t i = 0; i < full->ChildCount(); ++i) {
        const auto& big = full->GetChild(i)->GetComponent<Image>()->GetSprite();
        // Child i is the same part in both trees, the outline included, so the sprites can be
        // compared in pairs. A full sprite 401 pixels wide gives 100.25, so miniature widths from
        // 99 to 102 pass.
        const auto& small = mini->GetChild(i)->GetComponent<Image>()->GetSprite();
        // Shrunk boxes snap outwards to the miniature grid: up to one pixel more on each side.
        EXPECT_NEAR(small->Width(), big->Width() / 4.0, 2.0);
        // Only the pixels shrink. The size in picture units stays the same, apart from what the
        // snapping to a coarser grid adds.
        EXPECT_NEAR(mini->GetChild(i)->GetRectTransform()->Size().x, full->GetChild(i)->GetRectTransform()->Size().x, 4.0);
    }
    EXPECT_NEAR(mini->GetRectTransform()->Size().x, full->GetRectTransform()->Size().x, 4.0);
}

TEST_F(PictureTemplateBuilderTest, CopiesShareTheTemplatesPixels) {
    const auto root = testing::BuildPicture(manifest, PictureTemplate::Detail::Full, 1);
    ASSERT_NE(root, nullptr);
    GameObject* copy = Instantiate(*root);
    // The sprite handles are compared, not their contents: the copy has to hold the very same
    // sprites, so instantiating a picture does not duplicate its pixels.
    for (std::size_t i = 0; i < root->ChildCount(); ++i)
        EXPECT_EQ(copy->GetChild(i)->GetComponent<Image>()->GetSprite(), root->GetChild(i)->GetComponent<Image>()->GetSprite());
}

TEST_F(PictureTemplateBuilderTest, APackThatDoesNotMatchItsManifestBuildsNothing) {
    const hueleaf::testing::TempFolder dir;
    PictureManifest broken = manifest;
    broken.Regions.pop_back();  // one sprite more in the pack than the manifest lists
    EXPECT_EQ(testing::BuildPicture(broken, PictureTemplate::Detail::Full, 5), nullptr);
    broken = manifest;
    // Nothing creates this file, so the second failure comes from a missing pack and not from a
    // wrong sprite count.
    broken.FullPack = dir / "missing.full.pack";
    EXPECT_EQ(testing::BuildPicture(broken, PictureTemplate::Detail::Full, 5), nullptr);
    // One error for each of the two failed builds.
    EXPECT_EQ(services.GetJournal().Find("log", "Error").size(), 2u);
}

// A picture pack still on its way (the browser loads them after the start) leaves the picture
// unbuilt but not failed: once its file is there the next use builds it, with nothing logged.
TEST_F(PictureTemplateBuilderTest, APackStillOnItsWayIsBuiltOnceItHasCome) {
    const hueleaf::testing::TempFolder folder;
    const std::filesystem::path& dir = folder.Path();
    const std::filesystem::path fixtures = testing::FixtureTemplateDir();
    // The full pack is held back on purpose of the test, while the manifest and the miniature pack
    // are in place.
    for (const char* name : {"kite.json", "kite.mini.pack"}) std::filesystem::copy_file(fixtures / name, dir / name);
    PictureTemplate handle = PictureTemplateBuilder::Load(dir / "kite.json", 3, PictureGenerator::Finish);
    EXPECT_NE(handle.Miniature(), nullptr) << "the miniature is there from the start";
    EXPECT_EQ(handle.Get(), nullptr) << "no full data yet";
    // The second request shows that a null result is not remembered: the handle looks for the pack
    // again each time it is asked.
    EXPECT_EQ(handle.Get(), nullptr);
    std::filesystem::copy_file(fixtures / "kite.full.pack", dir / "kite.full.pack");
    EXPECT_NE(handle.Get(), nullptr) << "built once the data has come";
    // Unlike the direct build from a missing pack above, waiting through a handle leaves no error
    // behind.
    EXPECT_TRUE(services.GetJournal().Find("log", "Error").empty());
}

TEST_F(PictureTemplateBuilderTest, ATemplateIsBuiltOnceOnFirstUse) {
    PictureTemplate handle = testing::FixtureTemplate("kite", 3);
    EXPECT_FALSE(handle.IsBuilt(PictureTemplate::Detail::Full));
    const GameObject* first = handle.Get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(handle.Get(), first);
    // Copying a handle copies access to the tree, not the tree itself, so a build made through one
    // handle is seen through the other.
    const PictureTemplate shared = handle;
    EXPECT_EQ(shared.Get(), first) << "catalogue entries share one tree";
    // The two details are tracked separately: building the full tree leaves the miniature unbuilt
    // until it is asked for.
    EXPECT_FALSE(handle.IsBuilt(PictureTemplate::Detail::Miniature));
    EXPECT_NE(handle.Miniature(), first);
}

TEST_F(PictureTemplateBuilderTest, OnlyTheMostRecentFullTemplatesStayBuiltAndAnOlderOneIsRebuilt) {
    int builds = 0;
    // Ignores the detail and counts its calls through a reference, so builds shows how often a
    // handle really had to build. The counter is declared first because it must outlive the
    // handles.
    auto counting = [&builds](PictureTemplate::Detail) {
        ++builds;
        auto root = GameObject::CreateTemplate("Picture");
        root->AddComponent<Picture>();
        return root;
    };
    PictureTemplate first(counting), second(counting), third(counting);
    ASSERT_NE(first.Get(), nullptr);
    // The tree is still built here, so this second Get adds nothing to the count, which is 3 and
    // not 4 after the third template.
    GameObject* copy = Instantiate(*first.Get());
    ASSERT_NE(second.Get(), nullptr);
    ASSERT_NE(third.Get(), nullptr);
    EXPECT_EQ(builds, 3);
    // The first tree is the one unused for longest when the third is built. A plain pointer from
    // Get should therefore not be kept across requests to other templates.
    EXPECT_FALSE(first.IsBuilt(PictureTemplate::Detail::Full)) << "the oldest full tree is let go";
    EXPECT_TRUE(third.IsBuilt(PictureTemplate::Detail::Full));
    EXPECT_NE(copy->GetComponent<Picture>(), nullptr) << "a live copy does not depend on its template";
    ASSERT_NE(first.Get(), nullptr);
    EXPECT_EQ(builds, 4) << "asking again rebuilds it";
}

TEST_F(PictureTemplateBuilderTest, PixelsReadAheadBuildTheSameTreeAsPixelsReadOnFirstUse) {
    PictureTemplate handle = testing::FixtureTemplate("flower-pot", 1);
    handle.ReadAheadFull();
    handle.ReadAheadFull();  // chosen twice before it opens: read once
    const GameObject* ahead = handle.Get();
    const auto onFirstUse = testing::BuildPicture(manifest, PictureTemplate::Detail::Full, 1);
    ASSERT_NE(ahead, nullptr);
    ASSERT_NE(onFirstUse, nullptr);
    ASSERT_EQ(ahead->ChildCount(), onFirstUse->ChildCount());
    for (std::size_t i = 0; i < ahead->ChildCount(); ++i) {
        const auto& a = ahead->GetChild(i)->GetComponent<Image>()->GetSprite();
        const auto& b = onFirstUse->GetChild(i)->GetComponent<Image>()->GetSprite();
        ASSERT_TRUE(a && b) << i;
        EXPECT_EQ(a->Name(), b->Name()) << i;
        EXPECT_EQ(a->Level(0).bytes, b->Level(0).bytes) << i;
        // Compared exactly and not within a tolerance, since both routes have to arrive at the
        // same layout.
        EXPECT_EQ(ahead->GetChild(i)->GetRectTransform()->GetRect(), onFirstUse->GetChild(i)->GetRectTransform()->GetRect()) << i;
    }
    // Guards against two trees that agree only because both are empty or short, which the pairwise
    // loop would accept.
    EXPECT_EQ(ahead->ChildCount(), static_cast<std::size_t>(testing::kFlowerPotRegions) + 1);
}

TEST_F(PictureTemplateBuilderTest, AFailedReadOnAThreadIsReportedWhenTheTreeIsBuilt) {
    PictureManifest broken = manifest;
    const hueleaf::testing::TempFolder folder;
    broken.FullPack = folder / "no-such.full.pack";
    // The async policy forces a separate thread, and get waits for it, so capturing the local
    // manifest by reference does not outlive it.
    auto read = std::async(std::launch::async, [&broken] {
        return PictureTemplateBuilder::ReadSprites(broken, PictureTemplate::Detail::Full, 7);
    }).get();
    // The failure travels inside the result: no sprites, and a message naming the picture's id.
    EXPECT_TRUE(read.sprites.empty());
    EXPECT_NE(read.error.find("Picture 7"), std::string::npos) << read.error;
    EXPECT_TRUE(services.GetJournal().Find("log", "Error").empty()) << "nothing logged from the thread";
    // Build takes over the read result, finds the error in it, logs it on the calling thread and
    // returns null.
    EXPECT_EQ(PictureTemplateBuilder::Build(broken, PictureTemplate::Detail::Full, 7, std::move(read)), nullptr);
    EXPECT_EQ(services.GetJournal().Find("log", "Error").size(), 1u);
}

}  // namespace
}  // namespace hueleaf
