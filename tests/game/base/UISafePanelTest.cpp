/*
 * Checks that a panel sets its anchors to the screen's safe area as fractions of the screen size.
 * The fit happens when the object becomes active and is skipped if the area equals the one fitted
 * last, so a test must set the screen before adding the component or switching it on again.
 */
#include "game/base/UISafePanel.h"

#include "engine/core/RectTransform.h"
#include "tests/game/base/ShellFixture.h"

namespace hueleaf {
namespace {

// The safe area is position and size in pixels; the anchors are the fractions expected from it.
struct SafeAreaCase {
    const char* name;
    int width, height;
    Rect safeArea;
    Vector2 anchorMin, anchorMax;
};

class UISafePanelTest : public testing::ShellFixture {};

// The minimum anchor is the area's corner divided by the screen size, the maximum is corner plus
// size divided by it. For the bars case that is 100 / 2000 = 0.05 and (100 + 1700) / 2000 = 0.9.
TEST_F(UISafePanelTest, AnchorsFollowTheSafeAreaOnActivation) {
    const SafeAreaCase cases[] = {
        {"no cut-outs", 1080, 1920, {0, 0, 1080, 1920}, {0, 0}, {1, 1}},
        {"notch at the top", 1080, 2400, {0, 0, 1080, 2280}, {0, 0}, {1, 0.95f}},
        {"bars on both ends", 1000, 2000, {0, 100, 1000, 1700}, {0, 0.05f}, {1, 0.9f}},
        {"side cut-out", 2000, 1000, {100, 0, 1800, 1000}, {0.05f, 0}, {0.95f, 1}},
    };
    for (const auto& c : cases) {
        Screen::SetSize(c.width, c.height);
        Screen::SetSafeArea(c.safeArea);
        GameObject* object = GameObject::Create("SafePanel");
        RectTransform* rect = object->GetRectTransform();
        rect->SetOffsetMin({4, 5});
        rect->SetOffsetMax({-6, -7});
        // Read back before the component is added, so the later check compares with what the
        // rectangle really held.
        const Vector2 offsetMin = rect->OffsetMin(), offsetMax = rect->OffsetMax();
        object->AddComponent<UISafePanel>();
        EXPECT_FLOAT_EQ(rect->AnchorMin().x, c.anchorMin.x) << c.name;
        EXPECT_FLOAT_EQ(rect->AnchorMin().y, c.anchorMin.y) << c.name;
        EXPECT_FLOAT_EQ(rect->AnchorMax().x, c.anchorMax.x) << c.name;
        EXPECT_FLOAT_EQ(rect->AnchorMax().y, c.anchorMax.y) << c.name;
        EXPECT_FLOAT_EQ(rect->OffsetMin().x, offsetMin.x) << c.name << ": offsets stay as laid out";
        EXPECT_FLOAT_EQ(rect->OffsetMax().y, offsetMax.y) << c.name;
    }
}

TEST_F(UISafePanelTest, RefitsOnlyAtTheNextActivationAndOnlyWhenChanged) {
    Screen::SetSize(1000, 2000);
    Screen::SetSafeArea({0, 0, 1000, 2000});
    GameObject* object = GameObject::Create("SafePanel");
    auto* panel = object->AddComponent<UISafePanel>();
    RectTransform* rect = object->GetRectTransform();

    // Changing the area alone does nothing: the anchor stays at 1 until the object is switched off
    // and on, then becomes 1800 / 2000 = 0.9.
    Screen::SetSafeArea({0, 0, 1000, 1800});
    Frames(2);
    EXPECT_FLOAT_EQ(rect->AnchorMax().y, 1.0f) << "no per-frame check";

    object->SetActive(false);
    object->SetActive(true);
    EXPECT_FLOAT_EQ(rect->AnchorMax().y, 0.9f);
    EXPECT_EQ(panel->LastSafeArea(), (Rect{0, 0, 1000, 1800}));

    // Same area again: anchors changed by hand stay, since nothing differs from the last fit.
    rect->SetAnchorMax({0.5f, 0.5f});
    // A refit here would bring x back to 1, so 0.5 proves that it was skipped.
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_FLOAT_EQ(rect->AnchorMax().x, 0.5f);
}

}  // namespace
}  // namespace hueleaf
