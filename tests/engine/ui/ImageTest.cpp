/*
 * Checks the shape, hit area and change tracking of an Image. Fill shapes are tested in unit
 * coordinates, where the whole rectangle runs from 0 to 1 on both axes with the origin at the
 * lower left, while drawing rectangles and taps use the 100-unit size given in SetUp. Setters take
 * effect at once, so no frame has to run between a change and its check. The fixture starts with
 * the Filled type; a test for another type has to switch it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "tests/engine/ui/UITestScene.h"

namespace hueleaf {
namespace {

using uitest::UITestScene;

// Shoelace formula: sums the cross product of each edge's ends, with the modulo closing the
// outline from the last point to the first. The unit square sums to 2 and gives 1; an empty list
// gives 0. The sign matters: a polygon wound clockwise comes out negative and fails the comparison
// with the amount, whatever direction the fill itself sweeps.
float PolygonArea(const std::vector<Vector2>& points) {
    float twice = 0.0f;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vector2 a = points[i], b = points[(i + 1) % points.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return twice * 0.5f;  // positive when counter-clockwise
}

class ImageTest : public UITestScene {
protected:
    void SetUp() override {
        UITestScene::SetUp();
        image = PlaceImage(MakeCanvas("Canvas", 0)->GetGameObject(), "Image", {0, 0, 100, 100});
        image->SetType(ImageType::Filled);
    }
    Image* image = nullptr;
};

TEST_F(ImageTest, FilledPartCoversTheFillFraction) {
    // A radial fill sweeps an angle, so its area matches the fraction only at eighths of a turn
    // (each eighth from an edge's middle to a corner is an eighth of the square).
    const std::vector<float> anyAmount{0.1f, 0.25f, 0.4f, 0.5f, 0.8f, 0.99f};
    const std::vector<float> eighths{0.125f, 0.375f, 0.5f, 0.625f, 0.875f};
    const struct {
        FillMethod method;
        int origin;
        bool clockwise;
        // A reference, so the two vectors above must outlive this table.
        const std::vector<float>& amounts;
    } fills[] = {
        {FillMethod::Horizontal, 0, true, anyAmount}, {FillMethod::Horizontal, 1, true, anyAmount},
        {FillMethod::Vertical, 0, true, anyAmount},   {FillMethod::Vertical, 1, true, anyAmount},
        {FillMethod::Radial360, 0, true, eighths},    {FillMethod::Radial360, 2, false, eighths},
        {FillMethod::Radial360, 3, true, eighths},
    };
    for (const auto& fill : fills) {
        image->SetFillMethod(fill.method);
        image->SetFillOrigin(fill.origin);
        image->SetFillClockwise(fill.clockwise);
        for (float amount : fill.amounts) {
            image->SetFillAmount(amount);
            EXPECT_NEAR(PolygonArea(image->FillPolygon()), amount, 1e-4)
                << static_cast<int>(fill.method) << " origin " << fill.origin << " amount " << amount;
        }
    }
    image->SetFillAmount(0.0f);
    // Nothing filled means no points at all, not a flat polygon of zero area.
    EXPECT_TRUE(image->FillPolygon().empty());
}

TEST_F(ImageTest, RadialFillSweepsAnAngle) {
    image->SetFillMethod(FillMethod::Radial360);
    image->SetFillOrigin(1);  // from the right, counter-clockwise
    image->SetFillClockwise(false);
    image->SetFillAmount(1.0f / 12.0f);  // 30 degrees
    const auto polygon = image->FillPolygon();
    // The corner lies at 45 degrees, so a 30-degree sweep ends before it and one triangle is
    // enough. Its last point sits on the right edge at 0.5 + 0.5 * 0.577 = 0.789. ASSERT protects
    // the index below.
    ASSERT_EQ(polygon.size(), 3u);
    EXPECT_NEAR(polygon[2].x, 1.0f, 1e-5);
    EXPECT_NEAR(polygon[2].y, 0.5f + 0.5f * std::tan(30.0f * 3.14159265f / 180.0f), 1e-5);
    EXPECT_TRUE(image->FillContains({0.9f, 0.6f}));   // about 14 degrees
    EXPECT_FALSE(image->FillContains({0.9f, 0.8f}));  // about 37 degrees
}

TEST_F(ImageTest, FillGrowsFromItsOriginInItsDirection) {
    const struct {
        FillMethod method;
        int origin;
        bool clockwise;
        float amount;
        Vector2 inside, outside;
    } cases[] = {
        {FillMethod::Horizontal, 0, true, 0.3f, {0.2f, 0.5f}, {0.4f, 0.5f}},
        {FillMethod::Horizontal, 1, true, 0.3f, {0.8f, 0.5f}, {0.6f, 0.5f}},
        {FillMethod::Vertical, 1, true, 0.3f, {0.5f, 0.9f}, {0.5f, 0.5f}},
        // From the bottom, clockwise: the first quarter is the lower-left quadrant.
        {FillMethod::Radial360, 0, true, 0.25f, {0.25f, 0.25f}, {0.75f, 0.25f}},
        {FillMethod::Radial360, 0, false, 0.25f, {0.75f, 0.25f}, {0.25f, 0.25f}},
        // From the top, clockwise: the first quarter is the upper-right quadrant.
        {FillMethod::Radial360, 2, true, 0.25f, {0.75f, 0.75f}, {0.25f, 0.75f}},
    };
    for (const auto& c : cases) {
        image->SetFillMethod(c.method);
        image->SetFillOrigin(c.origin);
        image->SetFillClockwise(c.clockwise);
        image->SetFillAmount(c.amount);
        EXPECT_TRUE(image->FillContains(c.inside)) << static_cast<int>(c.method) << " origin " << c.origin;
        EXPECT_FALSE(image->FillContains(c.outside)) << static_cast<int>(c.method) << " origin " << c.origin;
    }
}

TEST_F(ImageTest, FillAmountStaysWithinZeroAndOne) {
    const struct {
        // NaN needs a case of its own: comparisons with it are false, so a plain clamp would let
        // it through and it would spread into the fill geometry.
        float set, expected;
    } cases[] = {{0.4f, 0.4f}, {1.5f, 1.0f}, {-0.2f, 0.0f}, {std::numeric_limits<float>::quiet_NaN(), 0.0f}};
    for (const auto& c : cases) {
        image->SetFillAmount(c.set);
        EXPECT_EQ(image->FillAmount(), c.expected) << c.set;
    }
}

TEST_F(ImageTest, PreserveAspectCentresTheSpriteInTheRectangle) {
    // A 4x2 sprite fits the 100-unit square at 25 units per pixel, which makes it 100 by 50. Half
    // of the 50 left over goes below it, hence y = 25.
    image->SetSprite(MakeSprite("wide", 4, 2, [](int, int) { return true; }));
    image->SetType(ImageType::Simple);
    EXPECT_EQ(image->DrawRect(), (Rect{0, 0, 100, 100}));
    image->SetPreserveAspect(true);
    EXPECT_EQ(image->DrawRect(), (Rect{0, 25, 100, 50}));
    // Taps with an alpha threshold only land on the drawn sprite, not the empty bands.
    image->SetAlphaHitTestMinimumThreshold(0.5f);
    EXPECT_TRUE(image->HitTest({50, 50}));
    // The sprite's pattern is true for each pixel, so this miss comes from the band below y = 25
    // and not from a clear pixel.
    EXPECT_FALSE(image->HitTest({50, 10}));
}

TEST_F(ImageTest, VisualChangesBumpTheVersion) {
    const auto before = image->Version();
    image->SetColor({1, 0, 0, 1});
    EXPECT_GT(image->Version(), before);
    const auto afterColour = image->Version();
    // Setting an equal colour leaves the version alone, so whoever compares versions does no
    // needless work. Rising is what counts; the size of the step is not fixed here.
    image->SetColor({1, 0, 0, 1});
    EXPECT_EQ(image->Version(), afterColour);
}

}  // namespace
}  // namespace hueleaf
