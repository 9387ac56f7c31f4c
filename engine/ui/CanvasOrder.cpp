#include "engine/ui/CanvasOrder.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace hueleaf {

std::vector<Canvas*> CanvasOrder::SortingCanvases() {
    std::vector<Canvas*> canvases;
    if (!Engine::HasCurrent()) return canvases;
    SceneManager& scenes = Engine::Current().Scenes();
    for (const Scene* scene : {scenes.ActiveScene(), scenes.PersistentScene()}) {
        if (scene == nullptr || !scene->IsRunning()) continue;
        for (const auto& root : scene->Roots())
            for (Canvas* canvas : root->GetComponentsInChildren<Canvas>())
                if (canvas->IsDrawn() && canvas->SortingCanvas() == canvas) canvases.push_back(canvas);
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

void CanvasOrder::CollectGraphics(const GameObject& object, const Canvas& owner, std::vector<Graphic*>& out) {
    if (!object.ActiveSelf()) return;
    if (const Canvas* nested = object.GetComponent<Canvas>(); nested != nullptr && nested != &owner) {
        // A disabled canvas hides its subtree; an overriding one is drawn in its own turn.
        if (!nested->IsEnabled() || nested->SortingCanvas() == nested) return;
    }
    for (Graphic* graphic : object.GetComponents<Graphic>())
        if (graphic->IsEnabled()) out.push_back(graphic);
    for (const auto& child : object.Children()) CollectGraphics(*child, owner, out);
}

}  // namespace hueleaf
