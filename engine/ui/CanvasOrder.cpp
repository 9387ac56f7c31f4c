/*
 * Works out the back-to-front draw order in two stages. SortingCanvases lists the canvases that
 * sort on their own and keeps that list in static storage until the key of engine, scenes and tree
 * version differs. GraphicsOf then walks the subtree of one such canvas and is computed afresh on
 * each call. Both walks go depth first and stop at inactive objects, and together they hand a
 * nested canvas's graphics either to its parent's turn or to its own.
 */
#include "engine/ui/CanvasOrder.h"

#include <algorithm>
#include <span>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/TreeVersion.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIKinds.h"

namespace hueleaf {

namespace {

// What the kept order was worked out for.
struct OrderKey {
    const Engine* engine = nullptr;
    const Scene* active = nullptr;
    const Scene* persistent = nullptr;
    // The running flags belong to the key because collection skips scenes that are not running, so
    // a start or stop must give a new list even at the same tree version.
    bool activeRunning = false;
    bool persistentRunning = false;
    std::uint64_t version = 0;
    friend bool operator==(const OrderKey&, const OrderKey&) = default;
};

OrderKey CurrentKey() {
    // Without an engine this is the default key, which equals the initial one, so a first call
    // returns the empty list without collecting.
    if (!Engine::HasCurrent()) return {};
    Engine& engine = Engine::Current();
    const Scene* active = engine.Scenes().ActiveScene();
    const Scene* persistent = engine.Scenes().PersistentScene();
    return {&engine, active, persistent, active && active->IsRunning(), persistent && persistent->IsRunning(), TreeVersion::Current()};
}

}  // namespace

// The reference is to the one kept list, and a later call may replace its contents, so copy it
// before doing anything that changes the trees while looping.
const std::vector<Canvas*>& CanvasOrder::SortingCanvases() {
    static OrderKey keptFor;
    static std::vector<Canvas*> kept;
    const OrderKey key = CurrentKey();
    if (!(key == keptFor)) {
        kept = CollectSortingCanvases();
        keptFor = key;
    }
    return kept;
}

std::vector<Canvas*> CanvasOrder::CollectSortingCanvases() {
    std::vector<Canvas*> canvases;
    if (!Engine::HasCurrent()) return canvases;
    SceneManager& scenes = Engine::Current().Scenes();
    for (const Scene* scene : {scenes.ActiveScene(), scenes.PersistentScene()}) {
        if (scene == nullptr || !scene->IsRunning()) continue;
        for (const auto& root : scene->Roots()) CollectSortingCanvases(*root, canvases);
    }
    // Stability keeps ties in collection order: A, B and C with orders 0, 5 and 0 come out as A,
    // C, B.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->SortingOrder() < b->SortingOrder(); });
    return canvases;
}

std::vector<Graphic*> CanvasOrder::GraphicsOf(const Canvas& canvas) {
    std::vector<Graphic*> graphics;
    std::vector<const ScrollRect*> views;
    if (canvas.GetGameObject() != nullptr && canvas.IsDrawn()) CollectGraphics(*canvas.GetGameObject(), canvas, views, graphics);
    return graphics;
}

void CanvasOrder::CollectSortingCanvases(const GameObject& object, std::vector<Canvas*>& out) {
    // Every frame walks the whole UI twice (drawing and hit testing), so inactive subtrees are cut
    // off here once instead of asking each object for its place in the hierarchy.
    if (!object.ActiveSelf()) return;
    UIKinds::ForEach<Canvas>(object, UIKinds::kCanvas, [&](Canvas* canvas) {
        // A nested canvas that does not override sorting resolves to a canvas above it and is left
        // out here; CollectGraphics reaches its graphics through that owner.
        if (canvas->IsDrawn() && canvas->SortingCanvas() == canvas) out.push_back(canvas);
    });
    for (const auto& child : object.Children()) CollectSortingCanvases(*child, out);
}

void CanvasOrder::CollectGraphics(const GameObject& object, const Canvas& owner, std::vector<const ScrollRect*>& views,
                                  std::vector<Graphic*>& out) {
    if (!object.ActiveSelf()) return;
    // The walk starts on the owner's own object, and without the owner check it would stop there
    // at once, since the owner is its own sorting canvas.
    if (const Canvas* nested = UIKinds::First<const Canvas>(object, UIKinds::kCanvas); nested != nullptr && nested != &owner) {
        // A disabled canvas hides its subtree; an overriding one is drawn in its own turn.
        if (!nested->IsEnabled() || nested->SortingCanvas() == nested) return;
    }
    // Added before the children are visited, which puts a parent's graphics behind those of its
    // descendants.
    UIKinds::ForEach<Graphic>(object, UIKinds::kGraphic, [&](Graphic* graphic) {
        if (graphic->IsEnabled()) out.push_back(graphic);
    });
    // Taken before this object's own views are added, so only views from ancestors are asked
    // whether this object is their content.
    const std::size_t viewCount = views.size();
    UIKinds::ForEach<const ScrollRect>(object, UIKinds::kScrollRect, [&](const ScrollRect* view) {
        if (view->IsEnabled()) views.push_back(view);
    });
    std::span<const GameObject* const> near;
    const auto isNearContent = [&](const ScrollRect* view) {
        return view->Content() != nullptr && view->Content()->GetGameObject() == &object && view->ContentChildrenNearView(0.0f, near);
    };
    // The search ends at the first view that accepts, so `near` holds the children that view
    // reported. If none accepts, the walk falls back to all children.
    if (std::any_of(views.begin(), views.begin() + static_cast<std::ptrdiff_t>(viewCount), isNearContent)) {
        for (const GameObject* child : near) CollectGraphics(*child, owner, views, out);
    } else {
        for (const auto& child : object.Children()) CollectGraphics(*child, owner, views, out);
    }
    // The list is shared by the whole recursion, so this object's views must come off again before
    // its siblings are walked.
    views.resize(viewCount);
}

}  // namespace hueleaf
