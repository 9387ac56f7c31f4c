/*
 * Checks that the finder gives a screen point where a tap reaches the wanted layer and no other,
 * and gives none when the layer cannot be tapped. The points are tried out with real pointer
 * events, and the shared tap event tells which layer received each one.
 */
#include "tests/game/painting/PictureScene.h"

#include <vector>

#include "engine/ui/EventSystem.h"
#include "game/painting/PictureTapFinder.h"

namespace hueleaf {
namespace {

class PictureTapFinderTest : public testing::PictureScene {};

TEST_F(PictureTapFinderTest, ATapAtTheFoundPointPaintsExactlyThatLayer) {
    Picture* picture = PlacePicture(*container);
    std::vector<int> tapped;
    const auto listener = PictureLayer::onClick.AddListener([&](int id) { tapped.push_back(id); });
    // Every region, including those mostly covered by the ones drawn after them (the petals
    // under the flower's centre, the pot under its rim).
    for (int id = 0; id < testing::kFlowerPotRegions; ++id) {
        const auto point = PictureTapFinder::FindLayerPoint(*picture, id);
        ASSERT_TRUE(point.has_value()) << id;
        EventSystem::Current().PointerDown(0, *point);
        EventSystem::Current().PointerUp(0, *point);
        EventSystem::Current().ProcessQueue();
    }
    PictureLayer::onClick.RemoveListener(listener);
    std::vector<int> expected;
    for (int id = 0; id < testing::kFlowerPotRegions; ++id) expected.push_back(id);
    // Comparing whole lists in order also catches a tap that reached two layers or the wrong one.
    EXPECT_EQ(tapped, expected);
}

TEST_F(PictureTapFinderTest, NoPointForALayerThatCannotBeTapped) {
    Picture* picture = PlacePicture(*container);
    EXPECT_FALSE(PictureTapFinder::FindLayerPoint(*picture, 99).has_value()) << "no such layer";
    picture->GetLayer(4)->GetGameObject()->SetActive(false);
    EXPECT_FALSE(PictureTapFinder::FindLayerPoint(*picture, 4).has_value()) << "inactive";
    // This applies to the whole picture, so the check asks for layer 2, which is still active;
    // layer 4 would give no point anyway.
    picture->SetPaintable(false);
    EXPECT_FALSE(PictureTapFinder::FindLayerPoint(*picture, 2).has_value()) << "not paintable";
}

}  // namespace
}  // namespace hueleaf
