#include "engine/ui/Mask.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace hueleaf {

Graphic* Mask::MaskGraphic() const { return GetComponent<Graphic>(); }

bool Mask::Contains(Vector2 screenPoint) const {
    const Graphic* graphic = MaskGraphic();
    if (graphic == nullptr) return true;
    // The clip shape is what the mask graphic draws: an image clips to its sprite's alpha.
    if (const auto* image = dynamic_cast<const Image*>(graphic)) return image->SpriteAlphaAt(screenPoint) > 0.0f;
    return graphic->Graphic::HitTest(screenPoint);
}

}  // namespace hueleaf
