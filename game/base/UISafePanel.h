#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace hueleaf {

class RectTransform;

// Fits its panel to the part of the screen free of cut-outs and system bars. It refits on
// activation only, and only when the safe area differs from the one applied last.
class UISafePanel final : public Component {
    HUELEAF_COMPONENT(UISafePanel)
public:
    // Applies lastSafeArea as anchors (offsets stay as laid out).
    void Refresh();
    [[nodiscard]] const Rect& LastSafeArea() const { return lastSafeArea; }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    Ref<RectTransform> rectTransform;
    Rect lastSafeArea{};
};

}  // namespace hueleaf
