/*
 * Shows a hint on the first start only: a flag in the store makes later starts switch the object
 * off at once, and a per-frame check fades it behind another notice.
 */
#include "game/painting/ControlsHint.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "platform/services/Services.h"

namespace hueleaf {

void ControlsHint::Start() {
    KeyValueStore& store = Services::Current().Store();
    if (store.GetInt(kSeenKey, 0) != 0) {
        GetGameObject()->SetActive(false);
        return;
    }
    store.SetInt(kSeenKey, 1);
    store.Flush();
}

void ControlsHint::Dismiss() { GetGameObject()->SetActive(false); }

void ControlsHint::LateUpdate() {
    const bool waiting = _notice && _notice->ActiveSelf();
    // The CanvasGroup is touched only when the notice appears or goes, not on each frame.
    if (waiting == _waiting) return;
    _waiting = waiting;
    if (auto* group = GetGameObject()->GetComponent<CanvasGroup>()) {
        group->SetAlpha(waiting ? 0.0f : 1.0f);
        group->SetBlocksRaycasts(!waiting);
    }
}

}  // namespace hueleaf
