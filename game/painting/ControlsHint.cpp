#include "game/painting/ControlsHint.h"

#include "engine/core/GameObject.h"
#include "platform/Services.h"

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

}  // namespace hueleaf
