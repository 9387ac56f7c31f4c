/*
 * Drives the palette of an open painting screen through its group and shade buttons, then reads
 * back what the buttons, the swatch and the slider show. Each test opens the screen itself after
 * the fixture has skipped the tutorial. Two tests go around the group buttons and hand shades
 * straight to the row's manager or to one button.
 */
#include "engine/ui/Image.h"
#include "engine/ui/UIGradient.h"
#include "game/painting/BaseColorButton.h"
#include "game/painting/ColorSlider.h"
#include "game/painting/VariantColorButton.h"
#include "game/painting/VariantColorButtonManager.h"
#include "tests/game/painting/GameplayScene.h"

namespace hueleaf::testing {
namespace {

class PaletteTest : public GameplayScene {
protected:
    void SetUp() override {
        GameplayScene::SetUp();
        SkipTutorial();
    }
    [[nodiscard]] VariantColorButton* ShadeAt(int i) { return ShadeButton(i)->GetComponent<VariantColorButton>(); }
    [[nodiscard]] UIGradient* GradientAt(int i) { return ShadeButton(i)->GetComponent<UIGradient>(); }
    // Adds up booleans over the eight buttons, so a result of 1 shows that no second button is
    // highlighted, which a look at one button would miss.
    [[nodiscard]] int HighlightedShades() {
        int count = 0;
        for (int i = 0; i < 8; ++i) count += ShadeAt(i)->IsHighlighted();
        return count;
    }
};

TEST_F(PaletteTest, OpeningHighlightsTheFirstGroupAndShadeAndShowsItInTheSwatch) {
    Open();
    EXPECT_TRUE(GroupButton(0)->GetComponent<BaseColorButton>()->IsHighlighted());
    EXPECT_FALSE(GroupButton(1)->GetComponent<BaseColorButton>()->IsHighlighted());
    EXPECT_TRUE(ShadeAt(0)->IsHighlighted());
    EXPECT_EQ(HighlightedShades(), 1);
    EXPECT_EQ(Find("GameplayController/SwatchRing/CurrentColor")->GetComponent<Image>()->GetColor(), Shade(0, 0));
}

TEST_F(PaletteTest, ShadeButtonsShowEachGroupTheWayItPaints) {
    Open();
    PickGroup(1);
    for (int i = 0; i < 8; ++i) {
        const Color shade = Shade(1, i);
        EXPECT_EQ(ShadeButton(i)->GetComponent<Image>()->GetColor(), Color::White()) << i;
        ASSERT_TRUE(GradientAt(i)->IsEnabled()) << i;
        EXPECT_EQ(GradientAt(i)->Color1(), shade);
        // Red, green and blue are halved and alpha is kept: (0.8, 0.6, 0.4, 1) would end in (0.4,
        // 0.3, 0.2, 1).
        EXPECT_EQ(GradientAt(i)->Color2(), (Color{shade.r * 0.5f, shade.g * 0.5f, shade.b * 0.5f, shade.a}));
    }
    // Group 0 is picked after a gradient group on purpose: the same buttons must drop the gradient
    // and take the shade back into their image tint.
    PickGroup(0);
    for (int i = 0; i < 8; ++i) {
        EXPECT_FALSE(GradientAt(i)->IsEnabled()) << "a flat group takes the gradients away";
        EXPECT_EQ(ShadeButton(i)->GetComponent<Image>()->GetColor(), Shade(0, i));
    }
    PickGroup(2);
    Image* texture = ShadeButton(5)->FindChild("OverlayClip")->FindChild("Overlay")->GetComponent<Image>();
    EXPECT_TRUE(texture->IsEnabled());
    ASSERT_NE(texture->GetSprite(), nullptr);
    EXPECT_EQ(texture->GetSprite()->Name(), "overlay3") << "the Snow texture";
}

TEST_F(PaletteTest, PressingTheHighlightedShadeAgainClicksAndRecentresTheSlider) {
    Open();
    auto* slider = Find("GameplayController/ColorSlider")->GetComponent<ColorSlider>();
    const Rect track = Find("GameplayController/ColorSlider")->GetRectTransform()->WorldBounds();
    // A press at 90% of the track moves the slider off its middle. The assertion after it makes
    // sure the colour really changed, or the later return to the plain shade would prove nothing.
    PressAt({track.x + track.width * 0.9f, track.y + track.height / 2});
    ReleaseAt({track.x + track.width * 0.9f, track.y + track.height / 2});
    ASSERT_NE(screen->CurrentColor(), Shade(0, 0));
    const std::size_t clicks = Sounds("Click");
    PickShade(0);
    EXPECT_EQ(Sounds("Click"), clicks + 1);
    EXPECT_EQ(screen->CurrentColor(), Shade(0, 0));
    EXPECT_FLOAT_EQ(slider->Factor(), 0.5f);
    EXPECT_EQ(HighlightedShades(), 1);
}

TEST_F(PaletteTest, AGroupWithMoreShadesThanButtonsShowsOnlyTheFirstOnes) {
    Open();
    auto* row = Find("GameplayController/ShadeRow")->GetComponent<VariantColorButtonManager>();
    std::vector<Color> many;
    // Red rises by 0.05 per entry, from 0 to 0.55, so no two shades are equal and a button showing
    // the wrong entry is noticed.
    for (int i = 0; i < 12; ++i) many.push_back({0.05f * static_cast<float>(i), 0.5f, 0.5f, 1.0f});
    row->UpdateVariantColors(many, ColorType::Normal, OverlayType::Normal);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(ShadeAt(i)->Color(), many[static_cast<std::size_t>(i)]);
}

TEST_F(PaletteTest, AShadeOfAnUnknownTypeKeepsTheButtonsShade) {
    Open();
    VariantColorButton* button = ShadeAt(2);
    const Color before = button->Color();
    button->ChangeColor(Color::Black(), static_cast<ColorType>(9), OverlayType::Normal);
    EXPECT_EQ(button->Color(), before);
    // The same black with a known type is accepted, so it was the type and not the colour that
    // kept the earlier shade.
    button->ChangeColor(Color::Black(), ColorType::Overlay, OverlayType::Heart);
    EXPECT_EQ(button->Color(), Color::Black());
}

}  // namespace
}  // namespace hueleaf::testing
