/*
 * Checks the step that turns a raw picture, a root with region images and line art, into a
 * paintable template. One test covers the geometry alone: the parent is sized to its children's
 * joint bounds and the children are shifted so that those bounds are centred. The other runs the
 * whole generator and inspects the components it adds to each region, including how it reuses
 * parts that are already there.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UIGradient.h"
#include "game/painting/Picture.h"
#include "game/painting/PictureGenerator.h"
#include "game/painting/PictureLayer.h"
#include "platform/services/Services.h"

namespace hueleaf {
namespace {

class PictureGeneratorTest : public ::testing::Test {
protected:
    // Children are created in call order, and that order matters: the generator test looks regions
    // up by child index and expects the same number as layer id.
    GameObject* AddChild(GameObject& parent, const char* name, Vector2 position, Vector2 size) {
        GameObject* child = GameObject::Create(name, &parent);
        child->GetRectTransform()->SetAnchoredPosition(position);
        child->GetRectTransform()->SetSizeDelta(size);
        return child;
    }
    // Members are destroyed in reverse order, so the services outlive the engine declared after
    // them.
    Services services;
    Engine engine;
};

struct Box {
    Vector2 position;
    Vector2 size;
};

// The expected shift is the negated centre of the children's joint bounds.
struct FitCase {
    const char* name;
    std::vector<Box> children;
    Vector2 parentSize;
    Vector2 shift;  // how far every child moved
};

TEST_F(PictureGeneratorTest, FitParentToChildrenSizesTheParentAroundTheChildrenAndCentresThem) {
    // For "children apart", x runs from -110 to 120 and y from -10 to 55. That gives a size of 230
    // x 65 with its centre at (5, 22.5), so every child moves by (-5, -22.5). The last two cases
    // make sure that neither the first nor the latest child alone decides the bounds.
    const FitCase cases[] = {
        {"one child", {{{10, 20}, {40, 60}}}, {40, 60}, {-10, -20}},
        {"children apart", {{{-100, 0}, {20, 20}}, {{100, 50}, {40, 10}}}, {230, 65}, {-5, -22.5f}},
        {"a later child inside the first", {{{0, 0}, {300, 200}}, {{50, 50}, {10, 10}}}, {300, 200}, {0, 0}},
        {"bounds from a later child only", {{{0, 0}, {10, 10}}, {{0, 0}, {100, 40}}}, {100, 40}, {0, 0}},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto root = GameObject::CreateTemplate("Root");
        std::vector<GameObject*> children;
        for (const Box& box : c.children) children.push_back(AddChild(*root, "Child", box.position, box.size));
        // Nested one level deeper to show that only direct children are measured and moved. It
        // travels with its parent, so its own anchored position must not change.
        GameObject* grandchild = AddChild(*children.front(), "Overlay", {3, 4}, {5, 5});
        root->GetRectTransform()->SetLocalPosition({0, 0, 0});
        // A depth other than zero reveals a shift that rebuilds the position from x and y only.
        children.front()->GetRectTransform()->SetLocalPosition(
            {c.children.front().position.x, c.children.front().position.y, 2.0f});

        PictureGenerator::FitParentToChildren(*root->GetRectTransform());

        EXPECT_FLOAT_EQ(root->GetRectTransform()->Size().x, c.parentSize.x);
        EXPECT_FLOAT_EQ(root->GetRectTransform()->Size().y, c.parentSize.y);
        for (std::size_t i = 0; i < children.size(); ++i) {
            const Vector3 moved = children[i]->GetRectTransform()->LocalPosition();
            EXPECT_FLOAT_EQ(moved.x, c.children[i].position.x + c.shift.x);
            EXPECT_FLOAT_EQ(moved.y, c.children[i].position.y + c.shift.y);
        }
        EXPECT_FLOAT_EQ(children.front()->GetRectTransform()->LocalPosition().z, 2.0f) << "depth is kept";
        EXPECT_EQ(grandchild->GetRectTransform()->AnchoredPosition(), (Vector2{3, 4})) << "children's children stay";
    }
}

TEST_F(PictureGeneratorTest, GeneratorTurnsARawPictureIntoATemplate) {
    auto root = GameObject::CreateTemplate("Raw");
    GameObject* first = AddChild(*root, "Region", {-50, 0}, {100, 80});
    GameObject* second = AddChild(*root, "Region", {50, 0}, {60, 60});
    GameObject* outline = AddChild(*root, "Lines", {0, 0}, {200, 100});
    for (GameObject* child : {first, second, outline}) child->AddComponent<Image>();
    // An authored first child under a region becomes its overlay.
    GameObject* existing = AddChild(*first, "Sparkles", {9, 9}, {1, 1});
    // The button is there beforehand and switched off, so the generator must reuse it and not add
    // a second one.
    first->AddComponent<Button>()->SetInteractable(false);

    root->AddComponent<PictureGenerator>()->Generator();

    EXPECT_NE(root->GetComponent<Picture>(), nullptr);
    // Checked straight after the call with no frame in between, so the removal is immediate and a
    // pointer to the generator must not be used past this point.
    EXPECT_EQ(root->GetComponent<PictureGenerator>(), nullptr) << "the generator removes itself";
    EXPECT_EQ(first->GetComponents<Button>().size(), 1u) << "an existing button is kept";
    for (int id : {0, 1}) {
        SCOPED_TRACE(id);
        GameObject* region = root->GetChild(static_cast<std::size_t>(id));
        const PictureLayer* layer = region->GetComponent<PictureLayer>();
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->Id(), id);
        EXPECT_EQ(layer->GetButton(), region->GetComponent<Button>());
        EXPECT_NE(region->GetComponent<Mask>(), nullptr);
        ASSERT_NE(layer->GetGradient(), nullptr);
        // Gradient and overlay are prepared but disabled, so a fresh template shows plain regions
        // until a fill turns them on.
        EXPECT_FALSE(layer->GetGradient()->IsEnabled());
        // The overlay has to be the region's first child. In the first region that is the authored
        // "Sparkles", renamed; the second region had no children, so its overlay is newly made.
        GameObject* overlayObject = region->GetChild(0);
        EXPECT_EQ(overlayObject->GetName(), "Overlay");
        const Image* overlay = layer->GetOverlayImage();
        ASSERT_EQ(overlay, overlayObject->GetComponent<Image>());
        EXPECT_FALSE(overlay->IsEnabled());
        // The overlay lies over the region, so it must not take the taps meant for the region's
        // button.
        EXPECT_FALSE(overlay->RaycastTarget());
        EXPECT_EQ(overlay->GetType(), ImageType::Tiled);
        EXPECT_FLOAT_EQ(overlay->GetColor().a, 0.5f);
        // The authored child was 1 x 1 at (9, 9), so it must have been stretched to 100 x 80 and
        // not just renamed.
        EXPECT_EQ(overlayObject->GetRectTransform()->Size(), region->GetRectTransform()->Size()) << "fills the region";
    }
    EXPECT_EQ(first->GetChild(0), existing);
    EXPECT_EQ(outline->GetComponent<PictureLayer>(), nullptr);
    // The line art covers the whole picture and would otherwise catch taps before the regions do.
    EXPECT_FALSE(outline->GetComponent<Image>()->RaycastTarget());
    // The lines span -100 to 100 by -50 to 50 and enclose both regions, so they set the root's
    // size.
    EXPECT_EQ(root->GetRectTransform()->Size(), (Vector2{200, 100}));
}

}  // namespace
}  // namespace hueleaf
