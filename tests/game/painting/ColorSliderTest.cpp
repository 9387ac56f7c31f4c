/*
 * Drives the colour slider of the opened gameplay screen with presses, drags and releases given as
 * shares of the track's width. The fixture collects the factors the slider reports, and the tests
 * compare them with the handle's position, its tint and the screen's current colour.
 */
#include "game/painting/ColorSlider.h"

#include "engine/ui/Image.h"
#include "game/base/Helpers.h"
#include "tests/game/painting/GameplayScene.h"

namespace hueleaf::testing {
namespace {

// The slider of the real colouring screen, driven by pointer input on its track.
class ColorSliderTest : public GameplayScene {
protected:
    void SetUp() override {
        GameplayScene::SetUp();
        SkipTutorial();
        Open();
        GameObject* object = Find("GameplayController/ColorSlider");
        slider = object->GetComponent<ColorSlider>();
        track = object->GetRectTransform()->WorldBounds();
        handle = Find("GameplayController/ColorSlider/Handle")->GetRectTransform();
        face = Find("GameplayController/ColorSlider/Handle/Face")->GetComponent<Image>();
        slider->ValueChanged.AddListener([this](float factor) { reported.push_back(factor); });
        // Read before the slider moves. Afterwards the screen's current colour is the tinted
        // result, while the expected colours are worked out from this untouched shade.
        shade = screen->CurrentColor();
    }
    // Share 0 is the left edge and 1 the right edge, at half height. Shares outside that range are
    // allowed: 1.6 lies 0.6 track widths beyond the right edge.
    [[nodiscard]] Vector2 At(float share) const { return {track.x + track.width * share, track.y + track.height * 0.5f}; }
    [[nodiscard]] float HandleShare() const { return (handle->Position().x - track.x) / track.width; }

    ColorSlider* slider = nullptr;
    Rect track;
    RectTransform* handle = nullptr;
    Image* face = nullptr;
    Color shade;
    std::vector<float> reported;
};

TEST_F(ColorSliderTest, PressAtTheEndsAndCentreReportsTheFactorAndTintsTheHandle) {
    struct Case {
        float share;
        float factor;
    };
    const Case cases[] = {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {0.25f, 0.25f}};
    for (const Case& c : cases) {
        reported.clear();
        PressAt(At(c.share));
        ReleaseAt(At(c.share));
        ASSERT_EQ(reported.size(), 1u) << "share " << c.share;
        EXPECT_NEAR(reported[0], c.factor, 1e-3f);
        // Uses the reported factor and not the one in the table, because the colours are compared
        // exactly while the factor may be off by up to 0.001.
        EXPECT_EQ(face->GetColor(), Helpers::GetNewColorByFactor(shade, reported[0]));
        EXPECT_EQ(screen->CurrentColor(), Helpers::GetNewColorByFactor(shade, reported[0]));
    }
    PressAt(At(0.0f));
    EXPECT_EQ(face->GetColor(), Color::Black());
    ReleaseAt(At(0.0f));
    PressAt(At(1.0f));
    EXPECT_EQ(face->GetColor(), Color::White());
    ReleaseAt(At(1.0f));
}

TEST_F(ColorSliderTest, DraggingPastEitherEndKeepsTheHandleOnTheTrack) {
    PressAt(At(0.5f));
    DragTo(At(1.6f));
    EXPECT_FLOAT_EQ(reported.back(), 1.0f);
    EXPECT_NEAR(HandleShare(), 1.0f, 1e-3f);
    DragTo(At(-0.7f));
    EXPECT_FLOAT_EQ(reported.back(), 0.0f);
    EXPECT_NEAR(HandleShare(), 0.0f, 1e-3f);
    const std::size_t beforeRelease = reported.size();
    ReleaseAt(At(-0.7f));
    EXPECT_EQ(reported.size(), beforeRelease) << "a release reports nothing";
}

TEST_F(ColorSliderTest, FollowsOneFingerAndIgnoresASecondUntilTheFirstLifts) {
    // The second argument tells the fingers apart. Finger 2 presses while finger 1 is still down,
    // so only the report for share 0.2 may arrive.
    PressAt(At(0.2f), 1);
    PressAt(At(0.8f), 2);
    EXPECT_EQ(reported.size(), 1u) << "the second finger's press is ignored";
    DragTo(At(0.9f), 2);
    EXPECT_NEAR(reported.back(), 0.2f, 1e-3f) << "and so is its drag";
    DragTo(At(0.3f), 1);
    EXPECT_NEAR(reported.back(), 0.3f, 1e-3f);
    ReleaseAt(At(0.3f), 1);
    ReleaseAt(At(0.9f), 2);
    PressAt(At(0.7f), 2);
    EXPECT_NEAR(reported.back(), 0.7f, 1e-3f) << "once the first lifted, the next press is followed";
}

TEST_F(ColorSliderTest, ShadePickRecentresWithoutReporting) {
    PressAt(At(0.1f));
    ReleaseAt(At(0.1f));
    reported.clear();
    slider->LoadColor(Color{0.0f, 0.0f, 1.0f, 1.0f});
    EXPECT_TRUE(reported.empty());
    // At the middle factor 0.5 the shade is shown unchanged, so the handle is plain blue.
    EXPECT_FLOAT_EQ(slider->Factor(), 0.5f);
    EXPECT_EQ(face->GetColor(), (Color{0.0f, 0.0f, 1.0f, 1.0f}));
}

}  // namespace
}  // namespace hueleaf::testing
