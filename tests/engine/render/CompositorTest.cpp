#include "engine/render/Compositor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

#include "engine/draw/DrawList.h"
#include "engine/render/FrameBuffer.h"

namespace hueleaf {
namespace {

constexpr int kWidth = 200;
constexpr int kHeight = 100;

// A sprite of one flat colour (premultiplied ARGB) or a full alpha shape.
std::shared_ptr<const Sprite> FlatSprite(int width, int height, std::uint32_t argb) {
    PixelBuffer pixels;
    pixels.width = width;
    pixels.height = height;
    pixels.stride = width * 4;
    pixels.format = PixelFormat::Argb32Premultiplied;
    pixels.bytes.resize(static_cast<std::size_t>(pixels.stride) * height);
    for (std::size_t i = 0; i < pixels.bytes.size(); i += 4) std::memcpy(&pixels.bytes[i], &argb, 4);
    return Sprite::Make("flat", std::move(pixels));
}

// A square colour sprite `size` pixels wide, each pixel's premultiplied ARGB from `paint`.
std::shared_ptr<const Sprite> PaintedSprite(int size, const std::function<std::uint32_t(int x, int y)>& paint) {
    PixelBuffer pixels;
    pixels.width = pixels.height = size;
    pixels.stride = size * 4;
    pixels.format = PixelFormat::Argb32Premultiplied;
    pixels.bytes.resize(static_cast<std::size_t>(pixels.stride) * size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const std::uint32_t argb = paint(x, y);
            std::memcpy(&pixels.bytes[static_cast<std::size_t>(y * pixels.stride + 4 * x)], &argb, 4);
        }
    return Sprite::Make("painted", std::move(pixels));
}

// An alpha shape: a disc filling the sprite (alpha 255 inside, 0 outside).
std::shared_ptr<const Sprite> DiscShape(int size) {
    PixelBuffer pixels;
    pixels.width = size;
    pixels.height = size;
    pixels.stride = size;
    pixels.format = PixelFormat::Alpha8;
    pixels.bytes.resize(static_cast<std::size_t>(size) * size);
    const float r = size / 2.0f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            pixels.bytes[y * size + x] = std::hypot(x + 0.5f - r, y + 0.5f - r) < r - 1.0f ? 255 : 0;
    return Sprite::Make("disc", std::move(pixels));
}

// World rect (lower-left origin) of a frame pixel region given top-left coordinates.
Rect FromTop(float x, float yTop, float w, float h) { return {x, kHeight - yTop - h, w, h}; }

class CompositorTest : public ::testing::Test {
protected:
    FrameBuffer frame{kWidth, kHeight};
    Compositor compositor;
    DrawList list;

    void SetUp() override { compositor.SetClearColor(Color::Black()); }
    const std::vector<PixelRect>& Draw() { return compositor.Composite(list, frame); }
    static void ExpectColor(const Color& actual, const Color& expected, float tolerance = 2.5f / 255.0f) {
        EXPECT_NEAR(actual.r, expected.r, tolerance);
        EXPECT_NEAR(actual.g, expected.g, tolerance);
        EXPECT_NEAR(actual.b, expected.b, tolerance);
    }
};

TEST_F(CompositorTest, TintMultipliesAColourSpriteAndFillsAShape) {
    const Color tint{0.5f, 1.0f, 0.25f, 1.0f};
    list.AddImage({}, FromTop(10, 10, 40, 40), FlatSprite(8, 8, 0xFFFFFFFF), tint);
    list.AddImage({}, FromTop(100, 10, 40, 40), DiscShape(64), Color{0.2f, 0.4f, 0.8f, 1.0f});
    Draw();
    ExpectColor(frame.ColorAt(30, 30), tint);
    ExpectColor(frame.ColorAt(120, 30), {0.2f, 0.4f, 0.8f, 1.0f});
    // The disc leaves its sprite's corners untouched; the colour sprite is square.
    ExpectColor(frame.ColorAt(101, 11), Color::Black());
    ExpectColor(frame.ColorAt(11, 11), tint);
    ExpectColor(frame.ColorAt(60, 30), Color::Black());
}

TEST_F(CompositorTest, AlphaBlendsOverWhatIsBelow) {
    list.AddImage({}, FromTop(0, 0, 100, 100), nullptr, Color::White());
    list.AddImage({}, FromTop(0, 0, 100, 100), FlatSprite(4, 4, 0xFFFF0000), Color{1, 1, 1, 0.5f});
    Draw();
    ExpectColor(frame.ColorAt(50, 50), {1.0f, 0.5f, 0.5f, 1.0f});
}

struct GradientCase {
    const char* name;
    float angle;
    // Top-left frame pixels that must show the first and the second colour.
    int firstX, firstY, secondX, secondY;
};

class CompositorGradientTest : public CompositorTest, public ::testing::WithParamInterface<GradientCase> {};

TEST_P(CompositorGradientTest, RunsFromFirstToSecondColourAlongItsAngle) {
    const GradientCase& c = GetParam();
    DrawCommand& image = list.AddImage({}, FromTop(0, 0, 100, 100), FlatSprite(16, 16, 0xFFFFFFFF), Color::White());
    image.gradient = {true, Color::Red(), Color{0.0f, 0.0f, 1.0f, 1.0f}, c.angle};
    Draw();
    const Color first = frame.ColorAt(c.firstX, c.firstY), second = frame.ColorAt(c.secondX, c.secondY);
    EXPECT_GT(first.r, 0.9f) << c.name;
    EXPECT_LT(first.b, 0.1f) << c.name;
    EXPECT_GT(second.b, 0.9f) << c.name;
    EXPECT_LT(second.r, 0.1f) << c.name;
    // Halfway along, the two colours mix evenly.
    const Color middle = frame.ColorAt(50, 50);
    EXPECT_NEAR(middle.r, 0.5f, 0.05f) << c.name;
    EXPECT_NEAR(middle.b, 0.5f, 0.05f) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Angles, CompositorGradientTest,
                         ::testing::Values(GradientCase{"0 degrees: left to right", 0.0f, 1, 50, 98, 50},
                                           GradientCase{"90 degrees: bottom to top", 90.0f, 50, 98, 50, 1}),
                         [](const auto& test) { return std::string(test.param.angle == 0.0f ? "Zero" : "Ninety"); });

TEST_F(CompositorTest, MaskClipsItsChildrenToTheShapeAlpha) {
    const auto disc = DiscShape(100);
    list.PushMask({}, FromTop(0, 0, 100, 100), disc);
    list.AddImage({}, FromTop(0, 0, 200, 100), nullptr, Color::Red());
    list.Pop();
    list.AddImage({}, FromTop(150, 0, 50, 100), nullptr, Color::White());
    Draw();
    ExpectColor(frame.ColorAt(50, 50), Color::Red());
    ExpectColor(frame.ColorAt(3, 3), Color::Black());      // corner outside the disc
    ExpectColor(frame.ColorAt(120, 50), Color::Black());   // outside the mask's rectangle
    ExpectColor(frame.ColorAt(170, 50), Color::White());   // after the Pop nothing is clipped
}

TEST_F(CompositorTest, ClipCutsToItsRectangle) {
    list.PushClip({}, FromTop(20, 20, 40, 40));
    list.AddImage({}, FromTop(0, 0, 200, 100), nullptr, Color::Red());
    list.Pop();
    Draw();
    ExpectColor(frame.ColorAt(40, 40), Color::Red());
    ExpectColor(frame.ColorAt(10, 40), Color::Black());
    ExpectColor(frame.ColorAt(70, 40), Color::Black());
}

TEST_F(CompositorTest, FillPolygonShowsOnlyTheFilledPart) {
    // A horizontal bar filled to 0.42 from the left: 42 of its 100 pixels are drawn.
    DrawCommand& bar = list.AddImage({}, FromTop(0, 40, 100, 20), FlatSprite(10, 2, 0xFF00FF00), Color::White());
    bar.fillPolygon = {{0, 0}, {0.42f, 0}, {0.42f, 1}, {0, 1}};
    Draw();
    ExpectColor(frame.ColorAt(40, 50), {0, 1, 0, 1});
    ExpectColor(frame.ColorAt(44, 50), Color::Black());
}

struct TextAlignCase {
    const char* name;
    float alignX;
};

class CompositorTextTest : public CompositorTest, public ::testing::WithParamInterface<TextAlignCase> {};

TEST_P(CompositorTextTest, DrawsGlyphsAlignedInItsRectangle) {
    // The label's rectangle is the middle of the frame, 40 pixels in from each side.
    DrawCommand& label = list.AddText({}, FromTop(40, 0, 120, 100), "42%", 30.0f, Color::White());
    label.bold = true;
    label.alignX = GetParam().alignX;
    Draw();
    int lit = 0, left = kWidth, right = -1;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            if (frame.ColorAt(x, y).r > 0.5f) {
                ++lit;
                left = std::min(left, x);
                right = std::max(right, x);
            }
    ASSERT_GT(lit, 100) << "no glyphs were drawn";
    const float slack = 120.0f - static_cast<float>(right - left + 1);
    const float expectedLeft = 40.0f + slack * GetParam().alignX;
    // Glyph side bearings leave a few pixels between the ink and the layout box.
    EXPECT_NEAR(left, expectedLeft, 4.0f) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Alignments, CompositorTextTest,
                         ::testing::Values(TextAlignCase{"left", 0.0f}, TextAlignCase{"centre", 0.5f},
                                           TextAlignCase{"right", 1.0f}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(CompositorTest, TurnedAndScaledSpritesLandWhereTheirTransformPutsThem) {
    // A 20 x 20 square scaled by 2 and turned 45 degrees about the centre of the frame.
    const Affine2D transform = Affine2D::TRS({100.0f, 50.0f, 0.0f}, 45.0f, {2.0f, 2.0f, 1.0f});
    list.AddImage(transform, {-10, -10, 20, 20}, FlatSprite(8, 8, 0xFFFFFFFF), Color::White());
    Draw();
    ExpectColor(frame.ColorAt(100, 50), Color::White());
    ExpectColor(frame.ColorAt(100, 50 - 26), Color::White());  // the turned corner points up
    ExpectColor(frame.ColorAt(100 + 18, 50 - 18), Color::Black());  // an unturned corner would be here
}

// A sprite that grows and turns a little every frame.
Affine2D GrowingAndTurning(int frame) {
    return Affine2D::TRS({100.0f, 50.0f, 0.0f}, 3.0f * static_cast<float>(frame), {1.0f + 0.05f * frame, 1.0f + 0.05f * frame, 1.0f});
}

// A sprite leaning at a fixed angle that shrinks and rises by fractions of a pixel every frame,
// as a praise pop-up does.
Affine2D ShrinkingAtASteadyLean(int frame) {
    const float scale = 2.0f - 0.04f * static_cast<float>(frame);
    return Affine2D::TRS({100.0f, 40.0f + 0.37f * static_cast<float>(frame), 0.0f}, -17.0f, {scale, scale, 1.0f});
}

struct AnimatedCase {
    const char* name;
    std::shared_ptr<const Sprite> sprite;
    Color tint;
};

struct Motion {
    const char* name;
    Affine2D (*at)(int frame);
    // How far an edge pixel may be from the sprite drawn still: a turning sprite is resampled
    // once, straight from its level; one at a steady lean comes from a raster of it, resampled
    // twice, so its edges are softer.
    float edgeTolerance;
};

// The most any channel of any pixel differs between two frames.
float WorstDifference(const FrameBuffer& a, const FrameBuffer& b) {
    float worst = 0.0f;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const Color p = a.ColorAt(x, y), q = b.ColorAt(x, y);
            worst = std::max({worst, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
        }
    return worst;
}

// The middle of what is drawn, weighted by brightness, in frame pixels.
Vector2 Centroid(const FrameBuffer& frame) {
    double sum = 0.0, x = 0.0, y = 0.0;
    for (int row = 0; row < kHeight; ++row)
        for (int column = 0; column < kWidth; ++column) {
            const Color c = frame.ColorAt(column, row);
            const double weight = c.r + c.g + c.b;
            sum += weight;
            x += weight * column;
            y += weight * row;
        }
    return sum > 0.0 ? Vector2{static_cast<float>(x / sum), static_cast<float>(y / sum)} : Vector2{};
}

TEST_F(CompositorTest, AnAnimatedSpriteIsDrawnWithoutARasterPerFrameAndLooksAsIfDrawnStill) {
    const AnimatedCase cases[] = {
        {"alpha shape", DiscShape(64), Color::Red()},
        {"colour sprite", FlatSprite(32, 32, 0xFFFFFFFF), Color::White()},
        {"tinted colour sprite", FlatSprite(32, 32, 0xFFFFFFFF), Color{0.2f, 0.9f, 0.4f, 1.0f}},
    };
    const Motion motions[] = {{"growing and turning", GrowingAndTurning, 48.0f / 255.0f},
                              {"shrinking at a steady lean", ShrinkingAtASteadyLean, 112.0f / 255.0f}};
    constexpr int kFrames = 24;
    for (const Motion& motion : motions)
        for (const AnimatedCase& c : cases) {
            SCOPED_TRACE(std::string(motion.name) + ", " + c.name);
            Compositor animated;
            animated.SetClearColor(Color::Black());
            for (int i = 0; i < kFrames; ++i) {
                list.Clear();
                list.AddImage(motion.at(i), {-15, -15, 30, 30}, c.sprite, c.tint);
                animated.Composite(list, frame);
                // The same placement drawn once, from a raster made for it, must look the same:
                // edges a little off, the sprite where it belongs (within the eighth of a pixel
                // the still raster rounds its place to).
                FrameBuffer reference{kWidth, kHeight};
                Compositor still;
                still.SetClearColor(Color::Black());
                still.Composite(list, reference);
                EXPECT_LE(WorstDifference(frame, reference), motion.edgeTolerance) << "frame " << i;
                const Vector2 drawn = Centroid(frame), expected = Centroid(reference);
                EXPECT_NEAR(drawn.x, expected.x, 0.1f) << "frame " << i;
                EXPECT_NEAR(drawn.y, expected.y, 0.1f) << "frame " << i;
                const Vector2 middle = motion.at(i).Apply({0.0f, 0.0f});
                ExpectColor(frame.ColorAt(static_cast<int>(middle.x), static_cast<int>(kHeight - middle.y)), c.tint);
            }
            // The sprite level (and its tinted copy), rasters of the first frames before it was
            // seen moving, and of a leaning sprite one raster for each time its size halved:
            // not one raster per frame.
            EXPECT_LE(animated.Cache().Count(), 5u);
            EXPECT_LT(animated.Cache().Misses(), static_cast<std::size_t>(kFrames) / 2);
        }
}

TEST_F(CompositorTest, RastersMadeSideBySideAreTheOnesMadeOneByOne) {
    // Many pictures at new sizes at once, as after a zoom: shapes, tinted colour pictures, a
    // gradient quad, one sprite at two sizes (one source for two rasters) and one drawn twice.
    std::vector<std::shared_ptr<const Sprite>> sprites;
    for (int i = 0; i < 12; ++i)
        sprites.push_back(PaintedSprite(24 + i, [i](int x, int y) {
            const std::uint32_t level = static_cast<std::uint32_t>((x * (i + 3) + y * 7) % 256);
            return 0xFF000000u | (level << 16) | ((255 - level) << 8) | static_cast<std::uint32_t>(i * 20);
        }));
    const std::shared_ptr<const Sprite> disc = DiscShape(40);
    const auto fill = [&](float zoom) {
        list.Clear();
        for (std::size_t i = 0; i < sprites.size(); ++i) {
            const float x = static_cast<float>(i % 6) * 32.0f * zoom, y = static_cast<float>(i / 6) * 40.0f * zoom;
            list.AddImage({}, FromTop(x + 0.3f, y + 0.6f, 29.0f * zoom, 33.0f * zoom), sprites[i],
                          i % 3 == 0 ? Color{0.6f, 0.9f, 0.3f, 1.0f} : Color::White());
        }
        list.AddImage({}, FromTop(10, 70, 50 * zoom, 20 * zoom), sprites[0], Color::White());
        list.AddImage({}, FromTop(120, 60, 30 * zoom, 30 * zoom), disc, Color::Red());
        list.AddImage({}, FromTop(120, 60, 30 * zoom, 30 * zoom), disc, Color::Red());
        list.AddImage({}, FromTop(160, 10, 35 * zoom, 80 * zoom), nullptr, Color::White()).gradient = {
            true, Color::Red(), Color{0.0f, 0.0f, 1.0f, 1.0f}, 30.0f};
    };
    Compositor alone(0), together(3);
    FrameBuffer aloneFrame{kWidth, kHeight}, togetherFrame{kWidth, kHeight};
    for (const float zoom : {1.0f, 1.7f, 0.6f}) {
        SCOPED_TRACE("zoom " + std::to_string(zoom));
        fill(zoom);
        alone.Composite(list, aloneFrame);
        together.Composite(list, togetherFrame);
        EXPECT_EQ(WorstDifference(aloneFrame, togetherFrame), 0.0f);
        EXPECT_EQ(alone.Cache().Misses(), together.Cache().Misses());
        EXPECT_EQ(alone.Cache().Count(), together.Cache().Count());
    }
}

TEST_F(CompositorTest, TiledSpriteRepeatsAcrossTheRectangle) {
    // A 2 x 1 sprite, red on the left and blue on the right, repeated every 10 pixels.
    PixelBuffer pixels;
    pixels.width = 2;
    pixels.height = 1;
    pixels.stride = 8;
    pixels.format = PixelFormat::Argb32Premultiplied;
    const std::uint32_t red = 0xFFFF0000, blue = 0xFF0000FF;
    pixels.bytes.resize(8);
    std::memcpy(&pixels.bytes[0], &red, 4);
    std::memcpy(&pixels.bytes[4], &blue, 4);
    DrawCommand& tiled = list.AddImage({}, FromTop(0, 0, 100, 10), Sprite::Make("stripes", std::move(pixels)),
                                       Color::White());
    tiled.uv = {0, 0, 10, 1};
    Draw();
    for (int tile = 0; tile < 10; ++tile) {
        EXPECT_GT(frame.ColorAt(tile * 10 + 1, 5).r, 0.6f) << tile;
        EXPECT_GT(frame.ColorAt(tile * 10 + 8, 5).b, 0.6f) << tile;
    }
}

TEST_F(CompositorTest, ATexturedOverlayThroughAMaskLooksTheSameInOnePassAsThroughAGroup) {
    // A picture layer: its shape tinted green, then a half-transparent striped texture clipped to
    // the shape. An extra invisible entry inside the mask forces the general, grouped way.
    const auto disc = DiscShape(100);
    PixelBuffer pixels;
    pixels.width = 2;
    pixels.height = 1;
    pixels.stride = 8;
    pixels.format = PixelFormat::Argb32Premultiplied;
    const std::uint32_t stripes[2] = {0xFFFF0000, 0xFF0000FF};
    pixels.bytes.resize(8);
    std::memcpy(pixels.bytes.data(), stripes, 8);
    const auto texture = Sprite::Make("stripes", std::move(pixels));
    auto draw = [&](FrameBuffer& target, bool grouped) {
        DrawList layer;
        layer.AddImage({}, FromTop(0, 0, 100, 100), disc, {0, 1, 0, 1});
        layer.PushMask({}, FromTop(0, 0, 100, 100), disc);
        DrawCommand& overlay = layer.AddImage({}, FromTop(0, 0, 100, 100), texture, {1, 1, 1, 0.5f});
        overlay.uv = {0, 0, 10, 10};
        if (grouped) layer.AddImage({}, FromTop(0, 0, 10, 10), nullptr, Color::Clear());
        layer.Pop();
        Compositor own;
        own.SetClearColor(Color::Black());
        own.Composite(layer, target);
    };
    FrameBuffer onePass(kWidth, kHeight), grouped(kWidth, kHeight);
    draw(onePass, false);
    draw(grouped, true);
    int worst = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            for (int shift : {0, 8, 16, 24})
                worst = std::max(worst, std::abs(static_cast<int>((onePass.PixelAt(x, y) >> shift) & 0xFF) -
                                                 static_cast<int>((grouped.PixelAt(x, y) >> shift) & 0xFF)));
    EXPECT_LE(worst, 2);
    // Inside: half green, half the stripe's red; outside the disc: nothing.
    ExpectColor(onePass.ColorAt(52, 50), {0.5f, 0.5f, 0.0f, 1.0f});  // the middle of a red texel
    ExpectColor(onePass.ColorAt(2, 2), Color::Black());
}

// An opaque picture is copied onto the frame instead of blended: still only where it lies and
// inside its clip, and a faded one still lets what is under it through.
TEST_F(CompositorTest, AnOpaquePictureReplacesWhatIsUnderItOnlyWithinItsRectangleAndClip) {
    list.AddImage({}, FromTop(0, 0, 200, 100), nullptr, Color::Red());
    list.PushClip({}, FromTop(0, 0, 50, 100));
    list.AddImage({}, FromTop(20, 20, 60, 40), FlatSprite(6, 4, 0xFF0000FF), Color::White());
    list.Pop();
    list.AddImage({}, FromTop(100, 20, 60, 40), FlatSprite(6, 4, 0xFF0000FF), Color{1, 1, 1, 0.5f});
    for (int pass = 0; pass < 2; ++pass) {  // the second pass draws from the kept rasters
        compositor.Invalidate();
        Draw();
        ExpectColor(frame.ColorAt(30, 30), {0.0f, 0.0f, 1.0f, 1.0f});
        ExpectColor(frame.ColorAt(60, 30), Color::Red());  // cut off by the clip
        ExpectColor(frame.ColorAt(30, 10), Color::Red());  // above the picture
        ExpectColor(frame.ColorAt(10, 70), Color::Red());  // beside and below it
        ExpectColor(frame.ColorAt(130, 40), {0.5f, 0.0f, 0.5f, 1.0f});
    }
}

// Under an opaque picture filling all the damage nothing is drawn; under one that leaves any
// pixel of it uncovered or shows through, everything is.
TEST_F(CompositorTest, OnlyAnOpaqueBackdropCoveringTheWholeDamageHidesWhatIsUnderIt) {
    auto holed = FlatSprite(kWidth, kHeight, 0xFF00FF00);
    {
        PixelBuffer pixels = holed->Level(0);
        std::memset(&pixels.bytes[(5 * kWidth + 5) * 4], 0, 4);  // one clear pixel at (5, 5)
        holed = Sprite::Make("holed", std::move(pixels));
    }
    struct Case {
        const char* what;
        std::shared_ptr<const Sprite> backdrop;
        Rect where;
        float alpha;
        bool redShowsAt55;     // the red entry under it, at pixel (5, 5)
        bool redShowsAt19599;  // and at pixel (195, 99)
        std::size_t drawn;
    };
    const std::vector<Case> cases = {
        {"opaque, whole frame", FlatSprite(8, 8, 0xFF00FF00), FromTop(0, 0, kWidth, kHeight), 1.0f, false, false, 1},
        {"one clear pixel", holed, FromTop(0, 0, kWidth, kHeight), 1.0f, true, false, 2},
        {"faded", FlatSprite(8, 8, 0xFF00FF00), FromTop(0, 0, kWidth, kHeight), 0.5f, true, true, 2},
        {"short of the bottom row", FlatSprite(8, 8, 0xFF00FF00), FromTop(0, 0, kWidth, kHeight - 1), 1.0f, false,
         true, 2},
    };
    for (const Case& entry : cases) {
        list.Clear();
        list.AddImage({}, FromTop(0, 0, kWidth, kHeight), nullptr, Color::Red());
        list.AddImage({}, entry.where, entry.backdrop, Color{1, 1, 1, entry.alpha});
        Draw();
        compositor.Invalidate();
        Draw();
        EXPECT_EQ(frame.ColorAt(5, 5).r > 0.2f, entry.redShowsAt55) << entry.what;
        EXPECT_EQ(frame.ColorAt(195, 99).r > 0.2f, entry.redShowsAt19599) << entry.what;
        EXPECT_GT(frame.ColorAt(100, 50).g, 0.4f) << entry.what;
        EXPECT_EQ(compositor.LastDrawnCount(), entry.drawn) << entry.what;
    }
}

TEST_F(CompositorTest, AnUnchangedListDrawsNothing) {
    list.AddImage({}, FromTop(10, 10, 40, 40), DiscShape(32), Color::Red());
    list.AddText({}, FromTop(0, 50, 200, 50), "Hello", 30.0f, Color::White());
    EXPECT_FALSE(Draw().empty());
    EXPECT_TRUE(Draw().empty());
    EXPECT_EQ(compositor.LastDrawnCount(), 0u);
}

TEST_F(CompositorTest, OnlyTheChangedEntryIsRedrawn) {
    list.AddImage({}, FromTop(0, 0, 20, 20), nullptr, Color::Red());
    list.AddImage({}, FromTop(150, 60, 20, 20), nullptr, Color::White());
    Draw();
    list.Clear();
    list.AddImage({}, FromTop(0, 0, 20, 20), nullptr, Color::Red());
    list.AddImage({}, FromTop(160, 60, 20, 20), nullptr, Color::White());
    const auto dirty = Draw();
    ASSERT_FALSE(dirty.empty());
    for (const PixelRect& rect : dirty) EXPECT_FALSE(rect.Intersects({0, 0, 20, 20}));
    ExpectColor(frame.ColorAt(155, 70), Color::Black());  // the old place was cleared
    ExpectColor(frame.ColorAt(175, 70), Color::White());
    ExpectColor(frame.ColorAt(10, 10), Color::Red());     // the untouched entry is still there
}

TEST_F(CompositorTest, SwappingTheOrderOfOverlappingEntriesRedrawsTheOverlap) {
    list.AddImage({}, FromTop(0, 0, 60, 60), nullptr, Color::Red());
    list.AddImage({}, FromTop(30, 30, 60, 60), nullptr, Color::White());
    Draw();
    ExpectColor(frame.ColorAt(45, 45), Color::White());
    list.Clear();
    list.AddImage({}, FromTop(30, 30, 60, 60), nullptr, Color::White());
    list.AddImage({}, FromTop(0, 0, 60, 60), nullptr, Color::Red());
    EXPECT_FALSE(Draw().empty());
    ExpectColor(frame.ColorAt(45, 45), Color::Red());
}

TEST_F(CompositorTest, MovingAClipRedrawsWhatItShowedAndNowShows) {
    auto build = [&](float clipX) {
        list.Clear();
        list.PushClip({}, FromTop(clipX, 0, 50, 100));
        list.AddImage({}, FromTop(0, 0, 200, 100), nullptr, Color::Red());
        list.Pop();
    };
    build(0);
    Draw();
    build(100);
    Draw();
    ExpectColor(frame.ColorAt(25, 50), Color::Black());
    ExpectColor(frame.ColorAt(125, 50), Color::Red());
}

struct CoverCase {
    const char* name;
    std::shared_ptr<const Sprite> sprite;
    Color tint;
    Rect changeAt;  // where an entry changes colour
    bool above;     // that entry is drawn after the cover, not before it
    bool shows;     // whether the change can be seen
};

TEST_F(CompositorTest, AChangeUnderAnOpaqueEntryDrawnAfterItRedrawsNothing) {
    // Cut corners: transparent within 12 pixels of each corner of a 100 x 100 sprite.
    const auto rounded = PaintedSprite(100, [](int x, int y) {
        return (x < 12 || x >= 88) && (y < 12 || y >= 88) ? 0u : 0xFFFFFFFFu;
    });
    const auto opaque = FlatSprite(8, 8, 0xFFFFFFFF), seeThrough = FlatSprite(8, 8, 0x80808080);
    const Rect middle = FromTop(40, 40, 20, 20), corner = FromTop(0, 0, 8, 8);
    const CoverCase cases[] = {
        {"opaque", opaque, Color::White(), middle, false, false},
        {"opaque, the change drawn over it", opaque, Color::White(), middle, true, true},
        {"see-through", seeThrough, Color::White(), middle, false, true},
        {"opaque but faded", opaque, {1, 1, 1, 0.5f}, middle, false, true},
        {"plain colour", nullptr, Color{0.0f, 0.0f, 1.0f, 1.0f}, middle, false, false},
        {"card with cut corners, in the middle", rounded, Color::White(), middle, false, false},
        {"card with cut corners, at a corner", rounded, Color::White(), corner, false, true},
    };
    for (const CoverCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto build = [&](const Color& below) {
            DrawList drawn;
            drawn.AddImage({}, FromTop(0, 0, 200, 100), nullptr, Color{0.5f, 0.5f, 0.5f, 1.0f});
            if (!c.above) drawn.AddImage({}, c.changeAt, nullptr, below);
            drawn.AddImage({}, FromTop(0, 0, 100, 100), c.sprite, c.tint);
            if (c.above) drawn.AddImage({}, c.changeAt, nullptr, below);
            drawn.AddImage({}, FromTop(150, 20, 20, 20), nullptr, Color::Red());  // unchanged, beside it
            return drawn;
        };
        Compositor incremental;
        incremental.Composite(build(Color{0.0f, 1.0f, 0.0f, 1.0f}), frame);
        const std::vector<PixelRect> redrawn = incremental.Composite(build(Color{1.0f, 1.0f, 0.0f, 1.0f}), frame);
        EXPECT_EQ(!redrawn.empty(), c.shows);
        // Whatever was redrawn, the frame shows what a fresh drawing of the list shows.
        FrameBuffer fresh(kWidth, kHeight);
        Compositor once;
        once.Composite(build(Color{1.0f, 1.0f, 0.0f, 1.0f}), fresh);
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) ASSERT_EQ(frame.PixelAt(x, y), fresh.PixelAt(x, y)) << x << ", " << y;
    }
}

// What an opaque entry covers of the entries drawn before it is left undrawn, and only that: what
// shows beside it, at its edges, and where a clip or a mask keeps it from covering is drawn.
TEST_F(CompositorTest, WhatALaterOpaqueEntryCoversIsLeftUndrawnAndNothingElse) {
    const Color halfRed{1.0f, 0.0f, 0.0f, 0.5f}, green{0.0f, 1.0f, 0.0f, 1.0f}, redOnBlack{0.5f, 0.0f, 0.0f, 1.0f};
    const auto opaque = FlatSprite(8, 8, 0xFF00FF00);
    struct Probe {
        int x, y;
        Color expected;
    };
    struct Case {
        const char* what;
        std::function<void(DrawList&)> cover;  // drawn after the translucent red and the blue square
        std::vector<Probe> probes;
        std::size_t drawn;
    };
    const std::vector<Case> cases = {
        {"left half",
         [&](DrawList& l) { l.AddImage({}, FromTop(0, 0, 100, kHeight), opaque, Color::White()); },
         {{50, 50, green}, {99, 50, green}, {0, 0, green}, {100, 50, redOnBlack}, {103, 50, redOnBlack},
          {150, 99, redOnBlack}},
         2},  // the square under it is not drawn
        {"inside a narrower clip",
         [&](DrawList& l) {
             l.PushClip({}, FromTop(0, 0, 50, kHeight));
             l.AddImage({}, FromTop(0, 0, 100, kHeight), opaque, Color::White());
             l.Pop();
         },
         {{25, 50, green}, {49, 50, green}, {50, 50, redOnBlack}, {60, 50, {0.0f, 0.0f, 1.0f, 1.0f}},
          {150, 50, redOnBlack}},
         3},
        {"inside a mask",
         [&](DrawList& l) {
             l.PushMask({}, FromTop(0, 0, 100, kHeight), DiscShape(64));
             l.AddImage({}, FromTop(0, 0, 100, kHeight), opaque, Color::White());
             l.Pop();
         },
         {{50, 50, green}, {10, 10, redOnBlack}, {150, 50, redOnBlack}},
         3},
    };
    for (const Case& entry : cases) {
        list.Clear();
        list.AddImage({}, FromTop(0, 0, kWidth, kHeight), nullptr, halfRed);
        list.AddImage({}, FromTop(55, 40, 20, 20), nullptr, Color{0.0f, 0.0f, 1.0f, 1.0f});
        entry.cover(list);
        compositor.Invalidate();
        Draw();
        for (const Probe& probe : entry.probes) {
            SCOPED_TRACE(std::string(entry.what) + " at " + std::to_string(probe.x) + ", " + std::to_string(probe.y));
            ExpectColor(frame.ColorAt(probe.x, probe.y), probe.expected);
        }
        EXPECT_EQ(compositor.LastDrawnCount(), entry.drawn) << entry.what;
    }
}

TEST_F(CompositorTest, NothingUnderAnOpaqueEntryCoveringTheDamageIsDrawn) {
    const auto disc = DiscShape(32), veil = FlatSprite(8, 8, 0xFF204060);
    auto build = [&](const Color& top) {
        list.Clear();
        for (int i = 0; i < 5; ++i) list.AddImage({}, FromTop(10.0f * i, 0, 60, 60), disc, Color{0.0f, 1.0f, 0.0f, 1.0f});
        list.AddImage({}, FromTop(0, 0, 200, 100), veil, Color::White());
        list.AddImage({}, FromTop(80, 30, 40, 40), disc, top);
    };
    build(Color::Red());
    Draw();
    build(Color{0.0f, 0.0f, 1.0f, 1.0f});
    Draw();
    EXPECT_EQ(compositor.LastDrawnCount(), 2u);  // the veil, then the changed disc
    ExpectColor(frame.ColorAt(100, 50), Color{0.0f, 0.0f, 1.0f, 1.0f});
    ExpectColor(frame.ColorAt(5, 5), {0x20 / 255.0f, 0x40 / 255.0f, 0x60 / 255.0f, 1.0f});
}

TEST_F(CompositorTest, ARasterKeepsOnlyThePartThatShows) {
    // A 100 x 100 sprite, see-through but for a red 10 x 10 square at (60, 20) from its top left.
    const auto dot = PaintedSprite(100, [](int x, int y) {
        return x >= 60 && x < 70 && y >= 20 && y < 30 ? 0xFFFF0000u : 0u;
    });
    list.AddImage({}, FromTop(50.25f, 0.5f, 100, 100), dot, Color::White());
    Draw();
    // The raster holds the square and its blended edge, not the whole picture.
    EXPECT_LT(compositor.Cache().Bytes(), 20u * 20u * 4u);
    ExpectColor(frame.ColorAt(50 + 65, 25), Color::Red());
    ExpectColor(frame.ColorAt(50 + 55, 25), Color::Black());
    ExpectColor(frame.ColorAt(50 + 65, 15), Color::Black());
}

TEST_F(CompositorTest, ASpriteWithSeeThroughMarginsRedrawsAllItTouchesAsItMoves) {
    // A 64 x 64 sprite, see-through but for a white disc in its middle, sliding, growing and
    // leaning over a striped ground: every frame, drawn over the last, matches the same frame
    // drawn whole by a compositor that has seen the same frames.
    const auto dot = PaintedSprite(64, [](int x, int y) {
        return std::hypot(x + 0.5f - 32.0f, y + 0.5f - 32.0f) < 12.0f ? 0xFFFFFFFFu : 0u;
    });
    const auto stripes = FlatSprite(2, 2, 0xFF306090);
    FrameBuffer whole(kWidth, kHeight);
    Compositor redrawingAll;
    redrawingAll.SetClearColor(Color::Black());
    for (int i = 0; i < 12; ++i) {
        list.Clear();
        for (int band = 0; band < 10; ++band)
            list.AddImage({}, FromTop(20.0f * band, 0, 10, 100), stripes, Color::White());
        const float scale = 1.0f + 0.1f * static_cast<float>(i);
        list.AddImage(Affine2D::TRS({40.0f + 7.3f * i, 50.0f, 0.0f}, i < 6 ? 0.0f : 15.0f, {scale, scale, 1.0f}),
                      {-32, -32, 64, 64}, dot, Color::White());
        Draw();
        redrawingAll.Invalidate();
        redrawingAll.Composite(list, whole);
        int differing = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) differing += frame.PixelAt(x, y) != whole.PixelAt(x, y) ? 1 : 0;
        EXPECT_EQ(differing, 0) << "frame " << i;
    }
}

TEST_F(CompositorTest, ANewFrameSizeRedrawsEverything) {
    list.AddImage({}, FromTop(0, 0, 20, 20), nullptr, Color::Red());
    Draw();
    frame.Resize(kWidth * 2, kHeight * 2);
    const auto dirty = Draw();
    ASSERT_EQ(dirty.size(), 1u);
    EXPECT_EQ(dirty.front(), (PixelRect{0, 0, kWidth * 2, kHeight * 2}));
}

}  // namespace
}  // namespace hueleaf
