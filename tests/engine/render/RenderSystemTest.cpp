/*
 * Draws small UI trees through the render system and checks pixels of the frame, the draw list or
 * the reported changes. The fixture supplies a canvas that the tests hang their objects on; a test
 * sets up components, calls Render() or runs an engine frame, and then reads back. Probes see the
 * last frame drawn, so a changed component shows only after another render.
 */
#include "engine/render/RenderSystem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>

#include "engine/render/CanvasWalker.h"
#include "engine/render/Compositor.h"
#include "engine/render/SpriteStore.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIGradient.h"
#include "engine/ui/UIParticle.h"
#include "tests/engine/ui/UITestScene.h"

namespace hueleaf {
namespace {

// The UI drawn through the render system on a 1080 x 1920 screen, where reference pixels are
// screen pixels; probes read the frame at layout coordinates (lower-left origin).
class RenderSystemTest : public uitest::UITestScene {
protected:
    // The base scene has to be set up before a canvas can be made in it. The black clear colour is
    // what the probes expect wherever nothing was drawn.
    void SetUp() override {
        UITestScene::SetUp();
        canvas = MakeCanvas("Canvas", 0)->GetGameObject();
        render().GetCompositor().SetClearColor(Color::Black());
    }
    static RenderSystem& render() { return RenderSystem::Current(); }
    // Frame rows count from the top while layout y counts from the bottom, so y = 200 reads row
    // 1920 - 1 - 200 = 1719. The caller keeps x within 0 to 1079 and y within 0 to 1919.
    Color At(float x, float y) { return render().Frame().ColorAt(static_cast<int>(x), 1920 - 1 - static_cast<int>(y)); }
    // The tolerance allows three steps of an 8-bit channel for rounding. Alpha is not compared, so
    // a wrong alpha passes unnoticed here.
    static void ExpectColor(const Color& actual, const Color& expected, const std::string& where = "") {
        constexpr float kTolerance = 3.0f / 255.0f;
        EXPECT_NEAR(actual.r, expected.r, kTolerance) << where;
        EXPECT_NEAR(actual.g, expected.g, kTolerance) << where;
        EXPECT_NEAR(actual.b, expected.b, kTolerance) << where;
    }
    static std::shared_ptr<const Sprite> Solid() {
        return MakeSprite("solid", 8, 8, [](int, int) { return true; });
    }
    // Distances are measured from pixel centres, hence the 0.5. The radius is one pixel short of
    // half the size, for example 31 for a size of 64, which leaves an empty rim inside the sprite.
    static std::shared_ptr<const Sprite> Disc(int size) {
        return MakeSprite("disc", size, size, [size](int x, int y) {
            return std::hypot(x + 0.5f - size / 2.0f, y + 0.5f - size / 2.0f) < size / 2.0f - 1.0f;
        });
    }
    GameObject* canvas = nullptr;
};

TEST_F(RenderSystemTest, TintedSpriteShowsTheTint) {
    Image* image = PlaceImage(canvas, "Image", {100, 100, 200, 200});
    image->SetSprite(Solid());
    image->SetColor({0.9f, 0.3f, 0.6f, 1.0f});
    render().Render();
    // The image spans 100 to 300 on both axes: the first probe is inside it and the second is 50
    // pixels past its right edge.
    ExpectColor(At(200, 200), {0.9f, 0.3f, 0.6f, 1.0f});
    ExpectColor(At(350, 200), Color::Black());
}

TEST_F(RenderSystemTest, FadeGroupsMultiplyTheirAlphaIntoWhatIsBelow) {
    // White over a black background turns the combined alpha directly into a grey level: 0.5 x 0.5
    // must read 0.25.
    const struct {
        float outer, inner, expected;
    } cases[] = {{0.5f, 1.0f, 0.5f}, {0.5f, 0.5f, 0.25f}, {1.0f, 1.0f, 1.0f}, {0.0f, 1.0f, 0.0f}};
    GameObject* outer = Place(canvas, "Outer", {0, 0, 400, 400});
    GameObject* inner = Place(outer, "Inner", {0, 0, 400, 400});
    auto* outerGroup = outer->AddComponent<CanvasGroup>();
    auto* innerGroup = inner->AddComponent<CanvasGroup>();
    PlaceImage(inner, "White", {0, 0, 400, 400});
    // The same objects are kept for the four cases, so this also checks that a changed group alpha
    // reaches the next render.
    for (const auto& c : cases) {
        outerGroup->SetAlpha(c.outer);
        innerGroup->SetAlpha(c.inner);
        render().Render();
        ExpectColor(At(200, 200), {c.expected, c.expected, c.expected, 1.0f},
                    std::to_string(c.outer) + " x " + std::to_string(c.inner));
    }
}

TEST_F(RenderSystemTest, MaskClipsChildrenToItsGraphicsShape) {
    for (bool showGraphic : {true, false}) {
        GameObject* masked = Place(canvas, "Masked", {0, 0, 400, 400});
        auto* shape = masked->AddComponent<Image>();
        shape->SetSprite(Disc(64));
        shape->SetColor({0.0f, 0.0f, 1.0f, 1.0f});
        masked->AddComponent<Mask>()->SetShowMaskGraphic(showGraphic);
        // The child covers x from -200 to 600 and y from 200 to 300, so it sticks out on both
        // sides of the mask. The probe at y = 100 lies below it and sees only the mask's own
        // graphic.
        PlaceImage(masked, "Child", {-200, 200, 800, 100})->SetColor(Color::Red());
        render().Render();
        const std::string label = showGraphic ? "graphic shown" : "graphic hidden";
        ExpectColor(At(200, 250), Color::Red(), label);                 // inside the disc
        // Stretched from 64 to 400 pixels, the disc has a radius of 31 x 6.25 = 193.75. This point
        // is about 201 from the centre (200, 200), so it is outside the disc though inside the
        // rectangle.
        ExpectColor(At(5, 250), Color::Black(), label);                  // in the rectangle, outside the disc
        ExpectColor(At(500, 250), Color::Black(), label);                // outside the mask's rectangle
        ExpectColor(At(200, 100), showGraphic ? Color{0, 0, 1, 1} : Color::Black(), label);
        // The second pass reuses the same place and expects black at (200, 100), so the first
        // pass's blue disc must be gone by then.
        Object::Destroy(masked);
        engine.Frame(Engine::kHeadlessStep);
    }
}

TEST_F(RenderSystemTest, AMaskWithNothingToClipLeavesNoEntry) {
    // A picture layer whose overlay child is switched off: the mask clips nothing.
    GameObject* layer = Place(canvas, "Layer", {0, 0, 400, 400});
    layer->AddComponent<Image>()->SetSprite(Disc(64));
    layer->AddComponent<Mask>();
    Image* overlay = PlaceImage(layer, "Overlay", {0, 0, 400, 400});
    overlay->SetEnabled(false);
    render().Render();
    for (const DrawCommand& command : render().LastDrawList().Commands())
        EXPECT_TRUE(command.op != DrawOp::PushMask && command.op != DrawOp::Pop);
    overlay->SetEnabled(true);
    render().Render();
    const auto& commands = render().LastDrawList().Commands();
    // Four commands leave one before the push, for the layer's own picture, and one between push
    // and pop, for the overlay.
    ASSERT_EQ(commands.size(), 4u);
    EXPECT_EQ(commands[1].op, DrawOp::PushMask);
    EXPECT_EQ(commands[3].op, DrawOp::Pop);
}

TEST_F(RenderSystemTest, FilledBarShowsItsFraction) {
    Image* bar = PlaceImage(canvas, "Bar", {100, 500, 1000, 60});
    bar->SetSprite(Solid());
    bar->SetColor({0.3f, 0.8f, 0.4f, 1.0f});
    bar->SetType(ImageType::Filled);
    bar->SetFillMethod(FillMethod::Horizontal);
    bar->SetFillOrigin(0);
    bar->SetFillAmount(0.42f);
    render().Render();
    // A fill of 0.42 over 1000 pixels ends at 420, which is x = 520 on screen; the probes sit 5
    // pixels either side of that edge.
    ExpectColor(At(100 + 415, 530), {0.3f, 0.8f, 0.4f, 1.0f}, "just inside the filled part");
    ExpectColor(At(100 + 425, 530), Color::Black(), "just past it");
    bar->SetFillAmount(0.0f);
    render().Render();
    ExpectColor(At(102, 530), Color::Black(), "an empty bar");
}

TEST_F(RenderSystemTest, GradientEffectReplacesTheTintWhileEnabled) {
    Image* image = PlaceImage(canvas, "Layer", {0, 0, 400, 400});
    image->SetSprite(Solid());
    auto* gradient = image->GetGameObject()->AddComponent<UIGradient>();
    gradient->SetColor1(Color::Red());
    gradient->SetColor2({0, 0, 1, 1});
    gradient->SetAngle(90.0f);
    render().Render();
    // Five pixels in from the end of a 400 pixel ramp is little more than one percent of the way,
    // so the end colour should still dominate; the 0.9 leaves room for that blend.
    EXPECT_GT(At(200, 5).r, 0.9f);    // first colour at the bottom
    EXPECT_GT(At(200, 395).b, 0.9f);  // second at the top
    gradient->SetEnabled(false);
    render().Render();
    // No tint was set on the image, so its default white returns once the effect is off.
    ExpectColor(At(200, 5), Color::White());
}

TEST_F(RenderSystemTest, TextLabelDrawsItsGlyphs) {
    auto* label = Place(canvas, "Label", {0, 1000, 1080, 200})->AddComponent<Text>();
    label->SetText("        42%");
    label->SetFontSize(80);
    render().Render();
    int lit = 0;
    // Sampling every second pixel both ways is enough here, as the test asks only whether a fair
    // amount of text is lit, not what shape it has.
    for (int y = 1000; y < 1200; y += 2)
        for (int x = 0; x < 1080; x += 2) lit += At(x, y).r > 0.5f;
    EXPECT_GT(lit, 100);
    // Emptying the label must also erase the glyphs of the previous render, so not one lit sample
    // is allowed.
    label->SetText("");
    render().Render();
    lit = 0;
    for (int y = 1000; y < 1200; y += 2)
        for (int x = 0; x < 1080; x += 2) lit += At(x, y).r > 0.5f;
    EXPECT_EQ(lit, 0);
}

TEST_F(RenderSystemTest, ScrollViewClipsItsContentToTheViewport) {
    GameObject* view = Place(canvas, "View", {100, 100, 300, 300});
    auto* scroll = view->AddComponent<ScrollRect>();
    // The content's position is relative to the view, so as placed it covers 0 to 800 on the
    // canvas. The viewport covers 100 to 400, which puts the probes at x = 50 and 450 over content
    // that must be cut off. No mask is added, so the clipping has to come from the ScrollRect.
    GameObject* content = Place(view, "Content", {-100, -100, 800, 800});
    PlaceImage(content, "Big", {0, 0, 800, 800})->SetColor(Color::Red());
    scroll->SetContent(content->GetRectTransform());
    render().Render();
    ExpectColor(At(250, 250), Color::Red());
    ExpectColor(At(50, 250), Color::Black());
    ExpectColor(At(450, 250), Color::Black());
}

TEST_F(RenderSystemTest, RectMaskClipsToItsRectangle) {
    GameObject* clip = Place(canvas, "Clip", {100, 100, 100, 100});
    clip->AddComponent<RectMask2D>();
    // The image reaches from 0 to 400 on the canvas and the clip from 100 to 200, so x = 250 is
    // inside the image but outside the clip.
    PlaceImage(clip, "Big", {-100, -100, 400, 400})->SetColor(Color::Red());
    render().Render();
    ExpectColor(At(150, 150), Color::Red());
    ExpectColor(At(250, 150), Color::Black());
}

TEST_F(RenderSystemTest, HigherSortingOrderDrawsOnTop) {
    GameObject* top = MakeCanvas("Top", 5)->GetGameObject();
    PlaceImage(top, "Red", {0, 0, 200, 200})->SetColor(Color::Red());
    // White is placed after red, so the order in which images are placed must not decide; sorting
    // order 5 over 0 does.
    PlaceImage(canvas, "White", {0, 0, 200, 200});
    render().Render();
    ExpectColor(At(100, 100), Color::Red());
}

TEST_F(RenderSystemTest, ParticlesAreDrawnAsSoftDots) {
    GameObject* effectObject = Place(canvas, "Effect", {500, 500, 10, 10});
    auto* effect = effectObject->AddComponent<UIParticle>();
    ParticleSettings settings;
    // No speed and equal start and end values keep the dot still at a constant size and colour,
    // and a lifetime of 10 keeps it alive through the 0.5 simulated below.
    settings.SpeedMin = settings.SpeedMax = 0.0f;
    settings.StartSize = settings.EndSize = 100.0f;
    settings.StartColor = settings.EndColor = Color::White();
    settings.Lifetime = 10.0f;
    effect->SetSettings(settings);
    effect->Play();
    effect->Simulate(0.5f);
    ASSERT_FALSE(effect->Particles().empty());
    render().Render();
    const Vector2 at = effect->Particles().front().Position;
    EXPECT_GT(At(500 + at.x, 500 + at.y).r, 0.8f);     // the dot's centre is bright
    // A dot of size 100 has a radius of 50, so 49 pixels out is just inside its rim.
    EXPECT_LT(At(500 + at.x + 49, 500 + at.y).r, 0.4f);  // and fades at its rim
}

TEST_F(RenderSystemTest, AnIdleFrameChangesNothing) {
    PlaceImage(canvas, "Image", {0, 0, 200, 200})->SetColor(Color::Red());
    engine.Frame(Engine::kHeadlessStep);
    // This frame drew the image for the first time, so it must report changes; the next one has
    // the same scene and must neither report nor draw anything.
    EXPECT_FALSE(render().TakeChangedRects().empty());
    engine.Frame(Engine::kHeadlessStep);
    EXPECT_TRUE(render().TakeChangedRects().empty());
    EXPECT_EQ(render().GetCompositor().LastDrawnCount(), 0u);
}

TEST_F(RenderSystemTest, ScreenshotWritesThePictureThatWasDrawn) {
    PlaceImage(canvas, "Image", {0, 0, 200, 200})->SetColor(Color::Red());
    engine.Frame(Engine::kHeadlessStep);
    const auto file = std::filesystem::path(::testing::TempDir()) / "render-system-shot.png";
    std::string error;
    ASSERT_TRUE(render().SaveScreenshot(file, error)) << error;
    std::string loadError;
    auto reread = SpriteStore::LoadPng(file, "shot", loadError);
    ASSERT_TRUE(reread) << loadError;
    ASSERT_EQ(reread->Width(), 1080);
    ASSERT_EQ(reread->Height(), 1920);
    const PixelBuffer& pixels = reread->Level(0);
    std::uint32_t lowerLeft, upperRight;
    // PNG rows run from the top, so row 1820 is near the bottom and falls in the red square, while
    // row 100, column 900 is untouched background. The red makes this colour art with four bytes
    // per pixel; purely white art would load as one alpha byte.
    std::memcpy(&lowerLeft, pixels.bytes.data() + static_cast<std::size_t>(1820) * pixels.stride + 4 * 100, 4);
    std::memcpy(&upperRight, pixels.bytes.data() + static_cast<std::size_t>(100) * pixels.stride + 4 * 900, 4);
    // Read as a native 32-bit value, a pixel holds alpha, red, green and blue from the highest
    // byte down, so these are opaque red and opaque black.
    EXPECT_EQ(lowerLeft, 0xFFFF0000u);
    EXPECT_EQ(upperRight, 0xFF000000u);
}

}  // namespace
}  // namespace hueleaf
