/*
 * Walks object trees depth-first and appends draw entries so that parents land below their
 * children. Each visit multiplies in the object's fade, opens the clips that cut the object
 * itself, emits its own drawing, opens the clips that cut only what is below it, and then visits
 * the children. The walk state carries the fade and the scroll views down the tree, and each visit
 * restores both before its siblings are visited. Pushes are counted as they are made, so that
 * closing them keeps the list balanced.
 */
#include "engine/render/CanvasWalker.h"

#include <span>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasOrder.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIKinds.h"
#include "engine/ui/UIParticle.h"

namespace hueleaf {

void CanvasWalker::Build(DrawList& out) {
    for (const Canvas* canvas : CanvasOrder::SortingCanvases()) BuildCanvas(*canvas, out);
}

void CanvasWalker::BuildCanvas(const Canvas& canvas, DrawList& out) {
    const GameObject* object = canvas.GetGameObject();
    if (object == nullptr || !canvas.IsDrawn()) return;
    Walk walk;
    walk.owner = &canvas;
    walk.out = &out;
    // A nested canvas drawn in its own turn is still cut and faded by the objects above it.
    std::vector<const GameObject*> above;
    // Starts at the parent because Visit applies the canvas object's own fade and clips. The list
    // runs from inner to outer and is read backwards below, so the outermost clip opens first.
    for (const GameObject* node = object->GetParent(); node != nullptr; node = node->GetParent()) above.push_back(node);
    int pushed = 0;
    for (auto node = above.rbegin(); node != above.rend(); ++node) {
        walk.alpha *= OwnAlpha(**node);
        // A node's views are added only after its own clips are pushed, the same order as in
        // Visit.
        pushed += PushContentClips(**node, walk) +
                  PushChildClips(**node, (*node)->GetRectTransform()->LocalToWorld(), walk);
        PushViews(**node, walk);
    }
    const std::size_t mark = out.Size();
    Visit(*object, object->GetRectTransform()->LocalToWorld(), walk);
    CloseClips(out, mark, pushed);
}

void CanvasWalker::BuildTree(const GameObject& root, const Affine2D& world, DrawList& out) {
    // No owner is set, so a canvas that sorts on its own adds nothing here. Fades and clips from
    // above the root are not applied either.
    Walk walk;
    walk.out = &out;
    Visit(root, world, walk);
}

// Enabled groups on one object multiply: 0.5 and 0.5 give 0.25. Without any, the result is 1.
float CanvasWalker::OwnAlpha(const GameObject& object) {
    float alpha = 1.0f;
    UIKinds::ForEach<const CanvasGroup>(object, UIKinds::kCanvasGroup, [&](const CanvasGroup* group) {
        if (group->IsEnabled()) alpha *= group->Alpha();
    });
    return alpha;
}

void CanvasWalker::Visit(const GameObject& object, const Affine2D& world, Walk& walk) {
    if (!object.ActiveSelf()) return;
    // The owner is exempt because it sorts itself, and the test below would otherwise end its own
    // walk at once.
    if (const Canvas* nested = UIKinds::First<const Canvas>(object, UIKinds::kCanvas); nested != nullptr && nested != walk.owner) {
        // A disabled canvas hides its subtree; an overriding one is drawn in its own turn.
        if (!nested->IsEnabled() || nested->SortingCanvas() == nested) return;
    }
    const float outerAlpha = walk.alpha;
    walk.alpha *= OwnAlpha(object);
    if (walk.alpha <= 0.0f) {
        walk.alpha = outerAlpha;  // nothing below a fully faded group can show
        return;
    }
    DrawList& out = *walk.out;
    // Opened before the object's graphics, so a scroll view's content object is itself cut to the
    // viewport. Child clips come after them, so a mask does not cut its own graphic.
    const int contentClips = PushContentClips(object, walk);
    const std::size_t afterContentClips = out.Size();

    const Mask* mask = UIKinds::First<const Mask>(object, UIKinds::kMask);
    // A hidden mask graphic is not drawn, but PushChildClips still uses its shape.
    const Graphic* hiddenMaskGraphic =
        mask != nullptr && mask->IsEnabled() && !mask->ShowMaskGraphic() ? mask->MaskGraphic() : nullptr;
    UIKinds::ForEach<const Graphic>(object, UIKinds::kGraphic, [&](const Graphic* graphic) {
        if (graphic->IsEnabled() && graphic != hiddenMaskGraphic) graphic->EmitDraw(world, walk.alpha, out);
    });
    UIKinds::ForEach<const UIParticle>(object, UIKinds::kUIParticle, [&](const UIParticle* effect) {
        if (effect->IsEnabled()) effect->EmitDraw(world, walk.alpha, out);
    });

    const int childClips = PushChildClips(object, world, walk);
    const std::size_t afterChildClips = out.Size();
    const std::size_t viewCount = walk.views.size();
    PushViews(object, walk);
    VisitChildren(object, world, walk);
    walk.views.resize(viewCount);
    // Inner clips close first. Say one content clip brings the list to 5 entries and one child
    // clip to 6: if no child draws, this cuts it back to 5, and if the object drew nothing either,
    // the next call cuts it to 4.
    CloseClips(out, afterChildClips, childClips);
    CloseClips(out, afterContentClips, contentClips);
    walk.alpha = outerAlpha;
}

void CanvasWalker::VisitChildren(const GameObject& object, const Affine2D& world, Walk& walk) {
    for (const ScrollRect* view : walk.views) {
        const RectTransform* content = view->Content();
        // When a view cannot narrow the children down, the next one is tried, and in the end all
        // are visited. The return after a match keeps children from being drawn twice.
        std::span<const GameObject* const> near;
        // A quarter of the viewport more on every side, for what a cell draws past its rectangle.
        if (content == nullptr || content->GetGameObject() != &object || !view->ContentChildrenNearView(0.25f, near)) continue;
        for (const GameObject* child : near) Visit(*child, world * child->GetRectTransform()->LocalMatrix(), walk);
        return;
    }
    for (const auto& child : object.Children()) Visit(*child, world * child->GetRectTransform()->LocalMatrix(), walk);
}

void CanvasWalker::CloseClips(DrawList& out, std::size_t mark, int count) {
    if (out.Size() == mark) {
        // Relies on the `count` pushes being the last entries before `mark`. A count of 0 leaves
        // the list as it is.
        out.Truncate(mark - static_cast<std::size_t>(count));
        return;
    }
    for (int i = 0; i < count; ++i) out.Pop();
}

int CanvasWalker::PushContentClips(const GameObject& object, Walk& walk) {
    int pushed = 0;
    for (const ScrollRect* view : walk.views) {
        const RectTransform* content = view->Content();
        const RectTransform* viewport = view->Viewport();
        if (content == nullptr || viewport == nullptr || content->GetGameObject() != &object) continue;
        walk.out->PushClip(viewport->LocalToWorld(), viewport->GetRect());
        ++pushed;
    }
    return pushed;
}

int CanvasWalker::PushChildClips(const GameObject& object, const Affine2D& world, Walk& walk) {
    int pushed = 0;
    const RectTransform* rect = object.GetRectTransform();
    UIKinds::ForEach<const Mask>(object, UIKinds::kMask, [&](const Mask* mask) {
        const Graphic* graphic = mask->MaskGraphic();
        if (!mask->IsEnabled() || graphic == nullptr) return;
        // Has to add exactly one entry, since CloseClips removes or pops one per counted push.
        graphic->PushMaskClip(world, *walk.out);
        ++pushed;
    });
    UIKinds::ForEach<const RectMask2D>(object, UIKinds::kRectMask2D, [&](const RectMask2D* clip) {
        if (!clip->IsEnabled()) return;
        walk.out->PushClip(world, rect->GetRect());
        ++pushed;
    });
    return pushed;
}

void CanvasWalker::PushViews(const GameObject& object, Walk& walk) {
    UIKinds::ForEach<const ScrollRect>(object, UIKinds::kScrollRect, [&](const ScrollRect* view) {
        if (view->IsEnabled()) walk.views.push_back(view);
    });
}

}  // namespace hueleaf
