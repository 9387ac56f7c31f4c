#pragma once
#include <vector>

namespace hueleaf {

class Canvas;
class Graphic;
class GameObject;
class ScrollRect;

// Which canvases and graphics are drawn, and in which order. The renderer and the hit test both
// use it, so what is tapped is always what is seen on top.
class CanvasOrder {
public:
    // Canvases that sort on their own (root canvases and nested ones overriding sorting) of the
    // running scenes (active scene first, then the persistent one), drawn ones only, back to front:
    // by sorting order, ties in hierarchy order. Worked out again only after the trees changed.
    [[nodiscard]] static const std::vector<Canvas*>& SortingCanvases();
    // The graphics a sorting canvas draws itself, back to front: depth-first hierarchy order
    // (parent before children, earlier siblings first), skipping inactive objects, disabled
    // graphics, subtrees under a disabled canvas, and nested canvases that sort on their own.
    [[nodiscard]] static std::vector<Graphic*> GraphicsOf(const Canvas& canvas);

private:
    [[nodiscard]] static std::vector<Canvas*> CollectSortingCanvases();
    static void CollectSortingCanvases(const GameObject& object, std::vector<Canvas*>& out);
    // `views`: the enabled scroll views above `object`; of their contents only the children near
    // the viewport are looked at (the rest is clipped from taps anyway).
    static void CollectGraphics(const GameObject& object, const Canvas& owner, std::vector<const ScrollRect*>& views,
                                std::vector<Graphic*>& out);
};

}  // namespace hueleaf
