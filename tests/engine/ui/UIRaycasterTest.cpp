/*
 * Checks which UI object a screen point hits and how much of an object can be seen. Tests build
 * small canvases whose rectangles overlap in known ways, then query points with RaycastAll,
 * through HitNames, or with the fixture's TopHit. The expected answers depend on canvas sorting,
 * draw order, sprite transparency, and the masks, viewports and groups above a graphic. Rectangles
 * are given relative to the parent's lower-left corner, and y grows upwards.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIRaycaster.h"
#include "tests/engine/ui/UITestScene.h"

namespace hueleaf {
namespace {

using uitest::UITestScene;

// The order of the hits is kept, with the topmost first, so comparing names also checks sorting.
std::vector<std::string> HitNames(Vector2 point) {
    std::vector<std::string> names;
    for (const auto& hit : UIRaycaster::RaycastAll(point)) names.push_back(hit.gameObject->GetName());
    return names;
}

class UIRaycasterTest : public UITestScene {};

TEST_F(UIRaycasterTest, OrdersHitsByCanvasSortingThenDrawOrder) {
    // The higher canvas is made first so creation order cannot pass for sorting order.
    Canvas* high = MakeCanvas("High", 5);
    PlaceImage(high->GetGameObject(), "H", {0, 0, 200, 200});
    Canvas* low = MakeCanvas("Low", 0);
    Image* a = PlaceImage(low->GetGameObject(), "A", {0, 0, 1080, 1920});
    PlaceImage(a->GetGameObject(), "C", {100, 100, 200, 200});
    PlaceImage(low->GetGameObject(), "B", {0, 0, 500, 500});
    // Nested in the low canvas but sorted on its own above everything else.
    auto* nested = PlaceImage(a->GetGameObject(), "N", {600, 600, 100, 100})->GetGameObject()->AddComponent<Canvas>();
    // Without its own sorting, this canvas would be ordered together with the low canvas it is
    // nested in.
    nested->SetOverrideSorting(true);
    nested->SetSortingOrder(10);
    // Objects kept across scene loads are hit as well.
    Canvas* persistent = MakeCanvas("Persistent", 20);
    PlaceImage(persistent->GetGameObject(), "P", {1000, 1800, 80, 120});
    engine.Scenes().DontDestroyOnLoad(*persistent->GetGameObject());

    const struct {
        Vector2 point;
        std::vector<std::string> expected;
    } cases[] = {
        {{150, 150}, {"H", "B", "C", "A"}},
        {{250, 250}, {"B", "C", "A"}},
        {{400, 400}, {"B", "A"}},
        {{650, 650}, {"N", "A"}},
        {{1050, 1850}, {"P", "A"}},
        {{800, 100}, {"A"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HitNames(c.point), c.expected) << "at " << c.point.x << ", " << c.point.y;
}

TEST_F(UIRaycasterTest, AlphaThresholdLetsTransparentPixelsThrough) {
    Canvas* canvas = MakeCanvas("Canvas", 0);
    PlaceImage(canvas->GetGameObject(), "Below", {0, 0, 200, 100});
    Image* layer = PlaceImage(canvas->GetGameObject(), "Layer", {0, 0, 200, 100});
    // Left half opaque, right half transparent.
    layer->SetSprite(MakeSprite("half", 2, 1, [](int x, int) { return x == 0; }));

    const struct {
        float threshold;
        Vector2 point;
        const char* expected;
    } cases[] = {
        {0.001f, {50, 50}, "Layer"},
        {0.001f, {150, 50}, "Below"},
        {0.0f, {150, 50}, "Layer"},  // no threshold: the whole rectangle hits
    };
    for (const auto& c : cases) {
        layer->SetAlphaHitTestMinimumThreshold(c.threshold);
        GameObject* top = TopHit(c.point);
        ASSERT_NE(top, nullptr);
        EXPECT_EQ(top->GetName(), c.expected) << "threshold " << c.threshold << " at x " << c.point.x;
    }
}

TEST_F(UIRaycasterTest, AlphaThresholdFollowsTheSpriteUnderScaleAndTiling) {
    Canvas* canvas = MakeCanvas("Canvas", 0);
    GameObject* holder = Place(canvas->GetGameObject(), "Holder", {100, 100, 100, 100});
    holder->GetRectTransform()->SetLocalScale(2.0f);  // covers 100..300 on screen
    Image* image = PlaceImage(holder, "Image", {0, 0, 100, 100});
    // Top row opaque, bottom row transparent (rows are stored top first).
    image->SetSprite(MakeSprite("top", 1, 2, [](int, int y) { return y == 0; }));
    image->SetAlphaHitTestMinimumThreshold(0.5f);
    // Screen points turn into local ones as (screen - 100) / 2. Here y 250 becomes 75, in the
    // opaque upper half; y 150 becomes 25, in the transparent lower half, and nothing lies behind
    // it.
    EXPECT_EQ(TopHit({200, 250}), image->GetGameObject());
    EXPECT_EQ(TopHit({200, 150}), nullptr);

    // Tiled: a 1 x 2 sprite repeated every 50 x 50 units starting at the lower-left corner.
    image->SetType(ImageType::Tiled);
    image->SetPixelsPerUnitMultiplier(1.0f / 25.0f);  // a pixel is 25 units, a tile 25 x 50
    EXPECT_EQ(TopHit({110, 160}), image->GetGameObject());  // local (5, 30): upper half of a tile
    EXPECT_EQ(TopHit({110, 140}), nullptr);                  // local (5, 20): lower half
    // Local y 80 is 30 into the second tile, the same place within a tile as the first tiled
    // point, so it must hit again.
    EXPECT_EQ(TopHit({110, 260}), image->GetGameObject());  // local (5, 80): next tile's upper half
}

TEST_F(UIRaycasterTest, ClippersCutHitsOnTheirChildren) {
    const struct {
        const char* name;
        std::function<void(GameObject& clipper)> make;
        // Whether a point outside the clipper's rectangle, but inside the child, is expected to
        // miss the child.
        bool clipsOutsideRect;
    } kinds[] = {
        {"mask", [](GameObject& o) { o.AddComponent<Image>(); o.AddComponent<Mask>(); }, true},
        {"mask without its graphic drawn",
         [](GameObject& o) { o.AddComponent<Image>(); o.AddComponent<Mask>()->SetShowMaskGraphic(false); }, true},
        {"rect mask", [](GameObject& o) { o.AddComponent<RectMask2D>(); }, true},
        {"disabled mask", [](GameObject& o) { o.AddComponent<Image>(); o.AddComponent<Mask>()->SetEnabled(false); }, false},
    };
    for (const auto& kind : kinds) {
        Canvas* canvas = MakeCanvas(std::string("Canvas ") + kind.name, 0);
        PlaceImage(canvas->GetGameObject(), "Background", {0, 0, 1080, 1920});
        GameObject* clipper = Place(canvas->GetGameObject(), "Clipper", {0, 0, 200, 200});
        kind.make(*clipper);
        // The child is twice as wide and high as its clipper, so (300, 300) lies on the child but
        // outside the clipper.
        PlaceImage(clipper, "Child", {0, 0, 400, 400});
        EXPECT_EQ(TopHit({50, 50})->GetName(), "Child") << kind.name;
        EXPECT_EQ(TopHit({300, 300})->GetName(), kind.clipsOutsideRect ? "Background" : "Child") << kind.name;
        // Every case builds its own canvas with the same sorting order. The old one has to go
        // first, or its graphics could be hit in the next case.
        Object::Destroy(canvas->GetGameObject());
        engine.Frame(Engine::kHeadlessStep);
    }
}

TEST_F(UIRaycasterTest, MaskClipsToItsSpriteAlpha) {
    Canvas* canvas = MakeCanvas("Canvas", 0);
    PlaceImage(canvas->GetGameObject(), "Background", {0, 0, 1080, 1920});
    Image* region = PlaceImage(canvas->GetGameObject(), "Region", {0, 0, 200, 100});
    region->SetSprite(MakeSprite("left", 2, 1, [](int x, int) { return x == 0; }));
    // The mask takes its shape from the region's sprite, so the overlay is cut away over the
    // transparent half, x 100..200.
    region->GetGameObject()->AddComponent<Mask>();
    Image* overlay = PlaceImage(region->GetGameObject(), "Overlay", {0, 0, 200, 100});
    EXPECT_EQ(TopHit({50, 50}), overlay->GetGameObject());
    EXPECT_EQ(TopHit({150, 50})->GetName(), "Region");  // the region's own rectangle still hits
    overlay->SetRaycastTarget(false);
    // A mask cuts the children and not its own graphic. The region lets the point through once it
    // tests its own alpha.
    region->SetAlphaHitTestMinimumThreshold(0.001f);
    EXPECT_EQ(TopHit({150, 50})->GetName(), "Background");
}

TEST_F(UIRaycasterTest, ScrollViewportClipsItsContent) {
    Canvas* canvas = MakeCanvas("Canvas", 0);
    PlaceImage(canvas->GetGameObject(), "Background", {0, 0, 1080, 1920});
    GameObject* view = Place(canvas->GetGameObject(), "View", {100, 100, 300, 300});
    auto* scroll = view->AddComponent<ScrollRect>();
    // The content spans world y -400..400 while the viewport covers 100..400. The view has no mask
    // component, so the ScrollRect itself must do the clipping.
    GameObject* content = Place(view, "Content", {0, -500, 300, 800});
    scroll->SetContent(content->GetRectTransform());
    PlaceImage(content, "Cell", {0, 0, 300, 800});
    EXPECT_EQ(TopHit({200, 200})->GetName(), "Cell");
    EXPECT_EQ(TopHit({200, 50})->GetName(), "Background");  // content hangs below the viewport
}

TEST_F(UIRaycasterTest, ThingsThatMakeAGraphicTransparentToTaps) {
    const struct {
        const char* name;
        std::function<void(Image& top, Canvas& nested)> change;
    } cases[] = {
        {"not a raycast target", [](Image& top, Canvas&) { top.SetRaycastTarget(false); }},
        {"group letting raycasts through",
         [](Image& top, Canvas&) {
             // The group goes on Screen, the parent of the top image, to show that the setting
             // reaches graphics further down.
             top.GetGameObject()->GetParent()->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
         }},
        {"graphic disabled", [](Image& top, Canvas&) { top.SetEnabled(false); }},
        {"object inactive", [](Image& top, Canvas&) { top.GetGameObject()->SetActive(false); }},
        {"nested canvas disabled", [](Image&, Canvas& nested) { nested.SetEnabled(false); }},
    };
    for (const auto& c : cases) {
        Canvas* canvas = MakeCanvas(c.name, 0);
        PlaceImage(canvas->GetGameObject(), "Bottom", {0, 0, 500, 500});
        GameObject* screen = Place(canvas->GetGameObject(), "Screen", {0, 0, 500, 500});
        auto* nested = screen->AddComponent<Canvas>();
        Image* top = PlaceImage(screen, "Top", {0, 0, 500, 500});
        // First make sure that the top image is hit before the change, since otherwise a hit on
        // Bottom would prove nothing.
        ASSERT_EQ(TopHit({10, 10}), top->GetGameObject()) << c.name;
        c.change(*top, *nested);
        // Bottom must be found; checking for null first also keeps the name lookup below from
        // reading a null pointer.
        ASSERT_NE(TopHit({10, 10}), nullptr) << c.name;
        EXPECT_EQ(TopHit({10, 10})->GetName(), "Bottom") << c.name;
        Object::Destroy(canvas->GetGameObject());
        engine.Frame(Engine::kHeadlessStep);
    }
}

TEST_F(UIRaycasterTest, VisibleRectIsCutByViewports) {
    Canvas* canvas = MakeCanvas("Canvas", 0);
    GameObject* view = Place(canvas->GetGameObject(), "View", {100, 100, 300, 300});
    auto* scroll = view->AddComponent<ScrollRect>();
    GameObject* content = Place(view, "Content", {0, 0, 300, 800});
    scroll->SetContent(content->GetRectTransform());
    GameObject* cell = Place(content, "Cell", {0, 200, 300, 200});  // world y 300..500
    // The cell carries no graphic, so the visible area comes from its rectangle. The viewport ends
    // at world y 400, which cuts the cell's 300..500 to 300..400 and leaves a height of 100.
    const auto visible = UIRaycaster::VisibleWorldRect(*cell);
    ASSERT_TRUE(visible.has_value());
    EXPECT_EQ(*visible, (Rect{100, 300, 300, 100}));
    GameObject* hidden = Place(content, "Hidden", {0, 500, 300, 200});  // entirely above the view
    // An object at world y 600..800 shares no area with the viewport, and the result is then empty
    // instead of a rectangle of zero size.
    EXPECT_FALSE(UIRaycaster::VisibleWorldRect(*hidden).has_value());
}

}  // namespace
}  // namespace hueleaf
