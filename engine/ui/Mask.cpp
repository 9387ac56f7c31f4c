/*
 * Looks up the clip graphic on the mask's own object at each call, and accepts any point when
 * there is none.
 */
#include "engine/ui/Mask.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

namespace hueleaf {

Graphic* Mask::MaskGraphic() const {
    return GetGameObject() != nullptr ? UIKinds::First<Graphic>(*GetGameObject(), UIKinds::kGraphic) : nullptr;
}

bool Mask::Contains(Vector2 screenPoint) const {
    const Graphic* graphic = MaskGraphic();
    return graphic == nullptr || graphic->MaskShapeContains(screenPoint);
}

}  // namespace hueleaf
