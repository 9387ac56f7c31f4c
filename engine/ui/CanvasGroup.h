#pragma once

#include "engine/core/Component.h"
#include "engine/ui/UIKinds.h"

namespace hueleaf {

class GameObject;

// A fade group: its alpha multiplies into everything below it, its interactable flag gates the
// input of everything below it, and without blocksRaycasts taps fall through its graphics.
// Only active, enabled groups count.
class CanvasGroup final : public Component {
    HUELEAF_COMPONENT(CanvasGroup)
public:
    [[nodiscard]] std::uint32_t WalkKinds() const override { return UIKinds::kCanvasGroup; }
    [[nodiscard]] bool UsesFrameCallbacks() const override { return false; }
    [[nodiscard]] float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }
    [[nodiscard]] bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    [[nodiscard]] bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }

    // False when a group on `object` or an ancestor is not interactable.
    [[nodiscard]] static bool AllowsInteraction(const GameObject& object);
    // False when a group on `object` or an ancestor does not block raycasts.
    [[nodiscard]] static bool AllowsRaycasts(const GameObject& object);

    void DescribeState(StateWriter& writer) const override;

private:
    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
};

}  // namespace hueleaf
