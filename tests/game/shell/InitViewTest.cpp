/*
 * Builds the start-up view and checks that its loading bar and percent label move together. Time
 * is advanced in steps and both are read after each one, the number being parsed back out of the
 * label's text. Starting the animation again must put both back to zero at once, without waiting
 * for a frame.
 */
#include "game/shell/InitView.h"

#include <cmath>
#include <string>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/scenes/InitViewLayout.h"
#include "tests/game/base/ShellFixture.h"

namespace hueleaf {
namespace {

class InitViewTest : public testing::ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        view = InitViewLayout::Build();
        bar = view->GetGameObject()->FindChild("LoadingBar")->GetComponent<Image>();
        label = view->GetGameObject()->FindChild("LoadingPercentTMP")->GetComponent<Text>();
    }
    // The number the label shows, read back from its text (which must be 8 spaces, digits, "%").
    int ShownPercent() const {
        const std::string& text = label->GetText();
        EXPECT_EQ(text.substr(0, 8), "        ") << text;
        EXPECT_EQ(text.back(), '%') << text;
        // Drops the 8 spaces and the final "%": a text of 11 characters ending in "42%" leaves 11
        // - 9 = 2 digits. The checks above do not stop the test, so text without digits makes stoi
        // throw, which also fails it.
        return std::stoi(text.substr(8, text.size() - 9));
    }
    InitView* view = nullptr;
    Image* bar = nullptr;
    Text* label = nullptr;
};

TEST_F(InitViewTest, PercentTextIsEightSpacesNumberPercent) {
    EXPECT_EQ(InitView::PercentText(42), "        42%");
    EXPECT_EQ(InitView::PercentText(0), "        0%");
    EXPECT_EQ(InitView::PercentText(100), "        100%");
}

TEST_F(InitViewTest, BarAndLabelFillTogetherOverTheGivenTime) {
    view->Show(3.0f);
    EXPECT_TRUE(view->IsShowing());
    EXPECT_TRUE(view->GetComponent<Canvas>()->IsEnabled());
    EXPECT_FLOAT_EQ(bar->FillAmount(), 0.0f);
    EXPECT_EQ(ShownPercent(), 0);

    float lastFill = 0.0f;
    int lastPercent = 0;
    // Five steps of 0.5 s reach 2.5 s of the 3 s, so the bar has to grow each time and still be
    // short of full. The 0.6 s after the loop takes it past the end.
    for (int step = 0; step < 5; ++step) {
        Advance(0.5);
        const float fill = bar->FillAmount();
        const int percent = ShownPercent();
        EXPECT_GT(fill, lastFill) << "at step " << step;
        EXPECT_LT(fill, 1.0f) << "at step " << step;
        EXPECT_GE(percent, lastPercent);
        // One point of difference is allowed for rounding: a fill of 0.496 rounds to 50 here, and
        // a label reading 49 still passes.
        EXPECT_LE(std::abs(percent - std::lround(fill * 100.0f)), 1) << "bar and number advance in step";
        lastFill = fill;
        lastPercent = percent;
    }
    Advance(0.6);
    EXPECT_FLOAT_EQ(bar->FillAmount(), 1.0f);
    EXPECT_EQ(label->GetText(), "        100%");
}

TEST_F(InitViewTest, RestartingTheAnimationEmptiesTheBar) {
    view->PlayLoadingBarAnimation(1.0f);
    Advance(1.2);
    ASSERT_FLOAT_EQ(bar->FillAmount(), 1.0f);
    // No frame runs before the next checks, so the reset must happen inside the call and not at
    // the tween's first update.
    view->PlayLoadingBarAnimation(1.0f);
    EXPECT_FLOAT_EQ(bar->FillAmount(), 0.0f);
    EXPECT_EQ(ShownPercent(), 0);
}

}  // namespace
}  // namespace hueleaf
