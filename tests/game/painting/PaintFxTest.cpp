/*
 * Checks the short praise animations that follow a painting tap and the larger celebration. The
 * images are a fixed set of children under one holder, four texts and four emojis, and an active
 * child counts as busy. A praise takes a free text and a free emoji, raises them and hides them
 * after a second, so the tests move the clock and count active children by name prefix. A
 * celebration takes the whole set, busy or not.
 */
#include "game/painting/PaintFx.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "tests/game/painting/GameplayScene.h"

namespace hueleaf::testing {
namespace {

// The praise images of the real layout: texts and emojis under GameplayController/PaintFx.
class PaintFxTest : public GameplayScene {
protected:
    void SetUp() override {
        GameplayScene::SetUp();
        SkipTutorial();
        Open();
        holder = Find("GameplayController/PaintFx");
        fx = holder->GetComponent<PaintFx>();
    }
    [[nodiscard]] std::vector<GameObject*> Playing(const std::string& prefix) const {
        std::vector<GameObject*> playing;
        for (const auto& child : holder->Children())
            if (child->ActiveSelf() && child->GetName().rfind(prefix, 0) == 0) playing.push_back(child.get());
        return playing;
    }
    // Leaves only `free` images of the kind free, by making the others look busy.
    void KeepFree(const std::string& prefix, std::size_t free) {
        // Children of the kind are counted in order, and those from number `free` on are switched
        // on. With free = 1 the first stays as it is and the other three become busy. Nothing is
        // switched off, so call this when the kind is idle.
        std::size_t left = 0;
        for (const auto& child : holder->Children())
            if (child->GetName().rfind(prefix, 0) == 0 && left++ >= free) child->SetActive(true);
    }

    GameObject* holder = nullptr;
    PaintFx* fx = nullptr;
};

TEST_F(PaintFxTest, APaintingTapPlaysOneTextAndOneEmojiThatHideAfterOneSecond) {
    TapLayer(LayerIds()[0]);
    ASSERT_EQ(Playing("praise").size(), 1u);
    ASSERT_EQ(Playing("emoji").size(), 1u);
    GameObject* text = Playing("praise").front();
    const float startY = text->GetRectTransform()->Position().y;
    Advance(0.9);
    EXPECT_TRUE(text->ActiveSelf());
    // 0.9 + 0.15 = 1.05 seconds, just past the one-second life.
    Advance(0.15);
    EXPECT_FALSE(text->ActiveSelf());
    EXPECT_NEAR(text->GetRectTransform()->Position().y, startY + PaintFx::kRise, 0.5f);
}

TEST_F(PaintFxTest, TwoQuickPraisesUseTwoTextsAndWithOneFreeTheSecondIsOnlyAnEmoji) {
    fx->ShowText();
    fx->ShowText();
    const auto texts = Playing("praise");
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_NE(texts[0], texts[1]);
    // Longer than one praise, so the set is idle again before KeepFree marks some as busy.
    Advance(1.1);
    ASSERT_TRUE(Playing("praise").empty());
    KeepFree("praise", 1);
    KeepFree("emoji", 4);
    fx->ShowText();
    fx->ShowText();
    // Four are active: three made busy by KeepFree and the one that was free. The second call
    // found no text left but still got an emoji, hence two emojis below.
    EXPECT_EQ(Playing("praise").size(), 4u) << "the one free text played once";
    EXPECT_EQ(Playing("emoji").size(), 2u);
}

TEST_F(PaintFxTest, AFilteredTapPraisesNothing) {
    const int id = LayerIds()[1];
    TapLayer(id);
    TapLayer(id);
    // Lets the praises of the two painting taps run out; otherwise they would still be active and
    // hide whether the third tap added one.
    Advance(1.1);
    TapLayer(id);  // filtered
    EXPECT_TRUE(Playing("praise").empty());
}

TEST_F(PaintFxTest, ACelebrationPlaysTheFinishingSoundAndEveryImageRoundTheCentre) {
    // Quick taps just before: every image is still rising from them.
    for (int i = 0; i < 4; ++i) fx->ShowText();
    ASSERT_EQ(Playing("praise").size(), 4u);
    // The images now have 0.2 seconds left. If the celebration did not restart them, they would be
    // gone at the check 0.5 seconds later.
    Advance(0.8);
    const Vector2 centre{500.0f, 900.0f};
    fx->Celebrate(centre);
    EXPECT_EQ(Sounds("Complete"), 1u);
    EXPECT_EQ(Playing("praise").size(), 4u);
    EXPECT_EQ(Playing("emoji").size(), 4u);
    // Spread round the centre, not stacked on one spot.
    std::vector<float> heights;
    for (GameObject* text : Playing("praise")) heights.push_back(text->GetRectTransform()->Position().y);
    std::sort(heights.begin(), heights.end());
    // After sorting, equal heights would stand side by side and unique would return an earlier
    // position than the end. Reaching the end means no two texts share a height.
    EXPECT_EQ(std::unique(heights.begin(), heights.end()), heights.end());
    for (GameObject* emoji : Playing("emoji")) EXPECT_NE(emoji->GetRectTransform()->Position().x, centre.x);
    Advance(0.5);
    EXPECT_EQ(Playing("praise").size(), 4u) << "the busy ones started over rather than ending on time";
    // 0.5 + 0.6 = 1.1 seconds since the celebration, so the restarted images have finished too.
    Advance(0.6);
    EXPECT_TRUE(Playing("praise").empty()) << "like any praise, gone after a second";
    EXPECT_TRUE(Playing("emoji").empty());
}

}  // namespace
}  // namespace hueleaf::testing
