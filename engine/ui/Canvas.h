#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/ui/UIKinds.h"

namespace hueleaf {

// A tree of UI drawn together. Enabled means drawn (and hit): a disabled canvas hides its whole
// subtree, nested canvases included. A root canvas (no canvas above it) lays the 1080 x 1920
// portrait reference layout into the screen: size 1080 x 1920, uniform scale
// min(screenW / 1080, screenH / 1920), centred, so the layout letterboxes instead of stretching.
// A root canvas that follows the orientation takes the landscape reference (Screen::LayoutSize)
// on a screen wider than 4:3; its screen's layout code places its children for either.
// A nested canvas draws as part of its parent unless it overrides sorting, in which case it is
// ordered on its own by its sorting order.
class Canvas final : public Component {
    HUELEAF_COMPONENT(Canvas)
public:
    [[nodiscard]] std::uint32_t WalkKinds() const override { return UIKinds::kCanvas; }
    // Higher is drawn on top (and hit first).
    [[nodiscard]] int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order);
    [[nodiscard]] bool OverrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool overrideSorting);
    // Whether a root canvas fits the reference layout to the screen (on by default).
    [[nodiscard]] bool ScaleWithScreen() const { return _scaleWithScreen; }
    void SetScaleWithScreen(bool scale) { _scaleWithScreen = scale; }
    // Whether a root canvas takes the landscape reference on a wide screen (off by default).
    [[nodiscard]] bool FollowsOrientation() const { return _followsOrientation; }
    void SetFollowsOrientation(bool follows);

    // The nearest canvas on an ancestor object, or none.
    [[nodiscard]] Canvas* ParentCanvas() const;
    [[nodiscard]] bool IsRootCanvas() const { return ParentCanvas() == nullptr; }
    // The canvas whose order this one draws in: itself when root or overriding, else its parent's.
    [[nodiscard]] const Canvas* SortingCanvas() const;
    [[nodiscard]] int EffectiveSortingOrder() const { return SortingCanvas()->_sortingOrder; }
    // Active, enabled, and no canvas above it is disabled.
    [[nodiscard]] bool IsDrawn() const;

    // Fits a root canvas to the screen now (done on enable and whenever the screen changes).
    void ApplyScreenLayout();

    void DescribeState(StateWriter& writer) const override;

protected:
    // Fit at once, so a canvas created mid-frame is hit-testable before the next LateUpdate.
    void OnEnable() override { ApplyScreenLayout(); }
    // Re-fit when the window was resized.
    void LateUpdate() override;

private:
    int _sortingOrder = 0;
    bool _overrideSorting = false;
    bool _scaleWithScreen = true;
    bool _followsOrientation = false;
    std::uint64_t _fittedScreenVersion = 0;
};

}  // namespace hueleaf
