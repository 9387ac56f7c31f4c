/*
 * Checks the kind values that let UI code find components on an object without naming their
 * concrete type. One test adds a component of each listed type to a fresh object and compares its
 * answer with the expected kind; the other walks an object carrying a mix of components.
 */
#include "engine/ui/UIKinds.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/PinchZoomView.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIParticle.h"
#include "tests/engine/ui/UITestScene.h"

namespace hueleaf {
namespace {

using uitest::UITestScene;

class UIKindsTest : public UITestScene {};

// One row of the table. The callback returns the new component through its base type, so one loop
// can handle unrelated types; the name labels both the object and any failure.
struct KindCase {
    const char* name;
    std::uint32_t kind;
    std::function<Component*(GameObject&)> add;
};

TEST_F(UIKindsTest, EachUIComponentAnswersItsOwnKindOnly) {
    const KindCase cases[] = {
        {"Image", UIKinds::kGraphic, [](GameObject& o) -> Component* { return o.AddComponent<Image>(); }},
        {"Text", UIKinds::kGraphic, [](GameObject& o) -> Component* { return o.AddComponent<Text>(); }},
        {"Canvas", UIKinds::kCanvas, [](GameObject& o) -> Component* { return o.AddComponent<Canvas>(); }},
        {"CanvasGroup", UIKinds::kCanvasGroup, [](GameObject& o) -> Component* { return o.AddComponent<CanvasGroup>(); }},
        {"Mask", UIKinds::kMask, [](GameObject& o) -> Component* { return o.AddComponent<Mask>(); }},
        {"RectMask2D", UIKinds::kRectMask2D, [](GameObject& o) -> Component* { return o.AddComponent<RectMask2D>(); }},
        {"ScrollRect", UIKinds::kScrollRect, [](GameObject& o) -> Component* { return o.AddComponent<ScrollRect>(); }},
        {"PinchZoomView", UIKinds::kScrollRect, [](GameObject& o) -> Component* { return o.AddComponent<PinchZoomView>(); }},
        {"UIParticle", UIKinds::kUIParticle, [](GameObject& o) -> Component* { return o.AddComponent<UIParticle>(); }},
    };
    Canvas* canvas = MakeCanvas("Canvas", 0);
    for (const KindCase& c : cases) {
        // A new object for each row keeps First from returning a component that an earlier row
        // added.
        GameObject* object = GameObject::Create(c.name, canvas->GetGameObject());
        Component* added = c.add(*object);
        // Equality makes a component that reports further kinds fail as well.
        EXPECT_EQ(added->WalkKinds(), c.kind) << c.name;
        EXPECT_EQ(UIKinds::First<Component>(*object, c.kind), added) << c.name;
    }
}

TEST_F(UIKindsTest, ForEachVisitsLiveComponentsOfTheKindInOrder) {
    Canvas* canvas = MakeCanvas("Canvas", 0);
    GameObject* object = GameObject::Create("Item", canvas->GetGameObject());
    Image* first = object->AddComponent<Image>();
    object->AddComponent<CanvasGroup>();
    Text* second = object->AddComponent<Text>();
    Image* destroyed = object->AddComponent<Image>();
    // No frame runs after this, so the walk itself has to skip a component as soon as it has been
    // destroyed.
    Object::Destroy(destroyed);
    std::vector<const Graphic*> seen;
    UIKinds::ForEach<const Graphic>(*object, UIKinds::kGraphic, [&](const Graphic* graphic) { seen.push_back(graphic); });
    // Image and Text both count as graphics and come back in the order they were added; the
    // CanvasGroup between them is passed over.
    EXPECT_EQ(seen, (std::vector<const Graphic*>{first, second}));
    EXPECT_EQ(UIKinds::First<const Mask>(*object, UIKinds::kMask), nullptr);
}

}  // namespace
}  // namespace hueleaf
