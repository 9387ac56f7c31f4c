#include "game/base/CanvasHelper.h"

#include "engine/core/RectTransform.h"
#include "tests/game/base/ShellFixture.h"

namespace hueleaf {
namespace {

class CanvasHelperTest : public testing::ShellFixture {
protected:
    // A rectangle of the given world position (lower-left corner) and size, under no parent.
    RectTransform* Box(float x, float y, float width, float height) {
        RectTransform* rect = GameObject::Create("Box")->GetRectTransform();
        rect->SetPivot({0.0f, 0.0f});
        rect->SetSizeDelta({width, height});
        rect->SetPosition({x, y, 0.0f});
        return rect;
    }
};

struct OverlapCase {
    const char* name;
    Rect second;
    bool overlapping;
};

TEST_F(CanvasHelperTest, RectsOverlapIncludingSharedEdgesAndCorners) {
    const OverlapCase cases[] = {
        {"inside", {20, 20, 10, 10}, true},
        {"crossing", {50, 50, 100, 100}, true},
        {"shares right edge", {100, 0, 50, 100}, true},
        {"shares top edge", {0, 100, 100, 50}, true},
        {"shares only a corner", {100, 100, 10, 10}, true},
        {"just right of it", {100.5f, 0, 50, 100}, false},
        {"just below it", {0, -50.5f, 100, 50}, false},
        {"far away", {500, 500, 10, 10}, false},
    };
    RectTransform* first = Box(0, 0, 100, 100);
    for (const auto& c : cases) {
        RectTransform* second = Box(c.second.x, c.second.y, c.second.width, c.second.height);
        EXPECT_EQ(CanvasHelper::CheckRectsOverlapping(*first, *second), c.overlapping) << c.name;
        EXPECT_EQ(CanvasHelper::CheckRectsOverlapping(*second, *first), c.overlapping) << c.name << " (swapped)";
    }
}

TEST_F(CanvasHelperTest, PivotPointIsTestedInsideTheOtherRectangle) {
    RectTransform* area = Box(0, 0, 100, 100);
    // The pivot's normalised value is read as a local offset from the pivot, so a centred pivot
    // lands half a unit right and up of the object's position.
    RectTransform* marker = Box(50, 50, 10, 10);
    marker->SetPivot({0.5f, 0.5f});
    marker->SetPosition({99.4f, 99.4f, 0.0f});
    EXPECT_TRUE(CanvasHelper::CheckIsPivotInside(*marker, *area));
    marker->SetPosition({99.6f, 99.6f, 0.0f});
    EXPECT_FALSE(CanvasHelper::CheckIsPivotInside(*marker, *area));
    marker->SetPosition({-20.0f, 50.0f, 0.0f});
    EXPECT_FALSE(CanvasHelper::CheckIsPivotInside(*marker, *area));
    // A rectangle scaled flat holds nothing, not every point.
    marker->SetPosition({50.0f, 50.0f, 0.0f});
    area->SetLocalScale(0.0f);
    EXPECT_FALSE(CanvasHelper::CheckIsPivotInside(*marker, *area));
}

}  // namespace
}  // namespace hueleaf
