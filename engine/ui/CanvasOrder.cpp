#include "engine/ui/CanvasOrder.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIKinds.h"

namespace hueleaf {

std::vector<Canvas*> CanvasOrder::SortingCanvases() {
    std::vector<Canvas*> canvases;
    if (!Engine::HasCurrent()) return canvases;
    SceneManager& scenes = Engine::Current().Scenes();
    for (const Scene* scene : {scenes.ActiveScene(), scenes.PersistentScene()}) {
        if (scene == nullptr || !scene->IsRunning()) continue;
        for (const auto& root : scene->Roots()) CollectSortingCanvases(*root, canvases);
    }
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->SortingOrder() < b->SortingOrder(); });
    return canvases;
}

std::vector<Graphic*> CanvasOrder::GraphicsOf(const Canvas& canvas) {
    std::vector<Graphic*> graphics;
    if (canvas.GetGameObject() != nullptr && canvas.IsDrawn()) CollectGraphics(*canvas.GetGameObject(), canvas, graphics);
    return graphics;
}

void CanvasOrder::CollectSortingCanvases(const GameObject& object, std::vector<Canvas*>& out) {
    // Every frame walks the whole UI twice (drawing and hit testing), so inactive subtrees are cut
    // off here once instead of asking each object for its place in the hierarchy.
    if (!object.ActiveSelf()) return;
    UIKinds::ForEach<Canvas>(object, UIKinds::kCanvas, [&](Canvas* canvas) {
        if (canvas->IsDrawn() && canvas->SortingCanvas() == canvas) out.push_back(canvas);
    });
    for (const auto& child : object.Children()) CollectSortingCanvases(*child, out);
}

void CanvasOrder::CollectGraphics(const GameObject& object, const Canvas& owner, std::vector<Graphic*>& out) {
    if (!object.ActiveSelf()) return;
    if (const Canvas* nested = UIKinds::First<const Canvas>(object, UIKinds::kCanvas); nested != nullptr && nested != &owner) {
        // A disabled canvas hides its subtree; an overriding one is drawn in its own turn.
        if (!nested->IsEnabled() || nested->SortingCanvas() == nested) return;
    }
    UIKinds::ForEach<Graphic>(object, UIKinds::kGraphic, [&](Graphic* graphic) {
        if (graphic->IsEnabled()) out.push_back(graphic);
    });
    for (const auto& child : object.Children()) CollectGraphics(*child, owner, out);
}

}  // namespace hueleaf
