/*
 * Zooms the colouring screen by button, pinch and wheel and checks that the content's scale,
 * IsZoom and the button's icon agree after each. SetUp skips the tutorial, opens the screen and
 * then looks up the controller, the scroll view and its centre, which the tests share. Input goes
 * in as taps, finger presses and wheel turns, and the scale is read from the view's content.
 */
#include "game/painting/PictureZoomController.h"

#include "engine/ui/Image.h"
#include "engine/ui/PinchZoomView.h"
#include "tests/game/painting/GameplayScene.h"

namespace hueleaf::testing {
namespace {

class PictureZoomControllerTest : public GameplayScene {
protected:
    void SetUp() override {
        GameplayScene::SetUp();
        SkipTutorial();
        Open();
        zoom = Find("GameplayController/ZoomButton")->GetComponent<PictureZoomController>();
        view = Find("GameplayController/PictureScrollView")->GetComponent<PinchZoomView>();
        centre = Centre(*view->GetGameObject());
    }
    [[nodiscard]] std::string Icon() {
        const auto& sprite = Find("GameplayController/ZoomButton/Icon")->GetComponent<Image>()->GetSprite();
        // A missing sprite becomes an empty name, so the comparison fails with a readable message
        // instead of a null access.
        return sprite ? sprite->Name() : "";
    }
    [[nodiscard]] float ContentScale() const { return view->Content()->LocalScale().x; }
    // Two fingers pressed `spread` apart about the view's centre, then moved to `to` apart.
    void Pinch(float spread, float to) {
        // Both fingers are down, under their own pointer ids, before either of them moves. Each
        // sits half the distance from the centre: a spread of 200 puts them 100 to the left and
        // 100 to the right.
        PressAt({centre.x - spread / 2, centre.y}, 1);
        PressAt({centre.x + spread / 2, centre.y}, 2);
        DragTo({centre.x - to / 2, centre.y}, 1);
        DragTo({centre.x + to / 2, centre.y}, 2);
        ReleaseAt({centre.x - to / 2, centre.y}, 1);
        ReleaseAt({centre.x + to / 2, centre.y}, 2);
    }

    PictureZoomController* zoom = nullptr;
    PinchZoomView* view = nullptr;
    Vector2 centre;
};

TEST_F(PictureZoomControllerTest, ButtonZoomsToThreeCentredAndBack) {
    ASSERT_EQ(Icon(), "ui/gameplay/zoom_in");
    Tap("GameplayController/ZoomButton");
    EXPECT_TRUE(zoom->IsZoom());
    EXPECT_EQ(Icon(), "ui/gameplay/zoom_out");
    EXPECT_FLOAT_EQ(ContentScale(), 3.0f);
    EXPECT_NEAR(view->NormalizedPosition().x, 0.5f, 1e-3f);
    EXPECT_NEAR(view->NormalizedPosition().y, 0.5f, 1e-3f);
    EXPECT_EQ(Sounds("ChangeColor"), 1u);
    Tap("GameplayController/ZoomButton");
    EXPECT_FALSE(zoom->IsZoom());
    EXPECT_EQ(Icon(), "ui/gameplay/zoom_in");
    EXPECT_FLOAT_EQ(ContentScale(), 1.0f);
}

TEST_F(PictureZoomControllerTest, PinchSwitchesTheIconWithoutSnappingAndBackAtExactlyOne) {
    Pinch(200.0f, 300.0f);
    const float pinched = ContentScale();
    // The scale follows the ratio of the finger distances, 300 / 200 = 1.5. A snap to the button's
    // zoom would give 3.
    EXPECT_NEAR(pinched, 1.5f, 0.05f);
    EXPECT_TRUE(zoom->IsZoom());
    EXPECT_EQ(Icon(), "ui/gameplay/zoom_out");
    Pinch(300.0f, 100.0f);  // well past the smallest scale: the view stops at exactly 1
    // From 1.5, the ratio 100 / 300 alone would lead to 0.5, so the view's lower limit sets the
    // result. The comparison is exact because the zoomed state ends at 1 itself, not near it.
    EXPECT_EQ(ContentScale(), 1.0f);
    EXPECT_FALSE(zoom->IsZoom());
    EXPECT_EQ(Icon(), "ui/gameplay/zoom_in");
}

TEST_F(PictureZoomControllerTest, ATapStillPaintsWhenZoomedAndACtrlWheelZooms) {
    Tap("GameplayController/ZoomButton");
    // Zoomed in, only the layers around the middle are on screen; any of them will do.
    int id = -1;
    // The first layer with a visible point wins. Once id is set, the left side of the condition is
    // false and the finder is not asked again.
    for (int candidate : LayerIds())
        if (id < 0 && PictureTapFinder::FindLayerPoint(Shown(), candidate)) id = candidate;
    ASSERT_GE(id, 0);
    TapLayer(id);
    EXPECT_EQ(LayerColor(id), Shade(0, 0));
    Tap("GameplayController/ZoomButton");
    // The tap above has brought the scale back to 1, so a larger scale can only come from the
    // wheel.
    EventSystem::Current().Wheel({0.0f, 1.0f}, centre, true);
    Frames(1);
    EXPECT_GT(ContentScale(), 1.0f);
    EXPECT_TRUE(zoom->IsZoom());
}

}  // namespace
}  // namespace hueleaf::testing
