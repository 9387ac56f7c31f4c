#pragma once
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/draw/PixelBuffer.h"
#include "engine/render/PixelRect.h"

namespace hueleaf {

class CellPicture;
class GameObject;
class Image;
class RectTransform;
class ScrollRect;
class UIView;

// Turns a list cell's miniature into one picture once it has been drawn: the first frame the
// cell shows in full, uncovered, its drawn pixels are kept as a sprite and shown instead of the
// picture's dozens of layers, so scrolling the grid only moves one image per cell. The picture
// itself stays (inactive) as the record of the cell's colours and the source of previews.
//
// With a CellPicture attached, the cell's picture is made only when the cell comes into view, and
// a miniature kept from an earlier visit is shown without making it at all. When miniatures are
// kept on disk, a cell scrolled far out of view lets go of its pixels and its picture copy, so a
// long fling through thousands of works does not hold them all.
class MiniatureSnapshot : public Component {
    HUELEAF_COMPONENT(MiniatureSnapshot)
public:
    // Set in the layout: the miniature's container, the grid it scrolls in, the screen it is on.
    void SetLayout(RectTransform* container, ScrollRect* scroll, UIView* view);
    // Hands the cell's lazily made picture to the object's snapshot; an object without one (a
    // cell that is always in view) makes its picture at once. `cell` lives beside this component.
    static void Attach(GameObject& object, CellPicture& cell);

    [[nodiscard]] bool IsTaken() const { return _taken; }
    // Asked once a frame by the scroll view's MiniatureSweep while the cell is near the viewport
    // (or followed): once the frame has been drawn, a cell that is fully in view takes its
    // snapshot; one far from view lets go of what it holds.
    void Look();
    // Whether the cell must still be looked at once it is out of view: a snapshot is on its way,
    // or it holds pixels and a picture it lets go of when far from view.
    [[nodiscard]] bool NeedsFollowing() const;
    // Not run by the frame loop: the sweep asks only the cells near the viewport.
    [[nodiscard]] bool UsesFrameCallbacks() const override { return false; }
    // The frame pixels a rectangle of world space covers (whole pixels, frame rows top down).
    [[nodiscard]] static PixelRect FramePixels(const Rect& world, int frameHeight);

private:
    [[nodiscard]] bool IsInView() const;
    [[nodiscard]] bool IsPartlyInView() const;
    [[nodiscard]] bool IsNearView() const;
    void Release();
    [[nodiscard]] bool IsOutgrown() const;
    void Retake();
    [[nodiscard]] bool IsReady() const;
    // A cell that comes into view shows its kept miniature, or has its picture made.
    void BringIntoView();
    void ShowSnapshot(PixelBuffer pixels, const PixelRect& framePixels, int frameHeight);
    void ShowKept(PixelBuffer pixels);
    [[nodiscard]] static bool IsCovered(const UIView& view, const Rect& cell);
    [[nodiscard]] static const std::vector<const UIView*>& ScreensOfRunningScenes();
    Task<> TakeAtEndOfFrame();
    void Take();

    Ref<RectTransform> _container;
    Ref<ScrollRect> _scroll;
    Ref<UIView> _view;
    CellPicture* _cell = nullptr;
    // The container's size in frame pixels when its snapshot was read.
    Vector2 _snappedSize;
    bool _taken = false;
    bool _pending = false;
};

}  // namespace hueleaf
