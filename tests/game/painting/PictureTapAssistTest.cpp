#include "game/painting/PictureTapAssist.h"

#include <optional>
#include <string>

#include "engine/ui/PinchZoomView.h"
#include "tests/game/painting/GameplayScene.h"

namespace hueleaf::testing {
namespace {

constexpr const char* kUndo = "GameplayController/TopBar/UndoButton";

// The stepping-stones picture: its regions have nothing beneath them, so a tap between them
// reaches no layer. Layers: 0 left stone and 1 right stone (a line in the narrow gap between
// them), 2 low stone (a wide gap below the upper two), 3 moss on the low stone's top edge, 4 a
// pebble right of the right stone.
enum Stone { kLeft = 0, kRight = 1, kLow = 2, kMoss = 3, kPebble = 4 };

class PictureTapAssistTest : public GameplayScene {
protected:
    PictureTapAssistTest() { pictureSlug = "stepping-stones"; }
    void SetUp() override {
        GameplayScene::SetUp();
        SkipTutorial();
        Open();
        radius = PictureTapAssist::RadiusPixels();
    }
    [[nodiscard]] Rect Bounds(int id) const { return Shown().GetLayer(id)->GetRectTransform()->WorldBounds(); }
    // Taps the point and answers the layer the tap painted, if any.
    std::optional<int> PaintedBy(Vector2 at) {
        const std::size_t entries = screen->History().size();
        TapAt(at);
        if (screen->History().size() == entries) return std::nullopt;
        return screen->History().back().LayerId;
    }

    float radius = 0.0f;
};

TEST_F(PictureTapAssistTest, ATapThatMissesEveryRegionPaintsTheNearestWithinReachOrNothing) {
    ASSERT_FLOAT_EQ(radius, PictureTapAssist::kRadiusReference) << "the reference screen";
    const Rect left = Bounds(kLeft), right = Bounds(kRight), low = Bounds(kLow), moss = Bounds(kMoss);
    const Rect pebble = Bounds(kPebble);
    const float gap = right.x - left.xMax();
    ASSERT_GT(gap, radius) << "the line's gap is wider than the reach";
    ASSERT_LT(gap, 2 * radius) << "and narrower than twice the reach";
    const float leftX = left.x + left.width / 2, middleY = left.y + left.height / 2;
    struct Case {
        const char* name;
        Vector2 at;
        std::optional<int> painted;
    };
    const Case cases[] = {
        {"on the line, nearer the left stone", {left.xMax() + gap * 0.3f, middleY}, kLeft},
        {"on the line, nearer the right stone", {right.x - gap * 0.3f, middleY}, kRight},
        {"below the left stone, within reach", {leftX, left.y - 0.75f * radius}, kLeft},
        {"below the left stone, out of reach", {leftX, left.y - 1.25f * radius}, std::nullopt},
        {"above the left stone, within reach", {leftX, left.yMax() + 0.5f * radius}, kLeft},
        {"above the left stone, out of reach", {leftX, left.yMax() + 1.5f * radius}, std::nullopt},
        {"half-way between the rows, far from both", {leftX, (left.y + low.yMax()) / 2}, std::nullopt},
        {"above the moss: it lies on top of the low stone there", {moss.x + moss.width / 2, low.yMax() + 0.5f * radius}, kMoss},
        {"above the low stone beside the moss", {low.x + 0.1f * low.width, low.yMax() + 0.5f * radius}, kLow},
        {"beside the pebble", {pebble.x - 0.5f * radius, pebble.y + pebble.height / 2}, kPebble},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t sounds = Sounds("ChangeColor");
        const std::optional<int> painted = PaintedBy(c.at);
        EXPECT_EQ(painted, c.painted);
        if (!painted) {
            EXPECT_EQ(Sounds("ChangeColor"), sounds) << "nothing happens at all";
            continue;
        }
        EXPECT_EQ(LayerColor(*painted), screen->CurrentColor());
        Tap(kUndo);
    }
}

// The chosen region is painted exactly as a tap on it would paint it: the first repeat with the
// same colour paints again, the next is ignored, and undo gives the earlier colour back flat.
TEST_F(PictureTapAssistTest, TheTapFilterAndUndoWorkOnTheRegionChosen) {
    const Rect left = Bounds(kLeft);
    const Vector2 below{left.x + left.width / 2, left.y - 0.5f * radius};
    PickGroup(1);  // a gradient
    struct Step {
        std::size_t paintSounds;
        std::size_t undoEntries;
    };
    for (const Step& step : {Step{1, 1}, Step{2, 2}, Step{2, 2}}) {
        TapAt(below);
        EXPECT_EQ(Sounds("ChangeColor"), step.paintSounds);
        EXPECT_EQ(screen->History().size(), step.undoEntries);
    }
    EXPECT_EQ(Shown().GetLayer(kLeft)->CurrentType(), ColorType::Gradient);
    Tap(kUndo);
    Tap(kUndo);
    EXPECT_EQ(LayerColor(kLeft), Color::White());
    EXPECT_EQ(Shown().GetLayer(kLeft)->CurrentType(), ColorType::Normal);
}

// The reach is the same on the screen at every zoom, so zoomed in it covers less of the picture:
// a spot of the picture close enough at one zoom is too far at twice that.
TEST_F(PictureTapAssistTest, ZoomedInTheReachCoversLessOfThePicture) {
    const RectTransform* stone = Shown().GetLayer(kLeft)->GetRectTransform();
    const Rect left = Bounds(kLeft);
    const Vector2 spot{left.x + left.width / 2, left.y - 0.7f * radius};
    const Vector2 spotOnPicture = stone->InverseTransformPoint(spot);
    EXPECT_EQ(PaintedBy(spot), kLeft);
    Tap(kUndo);

    auto* view = Find("GameplayController/PictureScrollView")->GetComponent<PinchZoomView>();
    view->ZoomTo(2.0f, spot);
    Frames(1);
    const Vector2 zoomedSpot = stone->TransformPoint(spotOnPicture);
    const Rect zoomed = Bounds(kLeft);
    ASSERT_NEAR(zoomed.y - zoomedSpot.y, 1.4f * radius, 1.0f) << "the same spot, twice as far on the screen";
    EXPECT_EQ(PaintedBy(zoomedSpot), std::nullopt);
    EXPECT_EQ(PaintedBy({zoomedSpot.x, zoomed.y - 0.7f * radius}), kLeft) << "the reach on the screen is unchanged";
}

TEST_F(PictureTapAssistTest, OnlyRegionsThatCanBeTappedAreChosen) {
    const Rect left = Bounds(kLeft);
    const Vector2 below{left.x + left.width / 2, left.y - 0.5f * radius};
    ASSERT_EQ(PictureTapAssist::FindNearestLayer(Shown(), below, radius), Shown().GetLayer(kLeft));
    Shown().GetLayer(kLeft)->GetGameObject()->SetActive(false);
    EXPECT_EQ(PictureTapAssist::FindNearestLayer(Shown(), below, radius), nullptr) << "hidden";
    Shown().GetLayer(kLeft)->GetGameObject()->SetActive(true);
    Shown().SetPaintable(false);
    EXPECT_EQ(PictureTapAssist::FindNearestLayer(Shown(), below, radius), nullptr) << "not paintable";
}

}  // namespace
}  // namespace hueleaf::testing
