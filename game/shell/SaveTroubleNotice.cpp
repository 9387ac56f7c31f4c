/*
 * Polls the store on each Update and switches the content object to match. The content's own
 * active flag is the only record of whether the notice is up, so no second flag can drift from it.
 */
#include "game/shell/SaveTroubleNotice.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/StateWriter.h"
#include "platform/KeyValueStore.h"
#include "platform/Log.h"
#include "platform/services/Services.h"

namespace hueleaf {

void SaveTroubleNotice::Awake() { Engine::Current().Scenes().DontDestroyOnLoad(*GetGameObject()); }

void SaveTroubleNotice::SetContent(GameObject* content) { _content = content; }

bool SaveTroubleNotice::IsShowing() const { return _content && _content->ActiveSelf(); }

void SaveTroubleNotice::Update() {
    GameObject* content = _content.Get();
    if (content == nullptr) return;
    const bool failing = Services::Current().Store().WritesFailing();
    // Acts only on a change, so a long failure logs one line, not one per frame.
    if (failing == content->ActiveSelf()) return;
    content->SetActive(failing);
    Log::Info(failing ? "Saving fails: the notice is up" : "Saving works again: the notice is gone");
}

void SaveTroubleNotice::DescribeState(StateWriter& writer) const { writer.Set("showing", IsShowing()); }

}  // namespace hueleaf
