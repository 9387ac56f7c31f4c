/*
 * Compares the button's state with the one last drawn and, when it differs, rewrites the alpha of
 * the graphics found under it.
 */
#include "game/painting/InteractableTint.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"

namespace hueleaf {

void InteractableTint::LateUpdate() {
    const Button* button = GetComponent<Button>();
    if (button == nullptr) return;
    const int accepting = button->Interactable() ? 1 : 0;
    if (accepting == _shown) return;
    _shown = accepting;
    for (Graphic* graphic : GetGameObject()->GetComponentsInChildren<Graphic>(true)) {
        // Starting from the current colour keeps each graphic's own hue.
        Color tint = graphic->GetColor();
        tint.a = accepting ? 1.0f : kOffAlpha;
        graphic->SetColor(tint);
    }
}

}  // namespace hueleaf
