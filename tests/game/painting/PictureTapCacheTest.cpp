/*
 * Checks the cache that finds a screen point where a tap reaches a given layer and remembers it
 * for the next request. The search counter tells a remembered point from a fresh search, and real
 * pointer events show that the points hit the right layers. The cases cover a picture that moves,
 * a layer that is switched off, and a picture replaced by another.
 */
#include "game/painting/PictureTapCache.h"

#include <vector>

#include "engine/core/RectTransform.h"
#include "engine/ui/EventSystem.h"
#include "tests/game/painting/PictureScene.h"

namespace hueleaf {
namespace {

class PictureTapCacheTest : public testing::PictureScene {
protected:
    // Taps every layer once through the cache and returns the layers that received the taps.
    std::vector<int> TapEveryLayer(const Picture& picture) {
        std::vector<int> tapped;
        const auto listener = PictureLayer::onClick.AddListener([&](int id) { tapped.push_back(id); });
        for (int id = 0; id < testing::kFlowerPotRegions; ++id) {
            const auto point = cache.FindLayerPoint(picture, id);
            // A layer without a point is skipped, which leaves its id out of the result and makes
            // the comparison with AllLayers fail.
            if (!point) continue;
            EventSystem::Current().PointerDown(0, *point);
            EventSystem::Current().PointerUp(0, *point);
            EventSystem::Current().ProcessQueue();
        }
        PictureLayer::onClick.RemoveListener(listener);
        return tapped;
    }
    static std::vector<int> AllLayers() {
        std::vector<int> ids;
        for (int id = 0; id < testing::kFlowerPotRegions; ++id) ids.push_back(id);
        return ids;
    }

    PictureTapCache cache;
};

TEST_F(PictureTapCacheTest, EachLayerIsSearchedOnceAndItsPointStaysRightWhenThePictureMoves) {
    Picture* picture = PlacePicture(*container);
    EXPECT_EQ(TapEveryLayer(*picture), AllLayers());
    EXPECT_EQ(cache.Searches(), testing::kFlowerPotRegions);
    EXPECT_EQ(TapEveryLayer(*picture), AllLayers()) << "the remembered points";
    EXPECT_EQ(cache.Searches(), testing::kFlowerPotRegions);

    // Moves the picture through its parent, so every layer changes place on the screen while its
    // position within the picture stays the same.
    container->SetAnchoredPosition(container->AnchoredPosition() + Vector2{37.0f, -21.0f});
    EXPECT_EQ(TapEveryLayer(*picture), AllLayers()) << "after the picture moved";
    EXPECT_EQ(cache.Searches(), testing::kFlowerPotRegions) << "own coordinates move with the picture";
}

TEST_F(PictureTapCacheTest, ARememberedPointIsDroppedWhenTheLayerCannotBeTappedThere) {
    Picture* picture = PlacePicture(*container);
    ASSERT_TRUE(cache.FindLayerPoint(*picture, 4).has_value());
    picture->GetLayer(4)->GetGameObject()->SetActive(false);
    EXPECT_FALSE(cache.FindLayerPoint(*picture, 4).has_value()) << "inactive";
    picture->GetLayer(4)->GetGameObject()->SetActive(true);
    EXPECT_TRUE(cache.FindLayerPoint(*picture, 4).has_value()) << "searched again";
    // One search for the first request, one that fails while the layer is inactive, and one after
    // it is active again. A failure thus counts as a search and is not remembered.
    EXPECT_EQ(cache.Searches(), 3);
    EXPECT_FALSE(cache.FindLayerPoint(*picture, 99).has_value()) << "no such layer";
}

TEST_F(PictureTapCacheTest, AnotherPictureIsSearchedAfresh) {
    Picture* first = PlacePicture(*container);
    ASSERT_TRUE(cache.FindLayerPoint(*first, 2).has_value());
    Object::Destroy(first->GetGameObject());
    engine.Frame(Engine::kHeadlessStep);
    // Same container and same layer id as before, so the second search shows that a point is not
    // reused on the id alone.
    Picture* second = PlacePicture(*container);
    ASSERT_TRUE(cache.FindLayerPoint(*second, 2).has_value());
    EXPECT_EQ(cache.Searches(), 2);
}

}  // namespace
}  // namespace hueleaf
