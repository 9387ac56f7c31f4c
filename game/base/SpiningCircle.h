#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace hueleaf {

class RectTransform;

// An endless spinner: a steady quarter turn per second while active, from one looping tween
// rather than per-frame code.
class SpiningCircle final : public Component {
    HUELEAF_COMPONENT(SpiningCircle)

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<RectTransform> _rectTransform;
};

}  // namespace hueleaf
