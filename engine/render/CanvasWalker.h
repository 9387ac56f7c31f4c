#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/draw/DrawList.h"

namespace hueleaf {

class Canvas;
class GameObject;
class ScrollRect;

// Turns the UI of the running scenes into a draw list, following the same order and clipping
// rules as the hit test, so what is tapped is what is seen on top: canvases by sorting order,
// inside one depth-first (parent before children, earlier siblings first); a mask clips what is
// below its object to its graphic's shape; a rect mask and a scroll view's viewport clip to their
// rectangles; fade groups multiply their alpha into everything below them.
class CanvasWalker {
public:
    // Appends every drawn canvas, back to front.
    static void Build(DrawList& out);
    // Appends one sorting canvas with the clips and fades of the objects above it.
    static void BuildCanvas(const Canvas& canvas, DrawList& out);
    // Appends one object tree on its own, whatever canvas or scene it belongs to, with `world` as
    // its root's own-space-to-world matrix (renders into an image of their own).
    static void BuildTree(const GameObject& root, const Affine2D& world, DrawList& out);

private:
    struct Walk {
        const Canvas* owner = nullptr;
        float alpha = 1.0f;
        // Scroll views above the current object: their viewport clips their content.
        std::vector<const ScrollRect*> views;
        DrawList* out = nullptr;
    };

    // `world` is the object's own-space-to-world matrix (the parent's times its own local one, so
    // the walk never climbs back up the tree).
    static void Visit(const GameObject& object, const Affine2D& world, Walk& walk);
    // Clips that `object` puts on what is below it; returns how many were pushed.
    static int PushChildClips(const GameObject& object, const Affine2D& world, Walk& walk);
    // Viewport clips of the scroll views whose content is `object`; returns how many were pushed.
    static int PushContentClips(const GameObject& object, Walk& walk);
    // Ends `count` clips pushed just before `mark`: with nothing drawn since, the pushes are taken
    // back instead (an empty mask would cost a whole offscreen group for nothing).
    static void CloseClips(DrawList& out, std::size_t mark, int count);
    [[nodiscard]] static float OwnAlpha(const GameObject& object);
    // Adds the object's enabled scroll views to the walk's views.
    static void PushViews(const GameObject& object, Walk& walk);
    // Visits the children of `object`: of a scroll view's laid-out content, only those near its
    // viewport (the rest are clipped away anyway).
    static void VisitChildren(const GameObject& object, const Affine2D& world, Walk& walk);
};

}  // namespace hueleaf
