/*
 * Checks how a single layer of a placed picture shows paint and reports taps. A table lists paint
 * sequences with the look each must end in, and one loop plays every sequence on a fresh picture.
 * Further tests cover when an overlay texture is looked up, the tap event that all layers share,
 * and the switch that enables a layer. The overlay catalogue and the tap event are static: the
 * scene clears the catalogue after each test, but a listener has to be removed by the test that
 * added it.
 */
#include "tests/game/painting/PictureScene.h"

#include <optional>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/UIGradient.h"

namespace hueleaf {
namespace {

struct Paint {
    Color color;
    ColorType type;
    OverlayType overlay;
};

// What a layer shows after a sequence of paints.
struct Look {
    // Colour of the region's own image, which is white while a gradient carries the paint.
    Color tint;
    std::optional<std::pair<Color, Color>> gradient;  // none: the gradient is off
    // Kept apart from the texture, since the overlay image can be on without a sprite, or off
    // while still holding one.
    bool overlayShown;
    const char* texture;  // sprite name on the overlay image, or none
    // Changes only with an overlay paint: Snow as an overlay followed by a flat paint that names
    // Heart leaves Snow.
    OverlayType rememberedKind;
};

struct PresentationCase {
    const char* name;
    // Played in order on the same layer, so later paints meet whatever the earlier ones left
    // behind.
    std::vector<Paint> paints;
    Look look;
};

const Color kRed{1, 0, 0, 1};
// Half of it is (0.4, 0.3, 0.2), the second gradient colour in the rows below, with alpha left
// alone.
const Color kWarm{0.8f, 0.6f, 0.4f, 1};

// A new layer starts with the kind Normal and no texture. Painting a Normal overlay first is
// therefore no change and leaves the sprite empty, while Heart and then Normal changes the kind
// twice and ends with the "normal" texture.
const PresentationCase kPresentationCases[] = {
    {"flat colour tints the region", {{kRed, ColorType::Normal, OverlayType::Normal}}, {kRed, std::nullopt, false, nullptr, OverlayType::Normal}},
    {"gradient runs from the colour to half of it on a white tint",
     {{kWarm, ColorType::Gradient, OverlayType::Normal}},
     {Color::White(), std::pair{kWarm, Color{0.4f, 0.3f, 0.2f, 1}}, false, nullptr, OverlayType::Normal}},
    {"gradient keeps the colour's alpha",
     {{{0.8f, 0.6f, 0.4f, 0.5f}, ColorType::Gradient, OverlayType::Normal}},
     {Color::White(), std::pair{Color{0.8f, 0.6f, 0.4f, 0.5f}, Color{0.4f, 0.3f, 0.2f, 0.5f}}, false, nullptr, OverlayType::Normal}},
    {"a flat colour after a gradient turns the gradient off",
     {{kWarm, ColorType::Gradient, OverlayType::Normal}, {kRed, ColorType::Normal, OverlayType::Normal}},
     {kRed, std::nullopt, false, nullptr, OverlayType::Normal}},
    {"overlay tints and shows the kind's texture", {{kRed, ColorType::Overlay, OverlayType::Snow}},
     {kRed, std::nullopt, true, "snow", OverlayType::Snow}},
    {"overlay of the starting kind shows no texture", {{kRed, ColorType::Overlay, OverlayType::Normal}},
     {kRed, std::nullopt, true, nullptr, OverlayType::Normal}},
    {"back to the starting kind after another looks it up",
     {{kRed, ColorType::Overlay, OverlayType::Heart}, {kRed, ColorType::Overlay, OverlayType::Normal}},
     {kRed, std::nullopt, true, "normal", OverlayType::Normal}},
    {"a flat colour hides the texture but keeps the kind",
     {{kRed, ColorType::Overlay, OverlayType::Snow}, {kWarm, ColorType::Normal, OverlayType::Heart}},
     {kWarm, std::nullopt, false, "snow", OverlayType::Snow}},
    {"a gradient after an overlay hides the texture",
     {{kRed, ColorType::Overlay, OverlayType::Shiny}, {kWarm, ColorType::Gradient, OverlayType::Normal}},
     {Color::White(), std::pair{kWarm, Color{0.4f, 0.3f, 0.2f, 1}}, false, "shiny", OverlayType::Shiny}},
    {"an unknown paint type only hides gradient and texture",
     {{kRed, ColorType::Overlay, OverlayType::Snow}, {kWarm, static_cast<ColorType>(7), OverlayType::Heart}},
     {kRed, std::nullopt, false, "snow", OverlayType::Snow}},
};

class PictureLayerTest : public testing::PictureScene {};

TEST_F(PictureLayerTest, EachPaintTypeIsShownByTheColourPresentationRule) {
    // Has to be in place before the first paint, because the texture is fetched while painting.
    LayerOverlayHelper::OverlaySpriteConfigCollection = OverlayCatalogue();
    for (const PresentationCase& c : kPresentationCases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own container and picture, so no kind, texture or gradient carries
        // over from the case before.
        Picture* picture = PlacePicture(*MakeContainer(c.name));
        PictureLayer* layer = picture->GetLayer(1);
        for (const Paint& paint : c.paints) layer->PaintColor(paint.color, paint.type, paint.overlay);
        const Paint& last = c.paints.back();
        // Colour and type are recorded even when nothing is drawn with them: after the unknown
        // type the layer reports kWarm, though its tint is still kRed.
        EXPECT_EQ(layer->CurrentColor(), last.color);
        EXPECT_EQ(layer->CurrentType(), last.type);
        EXPECT_EQ(layer->CurrentOverlay(), c.look.rememberedKind);
        EXPECT_EQ(layer->GetComponent<Image>()->GetColor(), c.look.tint);
        const UIGradient* gradient = layer->GetGradient();
        EXPECT_EQ(gradient->IsEnabled(), c.look.gradient.has_value());
        // The colours matter only while the gradient is on; one that is off may still hold those
        // of an earlier paint.
        if (c.look.gradient) {
            EXPECT_EQ(gradient->Color1(), c.look.gradient->first);
            EXPECT_EQ(gradient->Color2(), c.look.gradient->second);
        }
        const Image* overlay = layer->GetOverlayImage();
        EXPECT_EQ(overlay->IsEnabled(), c.look.overlayShown);
        const auto& texture = overlay->GetSprite();
        // Both sides turn a missing texture into "(none)", so neither a null sprite nor a null
        // name is read.
        EXPECT_EQ(texture ? texture->Name() : "(none)", c.look.texture ? c.look.texture : "(none)");
    }
}

TEST_F(PictureLayerTest, TheTextureIsLookedUpOnlyWhenTheKindChanges) {
    // Each look-up reads the catalogue held at that moment: swapping it shows when one happened.
    LayerOverlayHelper::OverlaySpriteConfigCollection = OverlayCatalogue("first-");
    PictureLayer* layer = PlacePicture(*container)->GetLayer(0);
    layer->PaintColor(kRed, ColorType::Overlay, OverlayType::Snow);
    // The next paint changes the colour but not the kind, so the sprite from the first catalogue
    // has to stay.
    LayerOverlayHelper::OverlaySpriteConfigCollection = OverlayCatalogue("second-");
    layer->PaintColor(kWarm, ColorType::Overlay, OverlayType::Snow);
    EXPECT_EQ(layer->GetOverlayImage()->GetSprite()->Name(), "first-snow") << "same kind: no look-up";
    layer->PaintColor(kWarm, ColorType::Overlay, OverlayType::Heart);
    EXPECT_EQ(layer->GetOverlayImage()->GetSprite()->Name(), "second-heart");
}

TEST_F(PictureLayerTest, WithoutAnOverlayCatalogueTheTextureStaysEmpty) {
    PictureLayer* layer = PlacePicture(*container)->GetLayer(0);
    // No catalogue is set in this test. The layer still switches the overlay image on and
    // remembers the kind; only the sprite is missing.
    layer->PaintColor(kRed, ColorType::Overlay, OverlayType::Butterfly);
    EXPECT_TRUE(layer->GetOverlayImage()->IsEnabled());
    EXPECT_EQ(layer->GetOverlayImage()->GetSprite(), nullptr);
    EXPECT_EQ(layer->CurrentOverlay(), OverlayType::Butterfly);
}

TEST_F(PictureLayerTest, EveryLayerOfEveryPictureReportsTapsThroughOneEvent) {
    std::vector<int> tapped;
    // The listener writes to a local vector through a reference while the event is static, so it
    // must be removed before the vector goes away.
    const auto listener = PictureLayer::onClick.AddListener([&](int id) { tapped.push_back(id); });
    Picture* first = PlacePicture(*container);
    Picture* second = PlacePicture(*MakeContainer("Second"));
    first->GetLayer(3)->GetButton()->onClick.Invoke();
    second->GetLayer(8)->GetButton()->onClick.Invoke();
    // An inactive layer's button no longer reaches the event.
    second->GetLayer(5)->GetGameObject()->SetActive(false);
    second->GetLayer(5)->GetButton()->onClick.Invoke();
    // Switching the layer on again must connect its button exactly once: the list ends with a
    // single 5, neither missing nor doubled.
    second->GetLayer(5)->GetGameObject()->SetActive(true);
    second->GetLayer(5)->GetButton()->onClick.Invoke();
    PictureLayer::onClick.RemoveListener(listener);
    EXPECT_EQ(tapped, (std::vector<int>{3, 8, 5}));
}

TEST_F(PictureLayerTest, SetEnableSwitchesTapsAndAlwaysSetsTheAlphaTest) {
    PictureLayer* layer = PlacePicture(*container)->GetLayer(2);
    Image* image = layer->GetComponent<Image>();
    for (bool enable : {false, true, false}) {
        // Reset in every round, so that 0.001 afterwards can only come from this call to
        // SetEnable, for false as well as for true.
        image->SetAlphaHitTestMinimumThreshold(0.0f);
        layer->SetEnable(enable);
        EXPECT_EQ(layer->GetButton()->Interactable(), enable);
        EXPECT_EQ(image->RaycastTarget(), enable);
        EXPECT_FLOAT_EQ(image->AlphaHitTestMinimumThreshold(), 0.001f);
    }
}

}  // namespace
}  // namespace hueleaf
